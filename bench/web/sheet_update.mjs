// The scale rule in Debian's headless Chromium: the time from a keystroke in
// its scale box to the sheet shown for what is now typed. The box is cleared
// and "1208" typed key by key: 1:1, 1:12 and 1:120 each bring their sheet, and
// 1:1208, beyond 1000, takes it away; the page's own clock measures from each
// key's input event to the sheet's last change after it.
// Usage: node bench/web/sheet_update.mjs <site folder> [rounds]
import { launchBrowser } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/static_server.mjs';

const [site, roundsText = '20'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web/sheet_update.mjs <site folder> [rounds]');
  process.exit(2);
}
const rounds = Number(roundsText);
const keys = '1208';

const server = await serve(site);
const { browser, close } = await launchBrowser();
const times = [];
try {
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  await page.goto(`${server.origin}/#scale-rule`, { waitUntil: 'load' });
  await page.waitForSelector('body.ready');
  const box = await page.waitForSelector('.converter:not([hidden]) [data-control="cboScale"]', { visible: true });
  await page.waitForSelector('.converter:not([hidden]) .sheet svg');
  // Each input event marks its time; the next change of the sheet after it
  // is its sheet.
  await page.evaluate(() => {
    window.keyTimes = [];
    window.sheetTimes = [];
    const input = document.querySelector('.converter:not([hidden]) [data-control="cboScale"]');
    input.addEventListener('input', () => window.keyTimes.push(performance.now()), { capture: true });
    const figure = document.querySelector('.converter:not([hidden]) .sheet');
    new MutationObserver(() => window.sheetTimes.push(performance.now()))
      .observe(figure, { childList: true, subtree: true, attributes: true });
  });
  for (let round = 0; round < rounds; ++round) {
    await box.click({ clickCount: 3 });
    await page.keyboard.press('Backspace');
    for (const key of keys) {
      const before = await page.evaluate(() => window.sheetTimes.length);
      await page.keyboard.type(key);
      await page.waitForFunction((count) => window.sheetTimes.length > count, {}, before);
      // The sheet settles within a frame; what counts is its last change.
      await new Promise((resolve) => setTimeout(resolve, 30));
      times.push(await page.evaluate(() => window.sheetTimes.at(-1) - window.keyTimes.at(-1)));
    }
  }
} finally {
  await close();
  await server.close();
}

const sorted = [...times].sort((a, b) => a - b);
const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
const [load1, load5, load15] = (await import('node:os')).loadavg();
console.log(`Scale rule in the browser, keystroke to sheet, ${times.length} keys; ` +
            `load average ${load1.toFixed(2)} ${load5.toFixed(2)} ${load15.toFixed(2)}`);
console.log(`  best ${sorted[0].toFixed(1)} ms, median ${at(0.5).toFixed(1)} ms, ` +
            `90th percentile ${at(0.9).toFixed(1)} ms, worst ${sorted.at(-1).toFixed(1)} ms`);
