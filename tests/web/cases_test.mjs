// Every case of the shared tables that a user can enter on the page, typed and
// clicked in one browser session: a value the command line accepts gives the
// window's result text, a refused one the command line's message beside its
// box and no result.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { SiteSession } from './site_session.mjs';

const cases = JSON.parse(readFileSync(process.env.DRUBIN_WEB_CASES, 'utf8'));

describe('the shared tables of cases', () => {
  let session;
  const starts = new Map();  // page -> {array: the Index it starts with}

  before(async () => {
    session = await SiteSession.open();
    await session.load();
    for (const page of new Set(cases.map((row) => row.page))) {
      await session.chooseConverter(page);
      starts.set(page, await session.page.$$eval('.converter:not([hidden]) input[type="radio"]:checked', (radios) =>
        Object.fromEntries(radios.map((radio) => [radio.name, Number(radio.value)]))));
    }
  });
  after(() => session?.close());

  // Sets the converter as the case has it: its choices (the others as they
  // start), its texts typed, every other box emptied.
  async function enter(row) {
    await session.chooseConverter(row.page);
    for (const [array, index] of Object.entries({ ...starts.get(row.page), ...row.choices })) {
      await session.clickOption(array, index);
    }
    const boxes = await session.page.$$eval('.converter:not([hidden]) input[type="text"]', (inputs) =>
      inputs.map((input) => input.dataset.control));
    for (const box of boxes) {
      await session.typeInto(box, row.texts[box] ?? '');
    }
    const lists = await session.page.$$eval('.converter:not([hidden]) select', (selects) =>
      selects.map((select) => select.dataset.control));
    for (const list of lists) {
      const entry = row.texts[list];
      if (entry !== undefined && !(await session.pickEntry(list, entry))) {
        return false;
      }
    }
    await session.clickConvert();
    return true;
  }

  for (const [number, row] of cases.entries()) {
    const typed = Object.entries(row.texts).map(([control, text]) => `${control}="${text}"`).join(' ');
    test(`${number}: page ${row.page} ${JSON.stringify(row.choices)} ${typed}`, async (context) => {
      if (!(await enter(row))) {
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
