// The browser page in Debian's headless Chromium: the time from navigation to
// the first result, as a user gets it: the page loaded from a static server on
// this machine, "100" typed into the first converter's box, Enter, and the
// result shown. Measured by the page's own clock (performance.now() counts
// from the navigation's start) when the result appears.
//   cold: a fresh browser profile, nothing cached and no service worker yet;
//   warm: the same profile loading the page again.
// Usage: node bench/web/first_result.mjs <site folder> [runs]
import { launchBrowser } from '../../tests/web/browser.mjs';
import { serve } from '../../tests/web/static_server.mjs';

const [site, runsText = '5'] = process.argv.slice(2);
if (!site) {
  console.error('usage: node bench/web/first_result.mjs <site folder> [runs]');
  process.exit(2);
}
const runs = Number(runsText);
const targetMs = 1000;

const control = (name) => `[name="${name}"], [data-control="${name}"]`;

// The times (ms from the navigation's start) at which the box could be typed
// into, the core's .wasm had arrived and the first result showed.
async function firstResult(page, origin) {
  await page.goto(`${origin}/`, { waitUntil: 'domcontentloaded' });
  const box = await page.waitForSelector(control('InputValue'), { visible: true });
  const typable = await page.evaluate(() => performance.now());
  await box.type('100');
  await page.keyboard.press('Enter');
  const shown = await page.waitForFunction(
    (result) => {
      const box = document.querySelector(result);
      return box !== null && box.textContent.trim() !== '' && performance.now();
    },
    { polling: 'mutation' },
    control('OutputValue'),
  );
  const wasm = await page.evaluate(() =>
    performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.wasm'))?.responseEnd ?? NaN);
  return { typable, wasm, result: await shown.jsonValue() };
}

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return `best ${sorted[0].toFixed(0)} ms, median ${median(times).toFixed(0)} ms, worst ${sorted.at(-1).toFixed(0)} ms`;
}

const server = await serve(site);
const cold = [];
const warm = [];
try {
  for (let run = 0; run < runs; ++run) {
    const { browser, close } = await launchBrowser();
    try {
      const page = (await browser.pages())[0] ?? (await browser.newPage());
      cold.push(await firstResult(page, server.origin));
      warm.push(await firstResult(page, server.origin));
    } finally {
      await close();
    }
  }
} finally {
  await server.close();
}

const [load1, load5, load15] = (await import('node:os')).loadavg();
console.log(`Browser page, navigation to first result in headless Chromium, ${runs} runs; ` +
            `load average ${load1.toFixed(2)} ${load5.toFixed(2)} ${load15.toFixed(2)}`);
for (const [name, times] of [['cold (fresh profile)', cold], ['warm (loaded again)', warm]]) {
  console.log(`  ${name}: first result ${summary(times.map((t) => t.result))}`);
  console.log(`    box ready to type: median ${median(times.map((t) => t.typable)).toFixed(0)} ms; ` +
              `.wasm arrived: median ${median(times.map((t) => t.wasm)).toFixed(0)} ms`);
}
const met = median(cold.map((t) => t.result)) <= targetMs;
console.log(`  target: the first result within ${targetMs} ms of navigation, cold median: ${met ? 'met' : 'NOT MET'}`);
