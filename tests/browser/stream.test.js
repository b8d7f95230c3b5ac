'use strict';
// The page as a slow link brings it, in one browser (BROWSER=chromium or
// firefox): the site served over http from this machine's loopback, the
// end of the page (the pictures) held back. The drawn main page is on the
// screen, "Konec" focused; the program starts only once the whole file has
// come and been checked, the service worker waits for it too, and every
// page then shows its own pictures.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');
const { serve } = require('./serve.js');

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const site = path.join(lib.settings.web, 'site');
const HELD_FROM = fs.readFileSync(path.join(site, 'index.html')).indexOf('<script type="application/json" id="pictures"');

describe(`${BROWSER}, the page read as it comes`, () => {
  let browser, server;
  before(async () => {
    assert.ok(HELD_FROM > 0, `${site}/index.html carries no packed pictures`);
    server = await serve({ site }, { hold: (root, file) => (root === 'site' && ['', 'index.html'].includes(file) ? HELD_FROM : null) });
    browser = await lib.launch(BROWSER, 'cs');
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  it('shows the drawing before the pictures have come, and starts once they have', async () => {
    const tab = await lib.newTab(browser);
    // Loaded only once the end is sent: its deadline is the waits' below
    // and this one's together. (A failure below leaves it to the browser's
    // closing.)
    const loaded = tab.goto(`${server.base}/site/`, { waitUntil: 'load', timeout: 3 * lib.START_DEADLINE_MS });
    loaded.catch(() => {});
    await lib.waitForOnlyPage(tab, 'Form1', 'the drawing shown, the end of the page held back');
    // Nor has the service worker been registered: it would fetch the page
    // again, from the network, as the browser's cache has no whole copy yet.
    const meanwhile = await tab.evaluate(async () => ({
      reading: document.readyState,
      program: typeof Module !== 'undefined',
      worker: !!(await navigator.serviceWorker.getRegistration()),
      focused: document.activeElement?.dataset?.control ?? null,
      pictures: [...document.querySelectorAll('img[data-page][data-control]')].filter((img) => img.getAttribute('srcset'))
        .map((img) => img.dataset.page),
    }));
    assert.deepEqual(meanwhile, { reading: 'loading', program: false, worker: false, focused: 'Button1', pictures: ['Form1'] },
      'the page\'s reading, the program, the service worker, the focus and the frames with a picture, before its end came');
    server.release();
    await loaded;
    await tab.waitForFunction(() => !document.querySelector('[data-drawn]'), { timeout: lib.START_DEADLINE_MS, polling: 50 });

    const look = async (page) => {
      await lib.assertOnlyPage(tab, page, `on the way to ${page}`);
      assert.deepEqual(await lib.picturesShown(tab, page), lib.picturesDesigned(page), `the pictures of ${page}`);
    };
    await look('Form1');
    await lib.clickAt(tab, 'Form1', 'Button2');
    await look('Form2');
    for (const { page, radio } of lib.EXERCISES) {
      await lib.clicks(tab, [['Form2', radio], ['Form2', 'Button2']]);
      await look(page);
      await lib.clickAt(tab, page, 'Button2');
    }
  });
});
