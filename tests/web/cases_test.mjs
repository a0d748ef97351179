// Every case of the shared tables that a user can enter on the page, typed and
// clicked in one browser session: a value the command line accepts gives the
// window's result text, a refused one the command line's message beside its
// box and no result.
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
    test(`${number}: page ${row.page} ${JSON.stringify(row.choices)} ${typed}`, async (context) => {
      if (!(await session.enterCase(row))) {
        context.skip('the list has no such entry to pick');
        return;
      }
      const shown = await session.outcome();
      if (row.problem !== undefined) {
        assert.equal(shown.result, '', 'no result for a refused value');
        assert.ok(Object.values(shown.problems).includes(row.problem),
                  `"${row.problem}" beside a box, not ${JSON.stringify(shown.problems)}`);
      } else {
        assert.deepEqual(shown.problems, {});
        assert.equal(shown.result, row.result);
        if (row.result === '') {
          assert.notEqual(shown.reason, '', 'an empty result says why');
        }
      }
    });
  }

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
