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
  await tab.evaluateOnNewDocument(liveWatch);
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

// Notes the first frame on which the main page is live (window.mainPageLive,
// ms from the start of the navigation): for a page that draws it first,
// once the program runs (its main() has run: it then owns the drawing, and
// may have moved on to another page at a tap kept from before); for a page
// without the program, once it is shown.
const liveWatch = `(() => {
  const shown = ${mainPageShown};
  const live = () => (typeof Module === 'object' ? !!Module.calledRun : shown() && !document.getElementById('guard'));
  const look = () => { if (live()) window.mainPageLive = performance.now(); else requestAnimationFrame(look); };
  requestAnimationFrame(look);
})()`;

// A first visit as a student makes it from the disk: a browser started for
// the page alone, the file opened from file://; the first contentful paint.
async function firstVisit(file) {
  const browser = await launch();
  try {
    const tab = (await browser.pages())[0] || await browser.newPage();
    await tab.goto(`file://${file}`, { waitUntil: 'load', timeout: 60000 });
    const paint = await tab.waitForFunction(() => {
      const entry = performance.getEntriesByName('first-contentful-paint')[0];
      return entry && entry.startTime;
    }, { timeout: 30000 });
    return paint.jsonValue();
  } finally {
    await browser.close();
  }
}

// A slow phone: the CPU 6 times slower, a slow link; the first paint, the
// program live, and a tap on "Příklady k procvičení" made as soon as the
// drawing is painted, answered (the selection page shown), each in ms from
// the start of the navigation.
const PHONES = {
  '400 kbit/s, 400 ms': { offline: false, latency: 400, downloadThroughput: 400e3 / 8, uploadThroughput: 400e3 / 8 },
  '1.6 Mbit/s, 150 ms': THROTTLED,
};
async function phoneVisit(browser, server, root, network) {
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const cdp = await tab.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', network);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 6 });
  await tab.evaluateOnNewDocument(liveWatch);
  await tab.evaluateOnNewDocument(`(() => {
    const look = () => {
      const page = document.querySelector('[data-page="Form2"]:not([data-control])');
      if (page && page.checkVisibility()) window.tapAnswered = performance.now(); else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  })()`);
  const loaded = tab.goto(`${server.base}/${root}/`, { waitUntil: 'load', timeout: 300000 });
  loaded.catch(() => {});
  // "Příklady k procvičení" on the drawing (an earlier build drew it
  // without names, as the second button of the page).
  const target = '[data-page="Form1"][data-control="Button2"], [data-stand-in="Form1"] button:nth-of-type(2)';
  await tab.waitForFunction((target) => performance.getEntriesByName('first-contentful-paint').length &&
    !!document.querySelector(target), { timeout: 300000, polling: 20 }, target);
  // Where it is now, in one look (an earlier build's program may replace
  // the drawing meanwhile, at the same place).
  const box = await tab.evaluate((target) => {
    const r = [...document.querySelectorAll(target)].map((e) => e.getBoundingClientRect()).find((r) => r.width > 0);
    return r && { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  }, target);
  if (!box) throw new Error(`${root}: "Příklady k procvičení" is not on the screen at the first paint`);
  await tab.touchscreen.tap(box.x, box.y);
  await loaded;
  const live = await (await tab.waitForFunction(() => window.mainPageLive, { timeout: 300000, polling: 100 })).jsonValue();
  // A tap the page lost is never answered: it has five seconds after the
  // program is live.
  const answered = await tab.waitForFunction(() => window.tapAnswered, { timeout: 5000, polling: 100 })
    .then((h) => h.jsonValue(), () => Infinity);
  const ms = await tab.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
  await context.close();
  return { ms, live, answered };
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

    // A browser started for each visit, the file from the disk.
    const files = { program: path.join(build, 'opravitelnost.html'), ...(earlier ? { earlier: path.join(earlier, 'opravitelnost.html') } : {}),
      static: path.join(work, 'static', 'index.html') };
    const first = Object.fromEntries(names.map((name) => [name, []]));
    for (let round = 0; round < runs; round++) {
      const order = round % 2 ? [...names].reverse() : names;
      for (const root of order) first[root].push(await firstVisit(files[root]));
    }
    // The slow phone, the program alone (and the earlier build): the static
    // page answers no tap.
    const phoneRuns = Number(process.env.PHONE_RUNS || 5);
    const phones = {};
    for (const [profile, network] of Object.entries(PHONES)) {
      phones[profile] = Object.fromEntries(names.filter((n) => n !== 'static').map((name) => [name, []]));
      for (let round = 0; round < phoneRuns; round++) {
        const order = Object.keys(phones[profile]);
        for (const root of round % 2 ? [...order].reverse() : order) phones[profile][root].push(await phoneVisit(browser, server, root, network));
      }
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
    const firstMs = Object.fromEntries(pages.map((p) => [p, median(first[p])]));
    row('first contentful paint, first visit (file://)', pages.map((p) => `${firstMs[p].toFixed(0)} ms`),
      pages.filter((p) => p !== 'static').map((p) => (firstMs[p] / firstMs.static).toFixed(2)).join('; '));
    console.log('');
    console.log(`  slow phone (CPU 6x slower), ${phoneRuns} runs each: first paint / live / a tap at the first paint answered, medians`);
    for (const [profile, seen] of Object.entries(phones))
      for (const [root, list] of Object.entries(seen))
        console.log(`    ${profile}, ${heads[root]}: ${median(list.map((r) => r.ms)).toFixed(0)} / ${median(list.map((r) => r.live)).toFixed(0)} / ` +
          `${median(list.map((r) => r.answered)).toFixed(0)} ms (answered: ${list.map((r) => Math.round(r.answered)).join(' ')})`);
    console.log('');
    for (const p of pages) console.log(`  runs, ${heads[p]}: loopback ${loopback[p].all.join(' ')}; throttled ${throttled[p].all.join(' ')}; first visit ${first[p].map(Math.round).join(' ')}`);
    const verdict = (ok) => (ok ? 'within' : 'ABOVE');
    console.log('');
    console.log(`  goals: download of the page <= 250 KB: ${verdict(loopback.program.bytes <= GOAL_BYTES)}; ` +
      `first paint <= ${GOAL_RATIO} x static: ${verdict(ratio <= GOAL_RATIO)}, on a first visit ${verdict(firstMs.program / firstMs.static <= GOAL_RATIO)}; ` +
      `throttled first paint <= 2 s: ${verdict(throttled.program.ms <= GOAL_THROTTLED_MS)}`);
    console.log(`  load at the end: ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  } finally {
    await browser.close();
    await server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(`web_bench.js: ${error.stack}`);
  process.exit(1);
});
