// Debian's Chromium, headless, in a fresh profile, driven over the DevTools
// protocol. Every host but this machine's loopback address is made
// unreachable, so that a request that tries to leave the page's origin fails
// here as well as being seen in the log.
import { mkdtemp, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

// The test packages are those of tests/web/package.json, installed by npm ci into tests/web/node_modules.
export const requireTestPackage = createRequire(new URL('./package.json', import.meta.url));
const puppeteer = requireTestPackage('puppeteer-core');

export const chromiumPath = process.env.DRUBIN_CHROMIUM ?? '/usr/bin/chromium';

export const desktop = { width: 1280, height: 900, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
export const phone = { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// languages: the reader's languages the browser reports to the page, as
// Chromium's setting has them ("de-DE,de"); none: Chromium's own.
export async function launchBrowser({ languages } = {}) {
  const profile = await mkdtemp(join(tmpdir(), 'drubin-chromium-'));
  const languageArgs = languages ? [`--lang=${languages.split(',')[0]}`, `--accept-lang=${languages}`] : [];
  const browser = await puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    userDataDir: profile,
    defaultViewport: desktop,
    args: [
      '--no-sandbox',  // Chromium refuses to start as root with its sandbox
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
      ...languageArgs,
    ],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}
