// axe-core's audit of every converter with a result shown, of one with a
// problem shown, and of the tools with their answer and sheet, at phone and
// desktop width, in light and dark: no violations.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { desktop, phone, requireTestPackage } from './browser.mjs';
import { loadCases, sampleCases } from './cases.mjs';
import { SiteSession } from './site_session.mjs';

const cases = loadCases();
const samples = sampleCases(cases);
const refused = cases.find((row) => row.core.problems.length > 0);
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
      const { violations } = await window.axe.run(document, { resultTypes: ['violations'] });
      return violations.map((rule) => `${rule.id}: ${rule.nodes.map((node) => node.target.join(' ')).join(', ')}`);
    }, axeSource);
  }

  // Each converter filled in once per width, then audited in light and in dark.
  for (const device of [phone, desktop]) {
    test(`no violations at ${device.width} pixels, in light and in dark`, async () => {
      await session.load('', device);
      for (const row of [...samples, refused]) {
        assert.ok(await session.enterCase(row));
        for (const scheme of ['light', 'dark']) {
          await session.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
          assert.deepEqual(await audit(), [], `page ${row.page} showing ${row.name} in ${scheme}`);
        }
      }
      // The tools: scale speed with its answer shown, the rule with its sheet.
      await session.chooseTool('speed');
      await session.typeInto('txtDistance', '3');
      await session.typeInto('txtSeconds', '10.4');
      await session.page.keyboard.press('Enter');
      await session.page.waitForFunction(() =>
        document.querySelector('.converter:not([hidden]) [data-control="txtResult"]').textContent !== '');
      // Every tool the page offers.
      const tools = new Set(await session.page.$$eval('[data-tool]',
        (entries) => entries.map((entry) => entry.dataset.tool)));
      for (const tool of tools) {
        await session.chooseTool(tool);
        for (const scheme of ['light', 'dark']) {
          await session.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
          assert.deepEqual(await audit(), [], `the ${tool} tool in ${scheme}`);
        }
      }
    });
  }
});
