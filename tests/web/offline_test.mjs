// The page as an installed app: it asks nothing of any other host, holds its
// security policy, starts again without a network from what its service
// worker keeps, offers a newer version when one is published, and Chromium
// finds nothing that stops installing it.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { loadCases, sampleCases } from './cases.mjs';
import { SiteSession, siteFolder } from './site_session.mjs';

const samples = sampleCases(loadCases());

describe('offline and private', () => {
  let session;

  before(async () => {
    session = await SiteSession.open();
    await session.load();
    await session.recordStartChoices(samples.map((row) => row.page));
    // The first visit ends when the service worker has kept the files and
    // looks after the page.
    await session.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  });
  after(() => session?.close());

  test('Chromium reports nothing that stops installing it', async () => {
    const devtools = await session.page.createCDPSession();
    const { installabilityErrors } = await devtools.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const { errors } = await devtools.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
  });

  // A violation would be in the faults: Chromium reports it on the console.
  test('holds its content security policy', async () => {
    const policy = await session.page.$eval('meta[http-equiv="Content-Security-Policy"]', (meta) => meta.content);
    assert.equal(policy, "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'");
  });

  test('offers a newer version once one is published, and loads it when asked', async () => {
    const worker = await readFile(join(siteFolder(), 'sw.js'), 'utf8');
    const notice = () => session.page.$eval('#notice', (shown) => shown.textContent);
    assert.equal(await notice(), '');
    session.server.replace('/sw.js', `${worker}\n// the next version\n`);
    await session.reload();
    await session.page.waitForSelector('#notice button', { visible: true });
    assert.notEqual(await notice(), '');
    await Promise.all([session.page.waitForNavigation(), session.page.click('#notice button')]);
    await session.page.waitForSelector('body.ready');
    assert.equal(await notice(), '', 'the new version shown, the notice gone');
  });

  test('starts again without the server and converts as before', async () => {
    await session.server.close();
    await session.reload();
    for (const row of samples) {
      assert.ok(await session.enterCase(row));
      assert.equal((await session.outcome()).result, row.result, `page ${row.page}`);
    }
  });

  test('asked no other host for anything', () => {
    const elsewhere = session.requests.filter((url) => new URL(url).origin !== session.origin);
    assert.deepEqual(elsewhere, []);
    assert.ok(session.requests.some((url) => url.endsWith('.wasm')), 'the requests were seen');
  });

  test('nothing went wrong on the page meanwhile', () => {
    assert.deepEqual(session.faults, []);
  });
});
