'use strict';
// What the browser runs share: the browsers, the pages' tables (from
// page-tables, the pages' one source), where each control is in the page,
// clicks and taps at the designed places, screenshots.
//
// The web version marks every page's element with data-page="Form3" and
// every control's element with data-page and data-control="CheckBox19";
// a control's designed left and top are from the top-left corner of its
// page element's padding box.
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const settings = {
  web: process.env.WEB_BUILD,        // the web build's folder (build-web)
  tables: process.env.PAGE_TABLES,   // page_tables.json
  out: process.env.BROWSER_RUN_OUT,  // where the screenshots go
};
for (const [name, variable] of [['web', 'WEB_BUILD'], ['tables', 'PAGE_TABLES'], ['out', 'BROWSER_RUN_OUT']])
  if (!settings[name]) throw new Error(`${variable} is not set`);

const tables = JSON.parse(fs.readFileSync(settings.tables, 'utf8')).pages;
const PAGES = tables.map((p) => p.page);

function pageTable(page) {
  const found = tables.find((p) => p.page === page);
  assert.ok(found, `page ${page} is not in ${settings.tables}`);
  return found;
}
function row(page, control) {
  const found = pageTable(page).rows.find((r) => r.name === control);
  assert.ok(found, `control ${control} is not in the table of ${page}`);
  return found;
}
// One of the states page-tables drove the page into: "fresh", "marked",
// "solved" (with the decimal separator it was solved under).
function pageState(page, name, separator = null) {
  const found = pageTable(page).states.find((s) => s.state === name && s.separator === separator);
  assert.ok(found, `page ${page} has no state ${name} ${separator ?? ''} in the tables`);
  return found;
}
// The rows of a page that take part in its tab order, in that order.
function tabOrder(page) {
  return pageTable(page).rows.filter((r) => r.tabOrder !== null).sort((a, b) => a.tabOrder - b.tabOrder);
}

function onPath(name) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch {}
  }
  return null;
}

// Debian's browsers, or the ones named by CHROMIUM and FIREFOX. A missing
// browser fails the run: it must not pass by running nothing.
const BROWSERS = {
  chromium: () => process.env.CHROMIUM || onPath('chromium'),
  firefox: () => process.env.FIREFOX || onPath('firefox-esr'),
};
const asRoot = process.getuid?.() === 0;

// A command the browser has not answered within this long has hung: the
// run fails then, rather than waiting for CTest's own limit.
const PROTOCOL_TIMEOUT_MS = 60000;

// `language` is the browser's one language ("cs", "en-US"); `density` the
// screen's device pixels per CSS pixel (chromium's is set per tab, by
// newTab).
async function launch(browser, language, { density = 1 } = {}) {
  const executablePath = BROWSERS[browser]();
  assert.ok(executablePath, `${browser} is not installed (Debian: ${browser === 'chromium' ? 'chromium' : 'firefox-esr'})`);
  if (browser === 'chromium') {
    return puppeteer.launch({
      browser: 'chrome',
      executablePath,
      headless: true,
      protocolTimeout: PROTOCOL_TIMEOUT_MS,
      // A fresh profile that calls nowhere; the sandbox is off only where
      // chromium refuses to start without it being off (as root).
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--mute-audio', `--lang=${language}`, `--accept-lang=${language}`,
        ...(asRoot ? ['--no-sandbox'] : [])],
    });
  }
  // The window's own size, not an emulated viewport: Debian 12's
  // firefox-esr 140 lacks the orientation override puppeteer-core sends
  // with a viewport.
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath,
    headless: true,
    protocolTimeout: PROTOCOL_TIMEOUT_MS,
    defaultViewport: null,
    args: [`--width=${WINDOW.width}`, `--height=${WINDOW.height}`],
    extraPrefsFirefox: { 'intl.accept_languages': language, 'intl.locale.requested': language,
      ...(density === 1 ? {} : { 'layout.css.devPixelsPerPx': String(density) }) },
  });
}

// A tab of a desktop browser window, large enough for every page.
const WINDOW = { width: 1280, height: 800 };
async function newTab(browser, density = 1) {
  const tab = await browser.newPage();
  if (browser.protocol !== 'webDriverBiDi') await tab.setViewport({ ...WINDOW, deviceScaleFactor: density });
  return tab;
}

function fileUrl(file) {
  return 'file://' + path.resolve(file).split(path.sep).map(encodeURIComponent).join('/');
}

const selector = (page, control) =>
  control ? `[data-page="${page}"][data-control="${control}"]` : `[data-page="${page}"]:not([data-control])`;

async function element(tab, page, control) {
  const handle = await tab.$(selector(page, control));
  assert.ok(handle, `no element for ${control ? `${page}.${control}` : page} in the document (${selector(page, control)})`);
  return handle;
}

// The pages the student sees now, by name.
async function visiblePages(tab) {
  return tab.evaluate((names) => names.filter((name) => {
    const page = document.querySelector(`[data-page="${name}"]:not([data-control])`);
    return page && page.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
  }), PAGES);
}

async function assertOnlyPage(tab, page, why) {
  assert.deepEqual(await visiblePages(tab), [page], `${why}: expected only ${page} to be visible`);
}

// What the student sees of every control of a page: shown or not, its text
// (a label's caption), checked or not, and the page's focused control.
async function readPage(tab, page) {
  return tab.evaluate((page) => {
    const controls = {};
    for (const element of document.querySelectorAll(`[data-page="${page}"][data-control]`)) {
      const name = element.dataset.control;
      const entry = { visible: element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) };
      if (element.matches('input')) entry.checked = element.checked;
      else if (!element.matches('textarea, button, img')) entry.caption = element.textContent;
      controls[name] = entry;
    }
    const active = document.activeElement;
    return { controls, focused: active?.dataset?.page === page ? active.dataset.control : null };
  }, page);
}

// Fails with every line of `problems` (none expected), in full.
function assertNone(problems, what) {
  if (problems.length) assert.fail(`${what}:\n  ${problems.join('\n  ')}`);
}

// The page is as the desktop page is in `expected` (a state of the tables):
// the same controls shown and hidden, the same captions, the same boxes
// ticked.
function assertLikeState(seen, expected, why) {
  const differences = [];
  for (const [name, want] of Object.entries(expected.controls)) {
    const got = seen.controls[name];
    if (!got) {
      differences.push(`${name}: no element`);
      continue;
    }
    if (got.visible !== want.visible) differences.push(`${name}: ${got.visible ? 'shown' : 'hidden'}, expected ${want.visible ? 'shown' : 'hidden'}`);
    if (want.visible && 'caption' in want && got.caption !== want.caption)
      differences.push(`${name}: reads ${JSON.stringify(got.caption)}, expected ${JSON.stringify(want.caption)}`);
    if ('checked' in want && got.checked !== want.checked) differences.push(`${name}: ${got.checked ? 'ticked' : 'not ticked'}, expected ${want.checked ? 'ticked' : 'not ticked'}`);
  }
  assertNone(differences, `${why}: the page differs from the desktop's (${expected.state})`);
}

// The top-left corner of a page's control area in the viewport, in CSS px.
async function pageOrigin(tab, page) {
  const handle = await element(tab, page);
  return handle.evaluate((p) => {
    const r = p.getBoundingClientRect();
    return { x: r.left + p.clientLeft - p.scrollLeft, y: r.top + p.clientTop - p.scrollTop };
  });
}

// The designed centre of a control, in the viewport.
async function designedCentre(tab, page, control) {
  const origin = await pageOrigin(tab, page);
  const r = row(page, control);
  return { x: origin.x + r.left + r.width / 2, y: origin.y + r.top + r.height / 2 };
}

// A click where the page's table puts the control, not on the element:
// what lies there (and takes the click) is the browser's own business.
async function clickAt(tab, page, control) {
  const { x, y } = await designedCentre(tab, page, control);
  await tab.mouse.click(x, y);
}

// A tap at the designed place (touch points, like clicks, in the layout
// viewport's CSS px, however the page is zoomed).
async function tapAt(tab, page, control) {
  const { x, y } = await designedCentre(tab, page, control);
  await tab.touchscreen.tap(x, y);
}

// The selection page's radio button and "Řešení příkladu" for exercise
// `n` (1 to 3), from the main page.
const EXERCISES = [
  { page: 'Form3', radio: 'RadioButton1', results: { Label31: ['0,0502 [1/hodina]', '0.0502 [1/hodina]'], Label33: ['19,9340 [hodin]', '19.9340 [hodin]'] } },
  { page: 'Form4', radio: 'RadioButton2', results: { Label31: ['>= 1287,5503 [hodin]', '>= 1287.5503 [hodin]'] } },
  { page: 'Form5', radio: 'RadioButton3', results: { Label31: ['0,000494 [1/h]', '0.000494 [1/h]'] } },
];

// The clicks from a fresh program to the fresh page of exercise `n`.
const wayToExercise = (n) => [['Form1', 'Button2'], ['Form2', EXERCISES[n].radio], ['Form2', 'Button2']];

async function clicks(tab, way) {
  for (const [page, control] of way) await clickAt(tab, page, control);
}

// The boxes ticked when the page is solved, from the tables.
function correctBoxes(page) {
  const solved = pageState(page, 'solved', ',');
  return Object.entries(solved.controls).filter(([, c]) => c.checked).map(([name]) => name);
}

async function solve(tab, n) {
  for (const box of correctBoxes(EXERCISES[n].page)) await clickAt(tab, EXERCISES[n].page, box);
  await clickAt(tab, EXERCISES[n].page, 'Button3');
}

// The controls a Tab walk of a page's fresh state meets, as page.control:
// its table's tab order, hidden controls left out, the radio group one stop
// (its first button while none is checked).
function tabWalk(page) {
  const fresh = pageState(page, 'fresh');
  let radioSeen = false;
  return tabOrder(page).filter((r) => {
    if (!fresh.controls[r.name].visible) return false;
    if (r.kind !== 'radio') return true;
    if (radioSeen) return false;
    return (radioSeen = true);
  }).map((r) => `${page}.${r.name}`);
}

// A fresh program brought to one of the states of the tables.
async function reach(tab, url, page, state) {
  await openProgram(tab, url);
  if (page === 'Form1') return;
  const n = EXERCISES.findIndex((e) => e.page === page);
  await clicks(tab, n < 0 ? [['Form1', 'Button2']] : wayToExercise(n));
  if (state === 'marked') await clickAt(tab, page, 'Button3');
  if (state === 'solved') await solve(tab, n);
}

// Every state the tables hold, as [page, state, separator].
const STATES = tables.flatMap((p) => p.states.map((s) => [p.page, s.state, s.separator]));

// Opens the program and waits for its main page: the program's own, not
// the drawing of it that the file shows until the program has taken it
// over (marked data-drawn). The page shows when the one file has loaded,
// so the deadline is that of a loaded machine.
const START_DEADLINE_MS = 20000;
async function openProgram(tab, url) {
  try {
    await tab.goto(url, { waitUntil: 'load', timeout: START_DEADLINE_MS });
  } catch (error) {
    throw new Error(`opening ${url}: ${error.message}`);
  }
  await waitForOnlyPage(tab, 'Form1', 'the program started');
  try {
    await tab.waitForFunction(() => !document.querySelector('[data-drawn]'), { timeout: START_DEADLINE_MS, polling: 50 });
  } catch (error) {
    throw new Error(`the program did not take its drawn main page over within ${START_DEADLINE_MS} ms (${error.message})`);
  }
}

async function waitForOnlyPage(tab, page, why) {
  try {
    await tab.waitForFunction((page, names) => names.every((name) => {
      const element = document.querySelector(`[data-page="${name}"]:not([data-control])`);
      const shown = !!element && element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
      return shown === (name === page);
    }), { timeout: START_DEADLINE_MS, polling: 50 }, page, PAGES);
  } catch (error) {
    throw new Error(`${why}: expected only ${page} to be visible within ${START_DEADLINE_MS} ms, seen ${JSON.stringify(await visiblePages(tab).catch(() => '?'))} (${error.message})`);
  }
}

// Which picture each shown picture frame of `page` shows once decoded,
// told by the address it was taken from: the data of one of the files of
// pictures/, at any of its densities (the browsers may take a denser file
// than the screen's where all are at hand); and which one it should show.
const PICTURE_FILES = (() => {
  const folder = path.join(__dirname, '../../pictures');
  const files = new Map();
  for (const file of fs.readdirSync(folder).filter((f) => f.endsWith('.png'))) {
    const url = `data:image/png;base64,${fs.readFileSync(path.join(folder, file)).toString('base64')}`;
    files.set(crypto.createHash('sha256').update(url).digest('hex'), file.replace(/(@\dx)?\.png$/, ''));
  }
  return files;
})();
async function picturesShown(tab, page) {
  const seen = await tab.evaluate(async (page) => {
    const seen = {};
    for (const img of document.querySelectorAll(`img[data-page="${page}"][data-control]`)) {
      if (!img.checkVisibility()) continue;
      try {
        await img.decode();
        seen[img.dataset.control] = img.currentSrc;
      } catch (error) {
        seen[img.dataset.control] = `not decoded (${img.currentSrc ? 'from an address' : 'no address'})`;
      }
    }
    return seen;
  }, page);
  return Object.fromEntries(Object.entries(seen).map(([name, url]) =>
    [name, url.startsWith('data:') ? PICTURE_FILES.get(crypto.createHash('sha256').update(url).digest('hex')) || 'no picture of pictures/' : url]));
}
function picturesDesigned(page) {
  const fresh = pageState(page, 'fresh');
  return Object.fromEntries(pageTable(page).rows.filter((r) => r.kind === 'image' && fresh.controls[r.name].visible)
    .map((r) => [r.name, r.text]));
}

// Screenshots of each step, numbered in the order taken.
function screenshots(folder) {
  const dir = path.join(settings.out, folder);
  fs.rmSync(dir, { recursive: true, force: true });
  fs.mkdirSync(dir, { recursive: true });
  let n = 0;
  return (tab, name) => tab.screenshot({ path: path.join(dir, `${String(++n).padStart(2, '0')}-${name}.png`) });
}

async function focused(tab) {
  return tab.evaluate(() => {
    const e = document.activeElement;
    return e?.dataset?.control ? `${e.dataset.page}.${e.dataset.control}` : e ? e.tagName.toLowerCase() : null;
  });
}

module.exports = {
  settings, tables, PAGES, assertNone, newTab, pageTable, row, pageState, tabOrder, launch, fileUrl, selector, element, visiblePages,
  assertOnlyPage, readPage, assertLikeState, pageOrigin, designedCentre, clickAt, tapAt, EXERCISES, correctBoxes,
  wayToExercise, clicks, solve, reach, STATES, openProgram, waitForOnlyPage, screenshots, focused, START_DEADLINE_MS,
  picturesShown, picturesDesigned, tabWalk,
};
