// The modeller's tools in the browser, used as a user does. Every tool
// answers every case of its table as the window and the command line do, and
// with the page switched to German every German case, values typed with the
// decimal comma as well. The scale rule's sheet is downloaded as PDF and SVG
// and printed to PDF by Chromium; the files go to DRUBIN_WEB_SHEETS, where the
// native web_sheets_test measures them.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdir, readdir, rename, rm, stat } from 'node:fs/promises';
import { join } from 'node:path';
import { loadToolCases } from './cases.mjs';
import { SiteSession } from './site_session.mjs';

const toolCases = loadToolCases();
const germanToolCases = loadToolCases('de');

// The sheets measured: the scale typed, and the Index of each choice.
const sheets = [
  { scale: 'HO', ratio: 87.1, optUnits: 0, optPaper: 0, optOrientation: 0 },
  { scale: 'HO', ratio: 87.1, optUnits: 1, optPaper: 0, optOrientation: 0 },
  { scale: 'O', ratio: 48, optUnits: 0, optPaper: 0, optOrientation: 0 },
  { scale: 'O', ratio: 48, optUnits: 1, optPaper: 1, optOrientation: 1 },
  { scale: '1:1000', ratio: 1000, optUnits: 0, optPaper: 0, optOrientation: 0 },
  { scale: '1:1000', ratio: 1000, optUnits: 1, optPaper: 1, optOrientation: 0 },
];

// The name the measuring test reads the sheet's options from.
const sheetName = (sheet, how) =>
  [sheet.ratio, ['feet', 'metres'][sheet.optUnits], ['a4', 'letter'][sheet.optPaper],
    ['portrait', 'landscape'][sheet.optOrientation], how].join('_');

async function until(check, what) {
  for (let tries = 0; tries < 100; tries += 1) {
    const found = await check();
    if (found) {
      return found;
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`never happened: ${what}`);
}

describe('the modeller\'s tools', () => {
  let session;

  before(async () => {
    session = await SiteSession.open();
    await session.load();
  });
  after(() => session?.close());

  const result = () => session.page.$eval('.converter:not([hidden]) [data-control="txtResult"]',
    (output) => output.textContent);

  const figureTitle = () => session.page.$eval('.converter:not([hidden])',
    (section) => section.querySelector('.sheet svg')?.getAttribute('aria-label') ?? '');

  // Asks the row's question with the texts given, as the row's table says.
  const ask = async (row, texts) => {
    await session.chooseTool(row.tool);
    const choices = { optQuestion: row.question, ...row.choices };
    for (const [array, index] of Object.entries(choices)) {
      const radio = await session.option(array, index);
      if (radio && await radio.evaluate((input) => !input.disabled)) {
        await radio.click();
      }
    }
    for (const [box, text] of Object.entries(texts)) {
      await session.typeInto(box, text, { inOneGo: true });
    }
    await session.page.keyboard.press('Enter');
    if (row.expected) {
      assert.equal(await until(result, 'an answer'), row.expected);
    }
    if (row.figureTitle) {
      assert.equal(await until(figureTitle, 'a figure'), row.figureTitle);
    }
  };

  for (const row of toolCases) {
    test(`${row.tool} ${row.name}: ${JSON.stringify(row.choices)} ${JSON.stringify(row.texts)}`, () => ask(row, row.texts));
  }

  test('scale speed: a question leaves only what it reads to type', async () => {
    await session.chooseTool('speed');
    const enabled = () => session.page.$$eval('.converter:not([hidden]) [data-control]',
      (controls) => controls.filter((control) => control.disabled === false).map((control) => control.dataset.control));
    await session.clickOption('optQuestion', 1);
    assert.ok((await enabled()).includes('txtSpeed'));
    assert.ok(!(await enabled()).includes('txtSeconds'));
    await session.clickOption('optQuestion', 0);
    assert.ok((await enabled()).includes('txtSeconds'));
    assert.ok(!(await enabled()).includes('optSpeedUnit'));
  });

  test('scale rule: a scale that names none says why and offers no sheet', async () => {
    await session.chooseTool('rule');
    await session.typeInto('cboScale', 'G');
    const meaning = await session.page.$eval('.converter:not([hidden]) [data-control="lblScaleMeaning"]',
      (note) => note.textContent);
    assert.match(meaning, /^scale "G": /);
    assert.equal(await session.page.$('.converter:not([hidden]) .sheet svg'), null);
    assert.equal(await session.page.$eval('.converter:not([hidden]) [data-control="cmdPrint"]',
      (button) => button.disabled), true);
  });

  test('scale rule: downloads and prints each sheet', async () => {
    const folder = process.env.DRUBIN_WEB_SHEETS;
    assert.ok(folder, 'DRUBIN_WEB_SHEETS names the folder for the sheets');
    await rm(folder, { recursive: true, force: true });
    await mkdir(folder, { recursive: true });
    const downloads = join(folder, 'downloading');
    const cdp = await session.page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await session.chooseTool('rule');
    for (const sheet of sheets) {
      await session.typeInto('cboScale', sheet.scale, { inOneGo: true });
      for (const array of ['optUnits', 'optPaper', 'optOrientation']) {
        await session.clickOption(array, sheet[array]);
      }
      const title = await session.page.$eval('.converter:not([hidden]) .sheet svg', (svg) => svg.getAttribute('aria-label'));
      assert.match(title, new RegExp(`1:${String(sheet.ratio).replace('.', '\\.')}`));
      for (const format of ['pdf', 'svg']) {
        await rm(downloads, { recursive: true, force: true });
        await session.page.click(`.converter:not([hidden]) [data-control="download-${format}"]`);
        const file = await until(async () => {
          const names = await readdir(downloads).catch(() => []);
          const done = names.find((name) => name.endsWith(`.${format}`));
          return done && (await stat(join(downloads, done))).size > 0 ? done : null;
        }, `the ${format} download`);
        assert.match(file, new RegExp(`^scale-rule-${sheet.scale.replace(/[^A-Za-z0-9.]+/g, '-')}\\.${format}$`));
        await rename(join(downloads, file), join(folder, `${sheetName(sheet, 'downloaded')}.${format}`));
      }
      await session.page.emulateMediaType('print');
      await session.page.pdf({ path: join(folder, `${sheetName(sheet, 'printed')}.pdf`), preferCSSPageSize: true });
      await session.page.emulateMediaType(null);
    }
    await rm(downloads, { recursive: true, force: true });
  });

  describe('in German', () => {
    before(() => session.chooseLanguage('de'));

    for (const row of germanToolCases) {
      test(`${row.tool} ${row.name}: ${JSON.stringify(row.choices)} ${JSON.stringify(row.texts)}`, () => ask(row, row.texts));
      if (row.textsWithDecimalMark) {
        test(`${row.tool} ${row.name} with the decimal comma: ${JSON.stringify(row.textsWithDecimalMark)}`,
          () => ask(row, row.textsWithDecimalMark));
      }
    }
  });

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
