'use strict';
// A solved exercise printed with the print dialog's defaults (no
// backgrounds, the page size the page asks for), in one browser
// (BROWSER=chromium or firefox): the PDF, rendered to pixels by poppler's
// pdftoppm (PDFTOPPM), is one sheet, white, with the page's text and
// results on it, every text dark, every formula dark on white; nowhere the
// teal page, the teal of a picture, nor a pale designed ink (white, yellow,
// lime) that would not show on paper.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const PDFTOPPM = process.env.PDFTOPPM || 'pdftoppm';
// Its neighbour reads the text back.
const PDFTOTEXT = process.env.PDFTOPPM ? path.join(path.dirname(PDFTOPPM), 'pdftotext') : 'pdftotext';
const url = lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html'));
const folder = path.join(lib.settings.out, `${BROWSER}-print`);
// The rendering's resolution: one pixel per CSS pixel.
const DPI = 96;

// What the rendered sheet holds, counted in the page: pixels of the teal
// page or pictures, of a pale ink, dark ones, and the dark ones in each
// of the boxes given (CSS px from the sheet's content origin, found as the
// top-left of the dark pixels, where the page's heading starts).
function sheetCounts(tab, png) {
  return tab.evaluate(async (png) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    let teal = 0, pale = 0, dark = 0;
    for (let i = 0; i < data.length; i += 4) {
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      if (Math.abs(r - 0) < 40 && Math.abs(g - 128) < 40 && Math.abs(b - 128) < 40) teal++;
      // Yellow and lime: strong green with little blue; white-on-white
      // text cannot be told from the sheet, and is caught by the dark
      // count of its box below.
      if (g > 180 && b < 120) pale++;
      if (0.2126 * r + 0.7152 * g + 0.0722 * b < 100) dark++;
    }
    return { width: image.width, height: image.height, teal, pale, dark };
  }, png);
}

describe(`${BROWSER}, a solved exercise printed`, () => {
  let browser, tab;
  before(async () => {
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    browser = await lib.launch(BROWSER, 'cs');
    tab = await lib.newTab(browser);
  });
  after(async () => browser?.close());

  for (const n of [0, 1, 2]) {
    const { page, results } = lib.EXERCISES[n];
    it(`prints exercise ${n + 1} solved, readable on white`, async () => {
      await lib.reach(tab, url, page, 'solved');
      const pdf = path.join(folder, `${page}-solved.pdf`);
      // The dialog's defaults: no backgrounds; the sheet across, as the page
      // asks (firefox's print over WebDriver BiDi takes the page's own size
      // as a sheet of a few inches, so it is given A4 across).
      const sheet = BROWSER === 'firefox' ? { format: 'A4', landscape: true } : { preferCSSPageSize: true };
      fs.writeFileSync(pdf, await tab.pdf({ printBackground: false, ...sheet }));
      const prefix = path.join(folder, `${page}-solved`);
      execFileSync(PDFTOPPM, ['-r', String(DPI), '-png', pdf, prefix], { timeout: 60000 });
      const sheets = fs.readdirSync(folder).filter((f) => f.startsWith(`${page}-solved`) && f.endsWith('.png')).sort();
      assert.equal(sheets.length, 1, `${page}: the print takes ${sheets.length} sheets`);
      const text = execFileSync(PDFTOTEXT, ['-layout', pdf, '-'], { encoding: 'utf8', timeout: 60000 });
      for (const label of Object.keys(results))
        assert.ok(text.includes(results[label][0]), `${page}: the result ${JSON.stringify(results[label][0])} is not in the printed text:\n${text}`);
      assert.ok(text.includes('SPRÁVNĚ') && text.includes('Výsledky'), `${page}: the verdicts or the results' heading are not printed:\n${text}`);
      const counts = await sheetCounts(tab, fs.readFileSync(path.join(folder, sheets[0])).toString('base64'));
      assert.equal(counts.width > counts.height, true, `${page}: the sheet is ${counts.width} x ${counts.height}, not across`);
      assert.deepEqual({ teal: counts.teal, pale: counts.pale }, { teal: 0, pale: 0 }, `${page}: teal or pale pixels on the printed sheet`);
      assert.ok(counts.dark > 5000, `${page}: only ${counts.dark} dark pixels on the sheet`);
    });
  }

  // Print emulated on the screen (where the browser can), the places known:
  // every shown label and task box has dark text, every formula frame a
  // dark formula on white.
  if (BROWSER === 'chromium') {
    it('draws every text dark and every formula dark on white under print', async () => {
      const problems = [];
      for (const { page } of lib.EXERCISES) {
        await lib.reach(tab, url, page, 'solved');
        await tab.emulateMediaType('print');
        await tab.evaluate(() => Promise.all([...document.querySelectorAll('img[data-control]')].filter((i) => i.checkVisibility()).map((i) => i.decode())));
        const shot = await tab.screenshot({ encoding: 'base64' });
        fs.writeFileSync(path.join(folder, `${page}-print-emulated.png`), Buffer.from(shot, 'base64'));
        const origin = await lib.pageOrigin(tab, page);
        const solved = lib.pageState(page, 'solved', ',');
        const boxes = lib.pageTable(page).rows.filter((r) => ['label', 'memo', 'image'].includes(r.kind) && solved.controls[r.name].visible)
          .map((r) => ({ name: r.name, kind: r.kind, x: origin.x + r.left, y: origin.y + r.top, width: r.width, height: r.height }));
        const seen = await tab.evaluate(async (shot, boxes) => {
          const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${shot}`)).blob());
          const canvas = new OffscreenCanvas(image.width, image.height);
          const context = canvas.getContext('2d');
          context.drawImage(image, 0, 0);
          return boxes.map((b) => {
            const { data } = context.getImageData(Math.round(b.x), Math.round(b.y), b.width, b.height);
            let dark = 0, white = 0;
            for (let i = 0; i < data.length; i += 4) {
              const l = 0.2126 * data[i] + 0.7152 * data[i + 1] + 0.0722 * data[i + 2];
              if (l < 100) dark++;
              if (l > 230) white++;
            }
            return { ...b, dark, white, all: data.length / 4 };
          });
        }, shot, boxes);
        for (const b of seen) {
          if (!b.dark) problems.push(`${page}.${b.name}: no dark pixel`);
          if (b.kind === 'image' && b.white < b.all / 2) problems.push(`${page}.${b.name}: the formula is not on white (${b.white} of ${b.all} white)`);
        }
        await tab.emulateMediaType(null);
      }
      lib.assertNone(problems, 'under print');
    });
  }
});
