// Every case of the shared tables that a user can enter on the page, typed and
// clicked in one browser session. The page shows what the core answers
// natively for the same choices and texts: a value the command line accepts
// gives the window's result text, a refused one the command line's message
// beside its box and no result, an empty result its reason.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCases } from './cases.mjs';
import { SiteSession } from './site_session.mjs';

const cases = loadCases();

describe('the shared tables of cases', () => {
  let session;

  before(async () => {
    session = await SiteSession.open();
    await session.load();
    await session.recordStartChoices(new Set(cases.map((row) => row.page)));
  });
  after(() => session?.close());

  for (const [number, row] of cases.entries()) {
    const typed = Object.entries(row.texts).map(([control, text]) => `${control}="${text}"`).join(' ');
    test(`${number} ${row.name}: page ${row.page} ${JSON.stringify(row.choices)} ${typed}`, async (context) => {
      if (!(await session.enterCase(row))) {
        context.skip('the list has no such entry to pick');
        return;
      }
      // What the core answers natively, shown as the page shows it.
      const expected = {
        result: row.core.result,
        reason: row.core.reason,
        problems: Object.fromEntries(row.core.problems.map(({ control, message }) => [control, message])),
      };
      assert.deepEqual(await session.outcome(), expected);
    });
  }

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
