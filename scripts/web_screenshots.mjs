// The pictures of the README's section on the browser: the built site served
// on 127.0.0.1, photographed in headless Chromium at desktop and at phone
// width, each converter and tool filled in by typing and clicking as a user
// does.
// Usage: node scripts/web_screenshots.mjs [site folder (default build-web/site)] [picture folder (default docs/screenshots/web)]
import { mkdir } from 'node:fs/promises';
import { resolve } from 'node:path';
import { desktop, launchBrowser, phone } from '../tests/web/browser.mjs';
import { serve } from '../tests/web/static_server.mjs';

const root = new URL('..', import.meta.url).pathname;
const site = resolve(process.argv[2] ?? `${root}build-web/site`);
const pictures = resolve(process.argv[3] ?? `${root}docs/screenshots/web`);

const shots = [
  { name: 'desktop', device: { ...desktop, height: 760 }, scheme: 'light', page: 2,
    clicks: [['ToScale', 2], ['InUnits', 1]], texts: { Input3: '40' } },
  { name: 'phone', device: phone, scheme: 'light', page: 0,
    clicks: [['ConvertFrom', 1], ['FeetInches', 0], ['ConvertTo', 2]], texts: { InputValue: '100' } },
  { name: 'phone-dark-menu', device: phone, scheme: 'dark', page: 5,
    clicks: [['Mass', 0]], texts: { LargeMass: '2', SmallMass: '8' }, openMenu: true },
  { name: 'speed', device: { ...desktop, height: 860 }, scheme: 'light', tool: 'speed',
    clicks: [['optQuestion', 2]], texts: { txtDistance: '3' } },
  { name: 'rule', device: { ...desktop, height: 1000 }, scheme: 'dark', tool: 'rule',
    clicks: [['optUnits', 1]], texts: {}, shown: true },
  { name: 'curve', device: { ...desktop, height: 1480 }, scheme: 'light', tool: 'curve',
    clicks: [], texts: { txtRadius: '22' } },
];

await mkdir(pictures, { recursive: true });
const server = await serve(site);
// The pictures are of the English page, whatever this machine's browser speaks.
const { browser, close } = await launchBrowser({ languages: 'en-US,en' });
try {
  const page = (await browser.pages())[0];
  for (const shot of shots) {
    await page.emulate({ viewport: shot.device, userAgent: await browser.userAgent() });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: shot.scheme }]);
    await page.goto(server.origin, { waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    // On a phone the row folds into one menu; the tools sit in the Tools menu at the row's end.
    for (const menu of shot.tool ? ['.chooser-toggle', '.chooser-tools-toggle'] : ['.chooser-toggle']) {
      if (await (await page.$(menu)).isVisible()) {
        await page.click(menu);
      }
    }
    await page.click(shot.tool ? `[data-tool="${shot.tool}"]` : `[data-page="${shot.page}"]`);
    const here = '.converter:not([hidden])';
    for (const [array, index] of shot.clicks) {
      await page.click(`${here} input[name="${array}"][value="${index}"]`);
    }
    for (const [control, text] of Object.entries(shot.texts)) {
      await page.type(`${here} [data-control="${control}"]`, text);
    }
    if (!shot.shown) {
      await page.click(`${here} button[type="submit"]`);
      await page.waitForFunction((shown) => document.querySelector(`${shown} output`).textContent !== '', {}, here);
    }
    if (shot.openMenu) {
      await page.click('.chooser-toggle');
    }
    await page.evaluate(() => document.activeElement.blur());
    const file = `${pictures}/${shot.name}.png`;
    await page.screenshot({ path: file, fullPage: !shot.openMenu && !shot.tool });
    console.log(file);
  }
} finally {
  await close();
  await server.close();
}
