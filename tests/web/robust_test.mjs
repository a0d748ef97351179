// The page never dies of what it is given: any address, on the first load
// and on every later change, opens a converter and is put right; remembered
// choices that are stale or tampered with give way to the defaults; a call
// into the core that traps is reported where it was made, the core is started
// afresh, and the page goes on.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { loadCases, sampleCases } from './cases.mjs';
import { SiteSession, siteFolder } from './site_session.mjs';

const samples = sampleCases(loadCases());

// Fragments a mangled bookmark or a link cut short can carry.
const badFragments = ['#%', '#%E0', '#%zz', '#%E0%A4%A', '#no-such-converter', `#${'x'.repeat(100000)}`];

// The core as served for the failure tests: each core made counts itself, and
// a call given a text with "trap" in it traps as a WebAssembly fault does.
const trappingCore = `import createRealCore from './real_drubin_core.mjs';
globalThis.coresMade = 0;
export default async function createCore(...options) {
  const core = await createRealCore(...options);
  globalThis.coresMade += 1;
  for (const name of ['convert', 'answer']) {
    const real = core[name].bind(core);
    core[name] = (...args) => {
      if (JSON.stringify(args).includes('trap')) {
        throw new WebAssembly.RuntimeError('unreachable');
      }
      return real(...args);
    };
  }
  return core;
}
`;

describe('a page that survives its input', () => {
  let session;

  before(async () => {
    session = await SiteSession.open();
    await session.load();
    await session.recordStartChoices(samples.map((row) => row.page));
  });
  after(() => session?.close());

  // The converter in front, and the address its link gives.
  const shown = () => session.page.evaluate(() => ({
    count: document.querySelectorAll('.converter:not([hidden])').length,
    current: document.querySelector('[aria-current="page"]')?.getAttribute('href'),
    hash: window.location.hash,
    failure: document.querySelector('.failure')?.textContent ?? '',
  }));

  const forget = () => session.page.evaluate(() => localStorage.clear());

  // Loads the page anew, not as a jump within the page shown.
  const loadAnew = async (fragment) => {
    await session.page.goto('about:blank');
    await session.load(fragment);
  };

  test('any address opens the first converter on a first visit, and is put right', async () => {
    for (const fragment of badFragments) {
      await forget();
      await loadAnew(fragment);
      const now = await shown();
      assert.equal(now.failure, '', fragment.slice(0, 20));
      assert.equal(now.count, 1);
      assert.equal(await session.shownPage(), 0, fragment.slice(0, 20));
      assert.equal(now.hash, now.current, 'the address names the converter shown');
    }
  });

  test('any address keeps the converter last used', async () => {
    const last = samples.at(-1).page;
    await session.load();
    await session.chooseConverter(last);
    for (const fragment of badFragments) {
      await loadAnew(fragment);
      assert.equal(await session.shownPage(), last, fragment.slice(0, 20));
      const now = await shown();
      assert.equal(now.hash, now.current);
    }
  });

  test('a later change of address to one that names nothing keeps the converter and adds no history', async () => {
    await session.load();
    await session.chooseConverter(samples[1].page);
    for (const fragment of badFragments) {
      const before = await session.page.evaluate(() => window.history.length);
      await session.page.evaluate((wanted) => {
        window.location.hash = wanted;
      }, fragment);
      await session.page.waitForFunction(() => !window.location.hash.includes('%') &&
        window.location.hash === document.querySelector('[aria-current="page"]').getAttribute('href'));
      assert.equal(await session.shownPage(), samples[1].page, fragment.slice(0, 20));
      assert.equal(await session.page.evaluate(() => window.history.length), before + 1,
        'only the change itself is a step in the history');
    }
  });

  test('an old bookmark opens its converter', async () => {
    await loadAnew('#1-1-to-model-rr-scale');
    assert.equal(await session.shownPage(), 2);
  });

  test('stale or tampered remembered choices give way to the defaults', async () => {
    const kept = [
      '{',
      'null',
      '"shown"',
      JSON.stringify({ shown: 42, choices: 'none' }),
      JSON.stringify({ shown: { page: 3 }, choices: [1, 2] }),
    ];
    const slugs = await session.page.$$eval('[data-page]', (links) => links.map((link) => link.hash.slice(1)));
    kept.push(JSON.stringify({
      shown: slugs[0],
      choices: Object.fromEntries(slugs.map((slug) => [slug, { ConvertFrom: 99, FromCorF: -1, ToScale: '7', Bogus: 'x' }])),
    }));
    for (const text of kept) {
      await session.page.evaluate((stored) => localStorage.setItem('drubin-converter', stored), text);
      await loadAnew('');
      assert.equal((await shown()).failure, '', text);
      for (const row of samples) {
        await session.chooseConverter(row.page);
        const checked = await session.page.$$eval('.converter:not([hidden]) input[type="radio"]:checked',
          (radios) => Object.fromEntries(radios.map((radio) => [radio.name, Number(radio.value)])));
        assert.deepEqual(checked, session.starts.get(row.page), `${text} on page ${row.page}`);
      }
    }
  });

  test('a core that traps is reported where it was asked, and a fresh one answers next', async () => {
    const real = await readFile(join(siteFolder(), 'drubin_core.mjs'));
    session.server.replace('/real_drubin_core.mjs', real);
    session.server.replace('/drubin_core.mjs', trappingCore);
    await session.page.setBypassServiceWorker(true);
    try {
      await forget();
      await loadAnew('');
      const [first, second] = samples;
      const [box] = Object.entries(first.texts).find(([, text]) => text !== '');
      assert.ok(await session.enterCase({ ...first, texts: { ...first.texts, [box]: 'trap' } }));
      const failed = await session.outcome();
      assert.equal(failed.result, '');
      assert.match(failed.reason, /went wrong/);
      assert.equal((await shown()).failure, '', 'the page itself goes on');

      assert.ok(await session.enterCase(second));
      assert.equal((await session.outcome()).result, second.result, 'another converter answers');
      assert.ok(await session.enterCase(first));
      assert.equal((await session.outcome()).result, first.result, 'the same converter answers again');
      assert.equal(await session.page.evaluate(() => globalThis.coresMade), 2, 'the trapped core was replaced');

      await session.chooseTool('speed');
      await session.typeInto('txtDistance', 'trap', { inOneGo: true });
      await session.page.keyboard.press('Enter');
      const answer = () => session.page.$eval('.converter:not([hidden]) [data-control="txtResult"]',
        (output) => output.textContent);
      await session.page.waitForFunction(() =>
        document.querySelector('.converter:not([hidden]) [data-control="txtResult"]').textContent !== '');
      assert.match(await answer(), /went wrong/);
      await session.typeInto('txtDistance', '3', { inOneGo: true });
      await session.typeInto('txtSeconds', '10', { inOneGo: true });
      await session.page.keyboard.press('Enter');
      await session.page.waitForFunction(() =>
        /scale mph/.test(document.querySelector('.converter:not([hidden]) [data-control="txtResult"]').textContent));
      assert.equal(await session.page.evaluate(() => globalThis.coresMade), 3);
    } finally {
      session.server.replace('/drubin_core.mjs', real);
      await session.page.setBypassServiceWorker(false);
    }
  });

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
