// Every case of the shared tables that a user can enter on the page, typed and
// clicked in one browser session. The page shows what the core answers
// natively for the same choices and texts: a value the command line accepts
// gives the window's result text, a refused one the command line's message
// beside its box and no result, an empty result its reason. The German
// tables follow with the page switched to German: each shows what its table
// says, and a value typed with the decimal comma, as a German reader types
// it, gives the same result.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { loadCases } from './cases.mjs';
import { SiteSession } from './site_session.mjs';

const cases = loadCases();
const germanCases = loadCases('de');

const typedTexts = (texts) => Object.entries(texts).map(([control, text]) => `${control}="${text}"`).join(' ');

// What the core answers natively, shown as the page shows it.
const coreOutcome = (row) => ({
  result: row.core.result,
  reason: row.core.reason,
  problems: Object.fromEntries(row.core.problems.map(({ control, message }) => [control, message])),
});

// What the table says the page shows: the result, or the problem named after
// the value refused beside its box, or the reason for no result.
function assertShown(outcome, shown) {
  if (!shown.problem) {
    assert.equal(outcome.result, shown.result);
    return;
  }
  const said = [outcome.reason, ...Object.values(outcome.problems)];
  assert.ok(said.some((text) => text === shown.problem || text.endsWith(` ${shown.problem}`)),
    `${JSON.stringify(shown.problem)} is not among ${JSON.stringify(said)}`);
}

describe('the shared tables of cases', () => {
  let session;

  before(async () => {
    session = await SiteSession.open();
    await session.load();
    await session.recordStartChoices(new Set([...cases, ...germanCases].map((row) => row.page)));
  });
  after(() => session?.close());

  // Enters the case with the texts given and gives what the page shows,
  // which must be the core's answer; null when the case cannot be entered.
  const enterCase = async (context, row, texts) => {
    if (!(await session.enterCase({ ...row, texts }))) {
      context.skip('the list has no such entry to pick');
      return null;
    }
    const outcome = await session.outcome();
    assert.deepEqual(outcome, coreOutcome(row));
    return outcome;
  };

  for (const [number, row] of cases.entries()) {
    test(`${number} ${row.name}: page ${row.page} ${JSON.stringify(row.choices)} ${typedTexts(row.texts)}`, async (context) => {
      await enterCase(context, row, row.texts);
    });
  }

  describe('in German', () => {
    before(() => session.chooseLanguage('de'));

    const enterGermanCase = async (context, row, texts) => {
      const outcome = await enterCase(context, row, texts);
      if (outcome) {
        assertShown(outcome, row.shown);
      }
    };

    for (const [number, row] of germanCases.entries()) {
      test(`${number} ${row.name}: page ${row.page} ${JSON.stringify(row.choices)} ${typedTexts(row.texts)}`, async (context) => {
        await enterGermanCase(context, row, row.texts);
      });
      if (row.textsWithDecimalMark) {
        test(`${number} ${row.name} with the decimal comma: ${typedTexts(row.textsWithDecimalMark)}`, async (context) => {
          await enterGermanCase(context, row, row.textsWithDecimalMark);
        });
      }
    }
  });

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
