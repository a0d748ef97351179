// One browser session on the built site, and what a user does there: choose
// a converter, click options, type into boxes, pick list entries, convert.
// Values reach the page only by typing and clicking; the page is read by the
// textContent of what it shows.
import { launchBrowser, desktop } from './browser.mjs';
import { serve } from './static_server.mjs';

export function siteFolder() {
  const folder = process.env.DRUBIN_WEB_SITE;
  if (!folder) {
    throw new Error('DRUBIN_WEB_SITE names no site folder: build it with `make web`');
  }
  return folder;
}

export class SiteSession {
  // options: as launchBrowser takes them.
  static async open(options) {
    const session = new SiteSession();
    session.server = await serve(siteFolder());
    session.origin = session.server.origin;
    ({ browser: session.browser, close: session.closeBrowser } = await launchBrowser(options));
    session.page = (await session.browser.pages())[0] ?? (await session.browser.newPage());
    session.watch(session.page);
    return session;
  }

  constructor() {
    this.starts = new Map();  // page -> {array: Index} as a fresh visit shows it
    this.requests = [];  // every URL the page asked for, and its service worker once watched
    this.faults = [];    // page errors, failed loads, policy violations
  }

  watch(page) {
    page.on('request', (request) => this.requests.push(request.url()));
    page.on('pageerror', (error) => this.faults.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') {
        this.faults.push(`console: ${message.text()}`);
      }
    });
    this.browser.on('targetcreated', async (target) => {
      if (target.type() === 'service_worker') {
        const worker = await target.createCDPSession();
        worker.on('Network.requestWillBeSent', (event) => this.requests.push(event.request.url));
        await worker.send('Network.enable');
      }
    });
  }

  async close() {
    await this.closeBrowser();
    await this.server.close();
  }

  // Loads the page at the address fragment given ('' for none) and waits
  // until the converters are there.
  async load(fragment = '', device = desktop, scheme = 'light') {
    await this.page.emulate({ viewport: device, userAgent: await this.browser.userAgent() });
    await this.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await this.page.goto(`${this.origin}/${fragment}`, { waitUntil: 'load' });
    await this.page.waitForSelector('body.ready');
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
    await this.page.waitForSelector('body.ready');
  }

  // Chooses a language ("de") on the page's switch by keyboard and waits
  // until the page has loaded again in it.
  async chooseLanguage(code) {
    const button = await this.page.$(`#languages button[lang="${code}"]`);
    await button.focus();
    await Promise.all([this.page.waitForNavigation(), this.page.keyboard.press('Enter')]);
    await this.page.waitForSelector('body.ready');
  }

  // The section of the converter in front.
  // The tab number of the converter in front; -1 while a tool is.
  async shownPage() {
    const link = await this.page.$('[data-page][aria-current="page"]');
    return link ? Number(await link.evaluate((shown) => shown.dataset.page)) : -1;
  }

  async chooseConverter(pageIndex) {
    if ((await this.shownPage()) === pageIndex) {
      return;
    }
    const toggle = await this.page.$('.chooser-toggle');
    if (await toggle.isVisible()) {
      await toggle.click();
    }
    await this.page.click(`[data-page="${pageIndex}"]`);
    await this.page.waitForSelector(`[data-page="${pageIndex}"][aria-current="page"]`);
  }

  // A modeller's tool by its kind ("speed", "rule"), as chosen in the row's
  // Tools menu.
  async chooseTool(tool) {
    const chosen = `[data-tool="${tool}"][aria-current="page"]`;
    if (await this.page.$(chosen)) {
      return;
    }
    for (const menu of ['.chooser-toggle', '.chooser-tools-toggle']) {
      const toggle = await this.page.$(menu);
      if (await toggle.isVisible()) {
        await toggle.click();
      }
    }
    await this.page.click(`[data-tool="${tool}"]`);
    await this.page.waitForSelector(chosen);
  }

  // A control of the converter in front, by the name of the window's control.
  control(name) {
    return this.page.$(`.converter:not([hidden]) [data-control="${name}"]`);
  }

  async option(array, index) {
    return this.page.$(`.converter:not([hidden]) input[name="${array}"][value="${index}"]`);
  }

  // Clicks an option (a selected one stays selected).
  async clickOption(array, index) {
    const radio = await this.option(array, index);
    if (!radio) {
      throw new Error(`no option ${array}(${index}) on this converter`);
    }
    await radio.click();
  }

  // Selects what is in the box and types over it, as a user does; inOneGo
  // enters the text as one input, as an input method or a paste does.
  async typeInto(name, text, { inOneGo = false } = {}) {
    const box = await this.control(name);
    await box.click();
    await this.page.keyboard.down('Control');
    await this.page.keyboard.press('a');
    await this.page.keyboard.up('Control');
    if (text === '') {
      await this.page.keyboard.press('Backspace');
    } else if (inOneGo) {
      await this.page.keyboard.sendCharacter(text);
    } else {
      await this.page.keyboard.type(text);
    }
  }

  // Picks a list entry by typing its start, as a user does on a closed list;
  // false when the list has no such entry.
  async pickEntry(name, entry) {
    const list = await this.control(name);
    // The entry as the core reads it; the page shows it in its own language.
    const shown = await list.evaluate(
      (select, wanted) => [...select.options].find((o) => o.value === wanted)?.text, entry);
    if (shown === undefined) {
      return false;
    }
    await list.focus();
    await this.page.keyboard.type(shown);
    return (await list.evaluate((select) => select.value)) === entry;
  }

  async clickConvert() {
    const button = await this.page.$('.converter:not([hidden]) button[type="submit"]');
    await button.click();
  }

  // The choices a converter shows on a first visit, read before any click.
  async recordStartChoices(pages) {
    for (const page of pages) {
      await this.chooseConverter(page);
      this.starts.set(page, await this.page.$$eval('.converter:not([hidden]) input[type="radio"]:checked',
        (radios) => Object.fromEntries(radios.map((radio) => [radio.name, Number(radio.value)]))));
    }
  }

  // Sets the converter as a case of the shared tables has it (its choices,
  // the others as they start; its texts typed, every other box emptied) and
  // presses Convert. Only what differs from what the page shows is clicked or
  // typed again, so that hundreds of cases take one short session. False when
  // the case picks a list entry the list lacks.
  async enterCase(row) {
    await this.chooseConverter(row.page);
    const shown = await this.page.$eval('.converter:not([hidden])', (section) => ({
      choices: Object.fromEntries([...section.querySelectorAll('input[type="radio"]:checked')]
        .map((radio) => [radio.name, Number(radio.value)])),
      boxes: Object.fromEntries([...section.querySelectorAll('input[type="text"]')]
        .map((box) => [box.dataset.control, box.value])),
      lists: Object.fromEntries([...section.querySelectorAll('select')]
        .map((list) => [list.dataset.control, list.selectedOptions[0]?.value])),
    }));
    for (const [array, index] of Object.entries({ ...this.starts.get(row.page), ...row.choices })) {
      if (shown.choices[array] !== index) {
        await this.clickOption(array, index);
      }
    }
    for (const [box, text] of Object.entries(shown.boxes)) {
      const wanted = row.texts[box] ?? '';
      if (text !== wanted) {
        await this.typeInto(box, wanted, { inOneGo: true });
      }
    }
    for (const [list, entry] of Object.entries(shown.lists)) {
      const wanted = row.texts[list];
      if (wanted !== undefined && wanted !== entry && !(await this.pickEntry(list, wanted))) {
        return false;
      }
    }
    await this.convertByKey();
    return true;
  }

  // Enter in a box converts; elsewhere the Convert button is clicked.
  async convertByKey() {
    if (await this.page.evaluate(() => document.activeElement.matches('input[type="text"]'))) {
      await this.page.keyboard.press('Enter');
    } else {
      await this.clickConvert();
    }
  }

  // What the converter in front shows: its result, the reason for none, and
  // the problems beside its boxes ({control: message}).
  async outcome() {
    await this.settled();
    return this.page.$eval('.converter:not([hidden])', (section) => {
      const problems = {};
      for (const input of section.querySelectorAll('[aria-invalid="true"]')) {
        problems[input.dataset.control] = document.getElementById(input.getAttribute('aria-describedby')).textContent;
      }
      const reason = section.querySelector('.reason');
      return {
        result: section.querySelector('output').textContent,
        reason: reason.hidden ? '' : reason.textContent,
        problems,
      };
    });
  }

  // Waits until the converter in front has every answer it asked the core for.
  settled() {
    return this.page.waitForSelector('.converter:not([hidden]):not([aria-busy])');
  }

  // Whether the page can be scrolled sideways at the present width.
  async scrollsSideways() {
    return this.page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
  }
}
