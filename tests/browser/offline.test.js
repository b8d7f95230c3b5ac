'use strict';
// The web server's folder (build-web/site) served over http from this
// machine's loopback, in one browser (BROWSER=chromium or firefox): the
// service worker installs, chromium finds the page installable as an app,
// and once the server is gone a reload, a second visit and "Spustit znovu"
// after "Konec" still work.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');
const { serve } = require('./serve.js');

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const site = path.join(lib.settings.web, 'site');

// The service worker's install, which fetches what it keeps, is given the
// deadline of a start on a loaded machine.
async function waitForServiceWorker(tab) {
  try {
    await tab.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated',
      { timeout: lib.START_DEADLINE_MS, polling: 100 });
  } catch (error) {
    const seen = await tab.evaluate(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return r ? `installing ${!!r.installing}, waiting ${!!r.waiting}, active ${r.active?.state}` : 'no registration';
    }).catch((e) => e.message);
    throw new Error(`no active service worker within ${lib.START_DEADLINE_MS} ms: ${seen} (${error.message})`);
  }
}

describe(`${BROWSER}, the site over http, then offline`, () => {
  let browser, server, shot;
  before(async () => {
    assert.ok(fs.existsSync(path.join(site, 'index.html')), `${site}/index.html is missing`);
    server = await serve({ site });
    browser = await lib.launch(BROWSER, 'cs');
    shot = lib.screenshots(`${BROWSER}-offline`);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  it('installs its service worker, and starts and starts again with the server gone', async () => {
    const tab = await lib.newTab(browser);
    await lib.openProgram(tab, `${server.base}/site/`);
    await waitForServiceWorker(tab);
    if (BROWSER === 'chromium') {
      const cdp = await tab.createCDPSession();
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors, [], 'chromium\'s reasons the page cannot be installed as an app');
      await cdp.detach();
    }
    await shot(tab, 'served');

    await server.stop();
    await lib.openProgram(tab, `${server.base}/site/`);
    await shot(tab, 'reloaded-offline');
    const second = await lib.newTab(browser);
    await lib.openProgram(second, `${server.base}/site/`);
    await second.close();

    await lib.clickAt(tab, 'Form1', 'Button1');
    const again = await tab.evaluateHandle(() => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Spustit znovu'));
    assert.ok(await again.evaluate((b) => !!b), 'no button "Spustit znovu" after "Konec" offline');
    await again.click();
    await lib.waitForOnlyPage(tab, 'Form1', '"Spustit znovu" offline');
    await shot(tab, 'started-again-offline');
  });
});
