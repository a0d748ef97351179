// How the page behaves for a user beyond the results: the keyboard, phone and
// desktop widths, a link per converter, what it remembers, the copy button.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { desktop, phone } from './browser.mjs';
import { loadCases, sampleCases } from './cases.mjs';
import { SiteSession, siteFolder } from './site_session.mjs';

const samples = sampleCases(loadCases());

describe('the page', () => {
  let session;

  before(async () => {
    session = await SiteSession.open();
    await session.load();
    await session.recordStartChoices(samples.map((row) => row.page));
  });
  after(() => session?.close());

  const focused = () => session.page.evaluate(() => {
    const active = document.activeElement;
    return { control: active.dataset.control ?? active.name, type: active.type, value: active.value, checked: active.checked };
  });

  test('works by keyboard: Tab to each group, arrows choose, Enter in a box converts', async () => {
    for (const row of samples) {
      await session.chooseConverter(row.page);
      const choices = { ...session.starts.get(row.page), ...row.choices };
      const boxes = await session.page.$$eval('.converter:not([hidden]) input[type="text"]',
        (inputs) => inputs.map((input) => input.dataset.control));
      for (const box of boxes) {
        await session.typeInto(box, '');
      }
      // From the first box forward through the page, typing each box's text
      // and choosing each group's option as focus reaches it.
      await (await session.control(boxes[0])).focus();
      const reached = new Set();
      for (let stop = 0; stop < 40 && reached.size < boxes.length + Object.keys(choices).length; stop += 1) {
        const at = await focused();
        if (at.type === 'text' && !reached.has(at.control)) {
          reached.add(at.control);
          await session.page.keyboard.type(row.texts[at.control] ?? '');
        } else if (at.type === 'radio' && !reached.has(at.control)) {
          reached.add(at.control);
          assert.ok(at.checked, `Tab reaches the group ${at.control} at its selected option`);
          const count = await session.page.$$eval(`.converter:not([hidden]) input[name="${at.control}"]`, (r) => r.length);
          for (let press = 0; press < count && Number((await focused()).value) !== choices[at.control]; press += 1) {
            await session.page.keyboard.press('ArrowDown');
          }
          const now = await focused();
          assert.equal(Number(now.value), choices[at.control], `the arrows reach ${at.control}(${choices[at.control]})`);
          assert.ok(now.checked, 'an arrow key selects the option it moves to');
        } else if (at.type === 'submit') {
          break;
        }
        await session.page.keyboard.press('Tab');
      }
      for (const list of Object.keys(row.texts).filter((control) => !boxes.includes(control))) {
        assert.ok(await session.pickEntry(list, row.texts[list]));
      }
      await (await session.control(boxes[0])).focus();
      await session.page.keyboard.press('Enter');
      assert.equal((await session.outcome()).result, row.result, `page ${row.page}`);
    }
  });

  test('captions follow the options chosen, as the core gives them', async () => {
    // The site's own core, run by node, says what each caption should read.
    const { default: createCore } = await import(pathToFileURL(join(siteFolder(), 'drubin_core.mjs')));
    const core = await createCore();
    for (const row of samples) {
      await session.chooseConverter(row.page);
      const groups = await session.page.$$eval('.converter:not([hidden]) fieldset.group', (found) =>
        found.map((group) => [group.dataset.control, [...group.querySelectorAll('input[type="radio"]')].map((radio) => Number(radio.value))]));
      for (const [array, indexes] of groups) {
        for (const index of [...indexes, session.starts.get(row.page)[array]]) {
          await session.clickOption(array, index);
          const choices = await session.page.$$eval('.converter:not([hidden]) input[type="radio"]:checked', (radios) =>
            Object.fromEntries(radios.map((radio) => [radio.name, Number(radio.value)])));
          for (const { control, text } of core.captions(row.page, choices)) {
            const shown = await session.page.$eval(`.converter:not([hidden]) [data-control="${control}"]`, (label) => label.textContent);
            assert.equal(shown, text, `${control} after ${array}(${index})`);
          }
        }
      }
    }
  });

  test('the arrow keys go round past the ends of a group', async () => {
    const row = samples[0];
    await session.chooseConverter(row.page);
    const [array, options] = await session.page.$eval('.converter:not([hidden]) fieldset.group', (group) =>
      [group.dataset.control, [...group.querySelectorAll('input[type="radio"]')].map((radio) => Number(radio.value))]);
    await session.clickOption(array, options[0]);
    await (await session.option(array, options[0])).focus();
    await session.page.keyboard.press('ArrowUp');
    assert.equal(Number((await focused()).value), options.at(-1));
    await session.page.keyboard.press('ArrowDown');
    assert.equal(Number((await focused()).value), options[0]);
  });

  for (const device of [phone, desktop]) {
    test(`fits ${device.width} pixels without sideways scrolling, with a result on every converter`, async () => {
      await session.load('', device);
      assert.equal(await session.page.evaluate(() => window.innerWidth), device.width);
      const folded = await (await session.page.$('.chooser-toggle')).isVisible();
      assert.equal(folded, device === phone, 'the row of converters is a menu where it does not fit');
      for (const row of samples) {
        assert.ok(await session.enterCase(row));
        assert.equal((await session.outcome()).result, row.result);
        assert.equal(await session.scrollsSideways(), false, `page ${row.page}`);
      }
      // The menu open stays within the screen as well: on a phone the one
      // menu, else the Tools menu at the row's end. Escape closes it and
      // gives the keyboard back to its button.
      const [menu, list] = folded ? ['.chooser-toggle', '.chooser-list'] : ['.chooser-tools-toggle', '.chooser-tools-list'];
      await session.page.click(menu);
      assert.equal(await (await session.page.$(list)).isVisible(), true, 'the menu opens');
      assert.equal(await session.scrollsSideways(), false, 'the open menu');
      await session.page.keyboard.press('Escape');
      assert.equal(await (await session.page.$(list)).isVisible(), false, 'Escape closes the menu');
      assert.equal(await session.page.evaluate(() => document.activeElement.className), menu.slice(1));
    });
  }

  test('shows results with every space kept, and the version below', async () => {
    await session.load();
    assert.equal(await session.page.$eval('.converter:not([hidden]) output', (output) => getComputedStyle(output).whiteSpace), 'pre');
    assert.equal(await session.page.$eval('footer', (footer) => footer.textContent.trim()),
                 `Version ${process.env.DRUBIN_VERSION}`);
  });

  test('follows the system in light or dark', async () => {
    const colours = [];
    for (const scheme of ['light', 'dark']) {
      await session.load('', desktop, scheme);
      colours.push(await session.page.evaluate(() => {
        const style = getComputedStyle(document.body);
        return `${style.color} on ${style.backgroundColor}`;
      }));
    }
    assert.notEqual(colours[0], colours[1]);
  });

  test('every Convert button carries the window\'s caption and control name', async () => {
    await session.load();
    const buttons = await session.page.$$eval('button.convert', (found) =>
      found.map((button) => [button.textContent, button.dataset.control]));
    const converters = await session.page.$$eval('[data-page]', (entries) =>
      new Set(entries.map((entry) => entry.dataset.page)).size);
    assert.equal(buttons.length, converters);
    for (const [caption, control] of buttons) {
      assert.equal(caption, 'Convert', control);
      assert.match(control, /^BtnConvert\d?$/);
    }
  });

  test('each converter has its own link', async () => {
    await session.load();
    const links = await session.page.$$eval('[data-page]', (entries) =>
      entries.map((entry) => [Number(entry.dataset.page), entry.getAttribute('href')]));
    assert.equal(new Set(links.map(([, href]) => href)).size, links.length, 'one address each');
    for (const [pageIndex, href] of links) {
      await session.load(href);
      assert.equal(await session.shownPage(), pageIndex, href);
      assert.equal(await session.page.$$eval('.converter:not([hidden])', (shown) => shown.length), 1);
    }
  });

  test('the Tools menu\'s button names the tool in front, and no tool while a converter is', async () => {
    await session.load();
    const toggleText = () => session.page.$eval('.chooser-tools-toggle', (toggle) => toggle.textContent);
    assert.equal(await toggleText(), 'Tools');
    const [tool, caption] = await session.page.$eval('[data-tool]', (link) => [link.dataset.tool, link.textContent]);
    await session.chooseTool(tool);
    assert.equal(await toggleText(), caption);
    await session.chooseConverter(0);
    assert.equal(await toggleText(), 'Tools');
  });

  test('remembers the last converter and its options on the device', async () => {
    const row = samples.at(-1);
    await session.load();
    await session.chooseConverter(row.page);
    const [array, index] = await session.page.$eval('.converter:not([hidden]) fieldset.group', (group) => {
      const unchosen = group.querySelector('input[type="radio"]:not(:checked)');
      return [unchosen.name, Number(unchosen.value)];
    });
    await session.clickOption(array, index);
    await session.load();
    assert.equal(await session.shownPage(), row.page);
    assert.ok(await (await session.option(array, index)).evaluate((radio) => radio.checked));
    await session.clickOption(array, session.starts.get(row.page)[array]);
  });

  test('keeps what was typed when another converter is chosen and back', async () => {
    const [first, second] = samples;
    assert.ok(await session.enterCase(first));
    await session.chooseConverter(second.page);
    await session.chooseConverter(first.page);
    const [box] = Object.keys(first.texts);
    assert.equal(await (await session.control(box)).evaluate((input) => input.value), first.texts[box]);
  });

  test('a changed option or text takes the old result away', async () => {
    const row = samples[0];
    assert.ok(await session.enterCase(row));
    assert.equal((await session.outcome()).result, row.result);
    const [box] = Object.keys(row.texts);
    await (await session.control(box)).click();
    await session.page.keyboard.type('1');
    assert.equal((await session.outcome()).result, '', 'after typing');
    assert.ok(await session.enterCase(row));
    const [array, options] = await session.page.$eval('.converter:not([hidden]) fieldset.group', (group) =>
      [group.dataset.control, [...group.querySelectorAll('input[type="radio"]:not(:checked)')].map((radio) => radio.value)]);
    await session.clickOption(array, options[0]);
    assert.equal((await session.outcome()).result, '', 'after another option');
  });

  test('the copy button copies the result as shown', async () => {
    await session.browser.defaultBrowserContext().overridePermissions(session.origin, [
      'clipboard-read', 'clipboard-write', 'clipboard-sanitized-write',
    ]);
    const copy = () => session.page.$('.converter:not([hidden]) .copy');
    for (const row of samples) {
      assert.ok(await session.enterCase(row));
      await (await copy()).click();
      assert.equal(await session.page.evaluate(() => navigator.clipboard.readText()), row.result);
    }
    const [box] = Object.entries(samples.at(-1).texts).find(([, text]) => text !== '');
    await session.typeInto(box, '');
    assert.ok(await (await copy()).evaluate((button) => button.disabled), 'nothing to copy without a result');
  });

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
