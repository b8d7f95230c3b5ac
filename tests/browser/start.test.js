'use strict';
// The first seconds of the page, in one browser (BROWSER=chromium or
// firefox), the site served over http from this machine's loopback: the
// drawn main page is the program's from its first paint. "Konec" holds
// the focus as soon as the drawing is there; a tap or a key on the drawing
// before the program has started is answered once it has, in order, and
// one meant for a page that is gone by then is dropped.
// - The rest of the file held back after the drawing (both browsers), as
//   a slow link brings it: the student acts while the program cannot yet.
// - In chromium, a slow phone: the CPU 6 times slower, 400 kbit/s with
//   400 ms round trips, a tap as soon as the drawing is painted.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');
const { serve } = require('./serve.js');

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const site = path.join(lib.settings.web, 'site');
const DRAWING_ENDS = fs.readFileSync(path.join(site, 'index.html')).indexOf('</main>') + '</main>'.length;
const SLOW_PHONE = { cpu: 6, network: { offline: false, latency: 400, downloadThroughput: 400e3 / 8, uploadThroughput: 400e3 / 8 } };
// Everything under the slow phone's link and CPU takes many times longer.
const SLOW_DEADLINE_MS = 6 * lib.START_DEADLINE_MS;

// The drawing is on the screen: painted, the main page's buttons there.
async function waitForDrawing(tab, timeout) {
  try {
    await tab.waitForFunction(() => !!document.querySelector('[data-page="Form1"][data-control="Button2"]') &&
      performance.getEntriesByType('paint').some((e) => e.name === 'first-contentful-paint'), { timeout, polling: 20 });
  } catch (error) {
    assert.fail(`no painted main page with its controls within ${timeout} ms (${error.message})`);
  }
  return tab.evaluate(() => ({ program: typeof Module !== 'undefined', focused: document.activeElement?.dataset?.control ?? document.activeElement?.tagName }));
}

describe(`${BROWSER}, the drawn main page before the program has started`, () => {
  let browser, server;
  before(async () => {
    assert.ok(DRAWING_ENDS > 0, `${site}/index.html has no drawing`);
    browser = await lib.launch(BROWSER, 'cs');
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  // [what the student does on the drawing, the page then seen, the
  // control focused there]
  const CASES = [
    ['a click on "Příklady k procvičení"', (tab) => lib.clickAt(tab, 'Form1', 'Button2'), 'Form2', 'Button1'],
    ['Tab and Enter', async (tab) => {
      await tab.keyboard.press('Tab');
      await tab.keyboard.press('Enter');
    }, 'Form2', 'Button1'],
    ['"Příklady k procvičení", then "Konec", which is gone by then', async (tab) => {
      await lib.clickAt(tab, 'Form1', 'Button2');
      await lib.clickAt(tab, 'Form1', 'Button1');
    }, 'Form2', 'Button1'],
  ];
  for (const [what, act, page, focus] of CASES) {
    it(`answers ${what} made on the drawing, the rest of the file held back`, async () => {
      server = await serve({ site }, { hold: (root, file) => (root === 'site' && ['', 'index.html'].includes(file) ? DRAWING_ENDS : null) });
      const tab = await lib.newTab(browser);
      try {
        const loaded = tab.goto(`${server.base}/site/`, { waitUntil: 'load', timeout: 3 * lib.START_DEADLINE_MS });
        loaded.catch(() => {});
        const drawn = await waitForDrawing(tab, lib.START_DEADLINE_MS);
        assert.deepEqual(drawn, { program: false, focused: 'Button1' }, 'at the drawing\'s first paint: the program not started, "Konec" focused');
        await act(tab);
        server.release();
        await loaded;
        await lib.waitForOnlyPage(tab, page, `${what} on the drawing, once the program has started`);
        assert.equal(await lib.focused(tab), `${page}.${focus}`, `the focus after ${what}`);
      } finally {
        await tab.close();
        await server.stop();
        server = null;
      }
    });
  }

  if (BROWSER === 'chromium') {
    it('answers a tap made as soon as the drawing is painted on a slow phone', async () => {
      server = await serve({ site }, { gzip: true });
      const tab = await browser.newPage();
      await tab.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      const cdp = await tab.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', SLOW_PHONE.network);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOW_PHONE.cpu });
      try {
        const loaded = tab.goto(`${server.base}/site/`, { waitUntil: 'load', timeout: SLOW_DEADLINE_MS });
        loaded.catch(() => {});
        const drawn = await waitForDrawing(tab, SLOW_DEADLINE_MS);
        await lib.tapAt(tab, 'Form1', 'Button2');
        assert.deepEqual(drawn, { program: false, focused: 'Button1' }, 'at the drawing\'s first paint: the program not started, "Konec" focused');
        await loaded;
        try {
          await tab.waitForFunction(() => document.querySelector('[data-page="Form2"]:not([data-control])')?.checkVisibility(),
            { timeout: SLOW_DEADLINE_MS, polling: 100 });
        } catch (error) {
          assert.fail(`the tap on the drawing was not answered: ${JSON.stringify(await lib.visiblePages(tab))} shown`);
        }
        await lib.assertOnlyPage(tab, 'Form2', 'the tap on the drawing, answered');
      } finally {
        await tab.close();
        await server.stop();
        server = null;
      }
    });
  }
});
