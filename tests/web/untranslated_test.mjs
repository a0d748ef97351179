// Every text a German reader sees or hears on every converter and tool, with
// a result or an answer shown: text, names for screen readers, tooltips,
// placeholders and list entries. None may still be one of the catalogue's
// English source texts, nor one of the English texts the core and the page
// hand over (see catalogue_texts.mjs), but for names that stay as they are:
// the program's, the scales', unit symbols and numbers. The texts still
// English are listed, with where they stand.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { loadCases, loadToolCases, sampleCases } from './cases.mjs';
import { englishTexts, readCatalogue } from './catalogue_texts.mjs';
import { coreIn } from './core_oracle.mjs';
import { SiteSession } from './site_session.mjs';
import { pageTexts } from '../../web/page/page_texts.js';

const cases = loadCases();
const samples = sampleCases(cases);
const refused = cases.find((row) => row.core.problems.length > 0);
const toolCases = loadToolCases();
const catalogue = readCatalogue(fileURLToPath(new URL('../../po/de.po', import.meta.url)));

// Every text the English core hands the page: its catalogue and the captions
// that follow the choices; the page's own words besides.
function textsIn(value) {
  if (typeof value === 'string') {
    return [value];
  }
  return value !== null && typeof value === 'object' ? Object.values(value).flatMap(textsIn) : [];
}
const englishCore = await coreIn('en');
const englishCatalogue = englishCore.catalogue();
const englishCaptions = englishCatalogue.pages.flatMap((page) => page.groups.flatMap((group) =>
  group.options.map((option) => englishCore.captions(page.index, { [group.array]: option.index }))));
const english = englishTexts(catalogue,
  new Set([...textsIn(englishCatalogue), ...textsIn(englishCaptions), ...Object.values(pageTexts)]));

// Names that every language writes alike.
const core = await coreIn('de');
const { title, tools } = core.catalogue();
const unitSymbols = ['mm', 'cm', 'm', 'km', 'in', 'ft', 'mi', 'mph', 'km/h', 'g', 'kg', 'oz', 'lb', '°C', '°F', '%'];
const names = new Set([title, ...tools.flatMap((tool) => tool.scales), ...unitSymbols,
  ...core.languages().map((language) => language.name)]);
// Words German writes as English does, and "Large", the name of a family of
// scales (a scale name on the command line too).
const alike = ['Normal', 'Radius', 'Radius:', 'Large'];
const isName = (text) => names.has(text) || alike.includes(text) || /^[\d\s.,:/%+\-−–×]*$/u.test(text);

// Every text within what the selectors pick, with where it stands:
// [{ where, text }].
function textsShown(selectors) {
  const found = [];
  const describe = (node) => {
    const element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    const control = element.closest('[data-control]')?.dataset.control;
    return control ? `${element.localName} of ${control}` : element.localName;
  };
  for (const root of selectors.map((selector) => document.querySelector(selector))) {
    const walker = document.createTreeWalker(root, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    for (let node = walker.currentNode; node; node = walker.nextNode()) {
      if (node.nodeType === Node.TEXT_NODE) {
        found.push({ where: describe(node), text: node.nodeValue });
        continue;
      }
      for (const attribute of ['aria-label', 'title', 'placeholder', 'alt', 'label']) {
        if (node.hasAttribute(attribute)) {
          found.push({ where: `${attribute} of ${describe(node)}`, text: node.getAttribute(attribute) });
        }
      }
    }
  }
  return found;
}

describe('the German page, text by text', () => {
  let session;
  const walked = [];

  before(async () => {
    session = await SiteSession.open({ languages: 'de' });
    await session.load();
    await session.recordStartChoices(new Set([...samples, refused].map((row) => row.page)));
  });
  after(() => session?.close());

  const walk = async (section, selectors = ['.converter:not([hidden])']) => {
    for (const { where, text } of await session.page.evaluate(textsShown, selectors)) {
      walked.push({ section, where, text: text.trim() });
    }
  };

  test('the masthead, with every converter and tool named, and the footer', async () => {
    await walk('the masthead', ['header', 'footer']);
  });

  test('every converter, with its result and with a problem', async () => {
    for (const row of [...samples, refused]) {
      assert.ok(await session.enterCase(row));
      await session.outcome();
      await walk(`converter ${row.page}`);
    }
  });

  test('every tool, with its answer', async () => {
    for (const row of new Map(toolCases.map((toolCase) => [toolCase.tool, toolCase])).values()) {
      await session.chooseTool(row.tool);
      for (const [array, index] of Object.entries({ optQuestion: row.question, ...row.choices })) {
        const radio = await session.option(array, index);
        if (radio && await radio.evaluate((input) => !input.disabled)) {
          await radio.click();
        }
      }
      for (const [box, text] of Object.entries(row.texts)) {
        await session.typeInto(box, text, { inOneGo: true });
      }
      await session.page.keyboard.press('Enter');
      await session.page.waitForFunction(() => {
        const section = document.querySelector('.converter:not([hidden])');
        return !section.hasAttribute('aria-busy') &&
          (section.querySelector('[data-control="txtResult"]')?.textContent || section.querySelector('.sheet svg'));
      });
      await walk(`tool ${row.tool}`);
    }
  });

  test('no text is still English', () => {
    const texts = walked.filter(({ text }) => text !== '');
    const words = texts.filter(({ text }) => !isName(text));
    // A name for screen readers beside a caption stands in parentheses.
    const sourceOf = (text) => english.sourceOf(text) ?? english.sourceOf(text.replace(/^\((.*)\)$/su, '$1'));
    const untranslated = words.map((shown) => ({ ...shown, source: sourceOf(shown.text) }))
      .filter(({ source }) => source !== null);
    const distinct = (list) => new Set(list.map(({ text }) => text)).size;
    console.log(`${texts.length} texts walked (${distinct(texts)} distinct), ` +
      `${texts.length - words.length} of them names or numbers; ` +
      `${untranslated.length} still English (${distinct(untranslated)} distinct):`);
    for (const { section, where, text, source } of untranslated) {
      console.log(`  ${section}, ${where}: ${JSON.stringify(text)}${source === text ? '' : ` (${JSON.stringify(source)})`}`);
    }
    assert.deepEqual([...new Set(untranslated.map(({ text }) => text))], []);
  });

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
