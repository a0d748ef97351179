// The page in German: a browser whose reader reads German gets it, with the
// values typed as German writes them; the switch of languages goes back to
// English and is remembered on the device. What German reads is what the
// site's own core says in German: the words are the catalogue's.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { coreIn } from './core_oracle.mjs';
import { SiteSession } from './site_session.mjs';

const german = await coreIn('de');
const english = await coreIn('en');

// A decimal comma typed into each converter's first box that takes one, and
// the same value with the point.
const commaCases = [
  { page: 0, box: 'InputValue', comma: '2,5', point: '2.5' },
  { page: 1, box: 'InputInches', comma: '3,5', point: '3.5' },
  { page: 4, box: 'InputTemp', comma: '-12,5', point: '-12.5' },
];

describe('the page in German', () => {
  let session;

  before(async () => {
    session = await SiteSession.open({ languages: 'de-DE,de' });
    await session.load();
  });
  after(() => session?.close());

  // What the page shows of its own words and the catalogue's.
  const shown = () => session.page.evaluate(() => ({
    lang: document.documentElement.lang,
    pressed: [...document.querySelectorAll('#languages [aria-pressed="true"]')].map((button) => button.textContent),
    switchName: document.getElementById('languages').getAttribute('aria-label'),
    tabs: [...document.querySelectorAll('[data-page]')].map((link) => link.textContent),
    tools: [...document.querySelectorAll('[data-tool]')].map((link) => link.textContent),
    toolsMenu: document.querySelector('.chooser-tools-heading').textContent,
    chooser: document.getElementById('chooser').getAttribute('aria-label'),
    copy: document.querySelector('.converter:not([hidden]) .copy').textContent,
    convert: document.querySelector('.converter:not([hidden]) button.convert').textContent,
  }));

  // What the core of the language says the page should show.
  const expected = (core, lang, name) => {
    const catalogue = core.catalogue();
    return {
      lang,
      pressed: [name],
      switchName: core.translate('Language'),
      tabs: catalogue.pages.map((page) => page.tab),
      tools: catalogue.tools.map((tool) => tool.caption),
      toolsMenu: core.translate('Tools'),
      chooser: core.translate('Converters'),
      copy: core.translate('Copy'),
      convert: catalogue.pages[0].convertCaption,
    };
  };

  test('a German reader gets German, and the page says so', async () => {
    await session.chooseConverter(0);
    assert.deepEqual(await shown(), expected(german, 'de', 'Deutsch'));
    assert.equal(german.translate('Copy'), 'Kopieren', 'the catalogue speaks German');
    assert.equal(await session.page.$eval('#languages button[lang="en"]', (button) => button.textContent), 'English',
      'each language is named in its own');
  });

  test('a decimal comma is the German decimal mark, and the point still reads', async () => {
    for (const row of commaCases) {
      await session.chooseConverter(row.page);
      const choices = await session.page.$$eval('.converter:not([hidden]) input[type="radio"]:checked',
        (radios) => Object.fromEntries(radios.map((radio) => [radio.name, Number(radio.value)])));
      const { result } = german.convert(row.page, choices, { [row.box]: row.point });
      assert.notEqual(result, '', `page ${row.page} converts ${row.point}`);
      for (const typed of [row.comma, row.point]) {
        await session.typeInto(row.box, typed);
        await session.convertByKey();
        assert.deepEqual(await session.outcome(), { result, reason: '', problems: {} }, `${typed} on page ${row.page}`);
      }
      await session.typeInto(row.box, '');
    }
  });

  test('the switch goes back to English by keyboard, as the page was, and is remembered', async () => {
    await session.chooseLanguage('en');
    await session.chooseConverter(0);
    assert.deepEqual(await shown(), expected(english, 'en', 'English'));
    assert.equal((await shown()).copy, 'Copy');
    await session.typeInto('InputValue', '2,5');
    await session.convertByKey();
    assert.deepEqual((await session.outcome()).problems, english.convert(0, {}, { InputValue: '2,5' }).problems
      .reduce((problems, { control, message }) => ({ ...problems, [control]: message }), {}),
    'English reads the comma as it always has');
    await session.reload();
    assert.equal((await shown()).lang, 'en', 'the choice outlives a reload');
    await session.chooseLanguage('de');
    await session.reload();
    assert.deepEqual(await shown(), expected(german, 'de', 'Deutsch'));
  });

  test('a stale or tampered language kept on the device gives way to the browser\'s', async () => {
    for (const language of ['"xx"', '42', 'null', '{"code": "en"}', '"EN"']) {
      await session.page.evaluate((kept) => {
        const stored = JSON.parse(localStorage.getItem('drubin-converter') ?? '{}');
        localStorage.setItem('drubin-converter', JSON.stringify({ ...stored, language: JSON.parse(kept) }));
      }, language);
      await session.reload();
      assert.equal((await shown()).lang, 'de', language);
    }
  });

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
