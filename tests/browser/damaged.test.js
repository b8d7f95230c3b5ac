'use strict';
// A damaged copy of the one file, opened from the disk in one browser
// (BROWSER=chromium or firefox): cut short at every 5 % of its bytes, as a
// download or a copy broken off leaves it, or with one character changed
// in each of its parts. Each says that the file is damaged and should be
// downloaded again, in place of the pages, and the program never starts:
// never an empty page, a drawing that does not answer, or pages that look
// alive and do nothing.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const page = fs.readFileSync(path.join(lib.settings.web, 'opravitelnost.html'));
const text = page.toString('utf8');
const MESSAGE = 'Program se nepodařilo spustit: tento soubor je poškozený. Stáhněte jej prosím znovu.';
const folder = path.join(lib.settings.out, `${BROWSER}-damaged`);

// One character changed inside a part of the page: the first letter or
// digit `offset` characters after the text `at` (where it first occurs)
// becomes another, so that only the content changes, not the page's
// structure.
const CHANGES = [
  ['the program\'s WebAssembly', '<script type="text/plain" id="program-binary" data-part>', 4000],
  ['the program\'s script', 'var Module=', 20000],
  ['the toolkit\'s own script', 'var pageAssets = ', 3000],
  ['the pictures', '<script type="application/json" id="pictures" data-part>', 30000],
  ['the drawing\'s text', 'data-control="Button2"', 0],
  ['the drawing\'s picture', 'data-picture="LogoStrip"', 900],
  ['the styles', '<style data-part>', 2000],
  ['the page\'s own decoder', '<script type="text/plain" id="inflate" data-part>', 500],
  ['the messages', '<template id="end" data-part>', 20],
  ['the start\'s own script', '<script id="guard"', 400],
  ['the last script', 'which could not hold its own digest', 0],
  ['the notices', 'Permission is hereby granted', 0],
];
function changed([what, at, offset]) {
  let i = text.indexOf(at);
  assert.ok(i >= 0, `${what}: ${JSON.stringify(at)} is not in the page`);
  i += at.length + offset;
  while (i < text.length && !/[A-Za-z0-9]/.test(text[i])) i++;
  const old = text[i];
  const replacement = old === 'A' ? 'B' : /[0-9]/.test(old) ? String((Number(old) + 1) % 10) : 'A';
  return Buffer.from(text.slice(0, i) + replacement + text.slice(i + 1), 'utf8');
}

const CUTS = Array.from({ length: 19 }, (_, i) => 5 * (i + 1));

describe(`${BROWSER}, a damaged copy of the file`, () => {
  let browser;
  before(async () => {
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    browser = await lib.launch(BROWSER, 'cs');
  });
  after(async () => browser?.close());

  // Opens the copy and waits for the message; then the program must not
  // have started, nor any page be shown.
  async function assertSaysDamaged(name, bytes) {
    const file = path.join(folder, `${name}.html`);
    fs.writeFileSync(file, bytes);
    const tab = await lib.newTab(browser);
    try {
      await tab.goto(lib.fileUrl(file), { waitUntil: 'load', timeout: lib.START_DEADLINE_MS });
      try {
        await tab.waitForFunction((message) => (document.querySelector('main')?.innerText ?? '').trim() === message,
          { timeout: lib.START_DEADLINE_MS, polling: 50 }, MESSAGE);
      } catch (error) {
        const seen = await tab.evaluate(() => (document.querySelector('main')?.innerText ?? document.body?.innerText ?? '').slice(0, 160));
        await tab.screenshot({ path: path.join(folder, `${name}.png`) });
        assert.fail(`${name}: no message that the file is damaged; the page reads ${JSON.stringify(seen)}`);
      }
      const after = await tab.evaluate(() => ({ pages: document.querySelectorAll('[data-page]').length, program: typeof Module }));
      assert.deepEqual(after, { pages: 0, program: 'undefined' }, `${name}: pages or the program beside the message`);
    } finally {
      await tab.close();
    }
  }

  it('says so when cut short at any 5 % of its bytes', async () => {
    for (const percent of CUTS)
      await assertSaysDamaged(`cut-at-${percent}-percent`, page.subarray(0, Math.floor(page.length * percent / 100)));
  });

  it('says so when one character is changed, in any of its parts', async () => {
    for (const change of CHANGES) await assertSaysDamaged(`changed-${change[0].replace(/\W+/g, '-')}`, changed(change));
  });

  it('starts as usual when whole', async () => {
    const tab = await lib.newTab(browser);
    await lib.openProgram(tab, lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html')));
    assert.equal(await tab.evaluate(() => document.querySelector('main').innerText.includes('poškozený')), false);
    await tab.close();
  });
});
