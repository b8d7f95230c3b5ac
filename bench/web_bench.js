'use strict';
// The web version's download and first paint against a static page that
// shows the same main page without any script: the limit any web version
// can reach. bench/web_run.sh starts it:
//   node bench/web_bench.js BUILD_WEB [EARLIER_BUILD_WEB]
// 1. The static page is the program's own main page: the site's index.html
//    opened in chromium, its document saved once the main page is shown,
//    with every script, template and noscript, the manifest link and the
//    hidden pages taken out.
// 2. Both are served from loopback by one server that sends every file
//    compressed with gzip -9 (compressed once, as a server of static files
//    keeps its compressed copies) and records the bytes it sent.
// 3. Each is opened RUNS times (9 unless said), in turn, each round in
//    another order, each time in a fresh browser context (an empty cache,
//    no service worker): the bytes sent until the page is idle (the page's
//    own, and apart from them what its service worker fetches to keep for
//    offline use), the time to the first contentful paint, and the time
//    until the program's own main page (not a drawing of it) is on a
//    frame; then the same under chromium's network emulation, 1.6 Mbit/s
//    both ways with 150 ms round trips.
// With a second build, its site is opened in the same rounds too, so that
// an earlier build and this one are measured side by side, under the same
// load of the machine.
// Medians are printed against the goals: the page's download at most
// 250 KB compressed, the first paint within 1.10 of the static page's and
// within 2 s on the throttled link; beside the ratio of the medians, the
// median of each round's own ratio, which a machine's changing load moves
// less.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const build = path.resolve(process.argv[2] || 'build-web');
const site = path.join(build, 'site');
const earlier = process.argv[3] ? path.resolve(process.argv[3]) : null;
const runs = Number(process.env.RUNS || 9);
const KB = 1000;
const GOAL_BYTES = 250 * KB;
const GOAL_RATIO = 1.10;
const GOAL_THROTTLED_MS = 2000;
const THROTTLED = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };

for (const file of [path.join(site, 'index.html'), path.join(build, 'opravitelnost.html'), ...(earlier ? [path.join(earlier, 'site', 'index.html')] : [])])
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
// the page itself and for the copies its service worker keeps. The fresh
// context's cache is empty, and stays on: what a first visit downloads, the
// browser keeps as on any first visit, and a service worker may take it
// from there.
async function visit(browser, server, root, throttled) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  const cdp = await tab.createCDPSession();
  await cdp.send('Network.enable');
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
  const roots = { program: site, ...(earlier ? { earlier: path.join(earlier, 'site') } : {}), static: path.join(work, 'static') };
  const server = await serve(roots, { gzip: true });
  const browser = await launch();
  try {
    await saveStaticPage(browser, `${server.base}/program/`, path.join(work, 'static'));
    const file = fs.readFileSync(path.join(build, 'opravitelnost.html'));
    const names = Object.keys(roots);
    console.log(`chromium ${await browser.version()}, ${runs} runs each, in turn, each round in another order; load ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
    console.log(`opravitelnost.html: ${file.length} bytes, ${gzip9(file).length} bytes with gzip -9`);
    if (earlier) {
      const before = fs.readFileSync(path.join(earlier, 'site', 'index.html'));
      console.log(`earlier build:      ${before.length} bytes, ${gzip9(before).length} bytes with gzip -9 (${earlier})`);
    }
    console.log(`static main page:   ${fs.statSync(path.join(work, 'static', 'index.html')).size} bytes`);

    const table = {};
    for (const throttled of [false, true]) {
      const seen = Object.fromEntries(names.map((name) => [name, []]));
      for (let round = 0; round < runs; round++) {
        const order = names.map((_, i) => names[(i + round) % names.length]);
        if (round % 2) order.reverse();
        for (const root of order) {
          const r = await visit(browser, server, root, throttled);
          if (!r.shown) throw new Error(`${root}: no main page after the visit`);
          seen[root].push(r);
        }
      }
      table[throttled ? 'throttled' : 'loopback'] = Object.fromEntries(Object.entries(seen).map(([root, list]) =>
        [root, { ms: median(list.map((r) => r.ms)), live: median(list.map((r) => r.live)), bytes: median(list.map((r) => r.bytes)),
          worker: median(list.map((r) => r.worker)), all: list.map((r) => Math.round(r.ms)),
          // Each round's own ratio to the static page's visit of that round.
          rounds: median(list.map((r, i) => r.ms / seen.static[i].ms)) }]));
    }

    const { loopback, throttled } = table;
    const ratio = loopback.program.ms / loopback.static.ms;
    const pages = names;
    const heads = { program: 'program', earlier: 'earlier', static: 'static page' };
    const row = (what, cells, extra = '') =>
      console.log(`  ${what.padEnd(40)} ${cells.map((c) => String(c).padStart(12)).join(' ')} ${extra}`);
    const ratios = (metric) => pages.filter((p) => p !== 'static').map((p) =>
      `${(metric[p].ms / metric.static.ms).toFixed(2)} (rounds ${metric[p].rounds.toFixed(2)})`).join('; ');
    console.log('');
    row('median', pages.map((p) => heads[p]), `ratio to the static page (${pages.filter((p) => p !== 'static').join('; ')})`);
    row('download (gzip -9): the page', pages.map((p) => `${(loopback[p].bytes / KB).toFixed(1)} KB`));
    row('  and its service worker\'s copies', pages.map((p) => `${(loopback[p].worker / KB).toFixed(1)} KB`));
    row('first contentful paint, loopback', pages.map((p) => `${loopback[p].ms.toFixed(0)} ms`), ratios(loopback));
    row('first contentful paint, 1.6 Mbit/s 150 ms', pages.map((p) => `${throttled[p].ms.toFixed(0)} ms`), ratios(throttled));
    row('the main page live, loopback', pages.map((p) => `${loopback[p].live.toFixed(0)} ms`));
    row('the main page live, 1.6 Mbit/s 150 ms', pages.map((p) => `${throttled[p].live.toFixed(0)} ms`));
    console.log('');
    for (const p of pages) console.log(`  runs, ${heads[p]}: loopback ${loopback[p].all.join(' ')}; throttled ${throttled[p].all.join(' ')}`);
    const verdict = (ok) => (ok ? 'within' : 'ABOVE');
    console.log('');
    console.log(`  goals: download of the page <= 250 KB: ${verdict(loopback.program.bytes <= GOAL_BYTES)}; ` +
      `first paint <= ${GOAL_RATIO} x static: ${verdict(ratio <= GOAL_RATIO)}; ` +
      `throttled first paint <= 2 s: ${verdict(throttled.program.ms <= GOAL_THROTTLED_MS)}`);
    console.log(`  load at the end: ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(`web_bench.js: ${error.message}`);
  process.exit(1);
});
