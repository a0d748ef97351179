// axe-core's audit of every converter with a result shown, and of one with a
// problem shown, at phone and desktop width, in light and dark: no violations.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { desktop, phone, requireTestPackage } from './browser.mjs';
import { loadCases, sampleCases } from './cases.mjs';
import { SiteSession } from './site_session.mjs';

const cases = loadCases();
const samples = sampleCases(cases);
const refused = cases.find((row) => row.problem !== undefined);
const axeSource = await readFile(requireTestPackage.resolve('axe-core/axe.min.js'), 'utf8');

describe('accessibility', () => {
  let session;

  before(async () => {
    session = await SiteSession.open();
    await session.load();
    await session.recordStartChoices(new Set([...samples, refused].map((row) => row.page)));
  });
  after(() => session?.close());

  // The rules that fail, with the elements they fail on.
  async function audit() {
    return session.page.evaluate(async (source) => {
      if (!window.axe) {
        // The audit's own script, put in as the DevTools protocol does,
        // beside the page's policy rather than through it.
        (0, eval)(source);
      }
      const { violations } = await window.axe.run(document);
      return violations.map((rule) => `${rule.id}: ${rule.nodes.map((node) => node.target.join(' ')).join(', ')}`);
    }, axeSource);
  }

  for (const device of [phone, desktop]) {
    for (const scheme of ['light', 'dark']) {
      test(`no violations at ${device.width} pixels in ${scheme}`, async () => {
        await session.load('', device, scheme);
        for (const row of [...samples, refused]) {
          assert.ok(await session.enterCase(row));
          assert.deepEqual(await audit(), [], `page ${row.page} showing ${row.result ?? row.problem}`);
        }
      });
    }
  }
});
