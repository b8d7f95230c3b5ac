'use strict';
// The web server's folder (build-web/site) served over http from this
// machine's loopback, in one browser (BROWSER=chromium or firefox): the
// service worker installs, fetching the page at most once more than the
// visit did, chromium finds the page installable as an app, and once the
// server is gone a reload, a second visit, the page's other address and
// "Spustit znovu" after "Konec" still work, on exactly the build's bytes.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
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

// The files the service worker keeps: the site's own, but for the notices
// (served, not kept) and the worker itself.
const KEPT = fs.readdirSync(site).filter((name) => !name.endsWith('.txt') && name !== 'service-worker.js').sort();
const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// What the tab is given for each name, as the SHA-256 of its bytes.
async function digestsSeen(tab, names) {
  return tab.evaluate(async (names) => {
    const seen = {};
    for (const name of names) {
      const response = await fetch(name);
      const digest = await crypto.subtle.digest('SHA-256', await response.arrayBuffer());
      seen[name] = response.ok ? [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('') : `HTTP ${response.status}`;
    }
    return seen;
  }, names);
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
    // The page came once with the visit; whatever else asked for it, under
    // either of its addresses, was the worker keeping a copy.
    const copies = server.log.filter((a) => a.root === 'site' && ['', 'index.html'].includes(a.path) && a.dest !== 'document');
    assert.ok(copies.length <= 1, `the page was sent ${copies.length} times more on the first visit: ${JSON.stringify(copies)}`);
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
    await lib.openProgram(second, `${server.base}/site/index.html`);
    await second.close();
    // Offline, each kept file and the folder's own address are exactly the
    // build's bytes.
    const expected = Object.fromEntries([['./', sha256(fs.readFileSync(path.join(site, 'index.html')))],
      ...KEPT.map((name) => [name, sha256(fs.readFileSync(path.join(site, name)))])]);
    assert.deepEqual(await digestsSeen(tab, Object.keys(expected)), expected, 'the files offline, as SHA-256');

    await lib.clickAt(tab, 'Form1', 'Button1');
    const again = await tab.evaluateHandle(() => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Spustit znovu'));
    assert.ok(await again.evaluate((b) => !!b), 'no button "Spustit znovu" after "Konec" offline');
    await again.click();
    await lib.waitForOnlyPage(tab, 'Form1', '"Spustit znovu" offline');
    await shot(tab, 'started-again-offline');
  });
});
