'use strict';
// The web version's download and first paint against a static page that
// shows the same main page without any script: the limit any web version
// can reach. bench/web_run.sh starts it:
//   node bench/web_bench.js BUILD_WEB
// 1. The static page is the program's own main page: the site's index.html
//    opened in chromium, its document saved once the main page is shown,
//    with every script, the manifest link and the hidden pages taken out.
// 2. Both are served from loopback by one server that sends every file
//    compressed with gzip -9 (and records the bytes it sent).
// 3. Each is opened RUNS times (9 unless said), in turn and each round the
//    other one first, in a fresh browser context with the cache off: the
//    bytes sent until the page is idle (the page's own, and apart from them
//    what its service worker fetches to keep for offline use), the time to
//    the first contentful paint, and the time until the program's own main
//    page (not a drawing of it) is on a frame; then the same under
//    chromium's network emulation, 1.6 Mbit/s both ways with 150 ms round
//    trips.
// Medians are printed against the goals: the whole download at most
// 250 KB compressed, the first paint within 1.10 of the static page's and
// within 2 s on the throttled link.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const build = path.resolve(process.argv[2] || 'build-web');
const site = path.join(build, 'site');
const runs = Number(process.env.RUNS || 9);
const KB = 1000;
const GOAL_BYTES = 250 * KB;
const GOAL_RATIO = 1.10;
const GOAL_THROTTLED_MS = 2000;
const THROTTLED = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };

for (const file of [path.join(site, 'index.html'), path.join(build, 'opravitelnost.html')])
  if (!fs.existsSync(file)) {
    console.error(`web_bench.js: ${file} is missing; run sh tools/dev.sh web first`);
    process.exit(1);
  }

const { serve, gzip9 } = require('../tests/browser/serve.js');

function launch() {
  const asRoot = process.getuid?.() === 0;
  return puppeteer.launch({
    browser: 'chrome',
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--mute-audio', '--lang=cs', '--accept-lang=cs',
      ...(asRoot ? ['--no-sandbox'] : [])],
  });
}

const mainPageShown = () => {
  const page = document.querySelector('[data-page="Form1"]:not([data-control])');
  return !!page && page.checkVisibility();
};

// The program's document once its main page is shown, without scripts,
// the manifest and the hidden pages.
async function saveStaticPage(browser, url, folder) {
  const tab = await browser.newPage();
  await tab.goto(url, { waitUntil: 'load' });
  await tab.waitForFunction(mainPageShown, { timeout: 30000 });
  const html = await tab.evaluate(() => {
    const copy = document.documentElement.cloneNode(true);
    for (const e of copy.querySelectorAll('script, link[rel="manifest"], template, noscript')) e.remove();
    for (const e of copy.querySelectorAll('[data-page]:not([data-control])'))
      if (e.dataset.page !== 'Form1') e.remove();
    return '<!DOCTYPE html>\n' + copy.outerHTML;
  });
  await tab.close();
  assertNoBlob(html);
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, 'index.html'), html);
}

function assertNoBlob(html) {
  if (html.includes('blob:')) throw new Error('the main page refers to blob: URLs, which a saved page cannot keep');
}

// One visit in a fresh context: the first contentful paint (ms from the
// start of the navigation) and the bytes the server sent until idle, for
// the page itself and for the copies its service worker keeps.
async function visit(browser, server, root, throttled) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  const cdp = await tab.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (throttled) await cdp.send('Network.emulateNetworkConditions', THROTTLED);
  // The page may paint a drawing of the main page before the program runs:
  // this notes the first frame on which the program's own main page is
  // there (ms from the start of the navigation).
  await tab.evaluateOnNewDocument(`(() => {
    const shown = ${mainPageShown};
    const look = () => { if (shown()) window.mainPageLive = performance.now(); else requestAnimationFrame(look); };
    requestAnimationFrame(look);
  })()`);
  const first = server.log.length;
  await tab.goto(`${server.base}/${root}/`, { waitUntil: 'networkidle0', timeout: 120000 });
  const paint = await tab.waitForFunction(() => {
    const entry = performance.getEntriesByName('first-contentful-paint')[0];
    return entry && entry.startTime;
  }, { timeout: 30000 });
  const live = await tab.waitForFunction(() => window.mainPageLive, { timeout: 30000 });
  const shown = await tab.evaluate(mainPageShown);
  const answers = server.log.slice(first).filter((a) => a.root === root);
  const byWorker = (a) => a.dest === 'serviceworker' || a.dest === 'empty';
  const sum = (list) => list.reduce((total, a) => total + a.bytes, 0);
  const result = { ms: await paint.jsonValue(), live: await live.jsonValue(), bytes: sum(answers.filter((a) => !byWorker(a))),
    worker: sum(answers.filter(byWorker)), shown };
  await context.close();
  return result;
}

const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};

(async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'web-bench-'));
  const server = await serve({ program: site, static: path.join(work, 'static') }, { gzip: true });
  const browser = await launch();
  try {
    await saveStaticPage(browser, `${server.base}/program/`, path.join(work, 'static'));
    const file = fs.readFileSync(path.join(build, 'opravitelnost.html'));
    console.log(`chromium ${await browser.version()}, ${runs} runs each, in turn, each round the other first`);
    console.log(`opravitelnost.html: ${file.length} bytes, ${gzip9(file).length} bytes with gzip -9`);
    console.log(`static main page:   ${fs.statSync(path.join(work, 'static', 'index.html')).size} bytes`);

    const table = {};
    for (const throttled of [false, true]) {
      const seen = { program: [], static: [] };
      for (let round = 0; round < runs; round++) {
        const order = round % 2 ? ['static', 'program'] : ['program', 'static'];
        for (const root of order) {
          const r = await visit(browser, server, root, throttled);
          if (!r.shown) throw new Error(`${root}: no main page after the visit`);
          seen[root].push(r);
        }
      }
      table[throttled ? 'throttled' : 'loopback'] = Object.fromEntries(Object.entries(seen).map(([root, list]) =>
        [root, { ms: median(list.map((r) => r.ms)), live: median(list.map((r) => r.live)), bytes: median(list.map((r) => r.bytes)),
          worker: median(list.map((r) => r.worker)), all: list.map((r) => Math.round(r.ms)) }]));
    }

    const { loopback, throttled } = table;
    const ratio = loopback.program.ms / loopback.static.ms;
    const row = (what, program, stat, extra = '') => console.log(`  ${what.padEnd(40)} ${String(program).padStart(12)} ${String(stat).padStart(12)} ${extra}`);
    console.log('');
    row('median', 'program', 'static page', 'ratio');
    row('download (gzip -9): the page', `${(loopback.program.bytes / KB).toFixed(1)} KB`, `${(loopback.static.bytes / KB).toFixed(1)} KB`,
      (loopback.program.bytes / loopback.static.bytes).toFixed(2));
    row('  and its service worker\'s copies', `${(loopback.program.worker / KB).toFixed(1)} KB`, `${(loopback.static.worker / KB).toFixed(1)} KB`);
    row('first contentful paint, loopback', `${loopback.program.ms.toFixed(0)} ms`, `${loopback.static.ms.toFixed(0)} ms`, ratio.toFixed(2));
    row('first contentful paint, 1.6 Mbit/s 150 ms', `${throttled.program.ms.toFixed(0)} ms`, `${throttled.static.ms.toFixed(0)} ms`,
      (throttled.program.ms / throttled.static.ms).toFixed(2));
    row('the main page live, loopback', `${loopback.program.live.toFixed(0)} ms`, `${loopback.static.live.toFixed(0)} ms`);
    row('the main page live, 1.6 Mbit/s 150 ms', `${throttled.program.live.toFixed(0)} ms`, `${throttled.static.live.toFixed(0)} ms`);
    console.log('');
    console.log(`  runs, loopback:  program ${loopback.program.all.join(' ')}; static ${loopback.static.all.join(' ')}`);
    console.log(`  runs, throttled: program ${throttled.program.all.join(' ')}; static ${throttled.static.all.join(' ')}`);
    const verdict = (ok) => (ok ? 'within' : 'ABOVE');
    console.log('');
    console.log(`  goals: download of the page <= 250 KB: ${verdict(loopback.program.bytes <= GOAL_BYTES)}; ` +
      `first paint <= ${GOAL_RATIO} x static: ${verdict(ratio <= GOAL_RATIO)}; ` +
      `throttled first paint <= 2 s: ${verdict(throttled.program.ms <= GOAL_THROTTLED_MS)}`);
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(`web_bench.js: ${error.message}`);
  process.exit(1);
});
