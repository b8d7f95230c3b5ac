'use strict';
// The pictures drawn crisp, in one browser (BROWSER=chromium or firefox), on
// screens of density 1, 2 and 3: every picture frame of every page shows,
// device pixel for device pixel, the file drawn for that density (1x, 2x,
// 3x of pictures/), from its top-left corner and cut by the frame; at
// density 1 a formula or symbol is its two colours, as on the desktop.
// A browser that took another file and scaled it (chromium took the 3x file
// at every density) shows other pixels, and more colours.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const url = lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html'));
const PICTURES = path.join(__dirname, '../../pictures');
const pictureFile = (id, density) =>
  `data:image/png;base64,${fs.readFileSync(path.join(PICTURES, `${id}${density === 1 ? '' : `@${density}x`}.png`)).toString('base64')}`;
// A colour channel may differ this much (the browser's own colour
// handling), no more.
const TOLERANCE = 2;
const WAYS = [['Form1', []], ...[0, 1, 2].map((n) => [lib.EXERCISES[n].page, lib.wayToExercise(n)])];

// The shown frames of a page, in the viewport's CSS px, with what each
// shows of its picture.
async function frames(tab, page) {
  const origin = await lib.pageOrigin(tab, page);
  const fresh = lib.pageState(page, 'fresh');
  return lib.pageTable(page).rows.filter((r) => r.kind === 'image' && fresh.controls[r.name].visible)
    .map((r) => ({ page, name: r.name, picture: r.text, x: origin.x + r.left, y: origin.y + r.top, width: r.width, height: r.height }));
}

// Compares, in the page, each frame of the screenshot with its file: the
// device pixels that differ, and the colours seen in the frame; where the
// design lays another control over a corner of the frame, that corner is
// not the picture's.
function compare(tab, shot, list, density) {
  return tab.evaluate(async (shot, list, density, tolerance) => {
    const pixels = async (address) => {
      const image = await createImageBitmap(await (await fetch(address)).blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const screen = await pixels(`data:image/png;base64,${shot}`);
    const scale = screen.width / window.innerWidth;
    const out = [];
    for (const f of list) {
      const file = await pixels(f.file);
      const width = Math.min(f.width * density, file.width), height = Math.min(f.height * density, file.height);
      const x0 = Math.round(f.x * scale), y0 = Math.round(f.y * scale);
      const frame = document.querySelector(`[data-page="${f.page}"][data-control="${f.name}"]`);
      let differing = 0, shown = 0;
      const colours = new Set();
      for (let y = 0; y < height; y++) for (let x = 0; x < width; x++) {
        if (document.elementFromPoint(f.x + (x + 0.5) / density, f.y + (y + 0.5) / density) !== frame) continue;
        shown++;
        const s = ((y0 + y) * screen.width + x0 + x) * 4, p = (y * file.width + x) * 4;
        colours.add(screen.data.slice(s, s + 3).join(','));
        for (let k = 0; k < 3; k++) if (Math.abs(screen.data[s + k] - file.data[p + k]) > tolerance) { differing++; break; }
      }
      out.push({ name: f.name, picture: f.picture, differing, of: shown, colours: colours.size, scale });
    }
    return out;
  }, shot, list, density, TOLERANCE);
}

for (const density of [1, 2, 3]) {
  describe(`${BROWSER}, the pictures at density ${density}`, () => {
    let browser, tab;
    before(async () => {
      browser = await lib.launch(BROWSER, 'cs', { density });
      tab = await lib.newTab(browser, density);
    });
    after(async () => browser?.close());

    it('draws every frame from the file for the density, crisp', async () => {
      const problems = [];
      const shots = lib.screenshots(`${BROWSER}-pictures-${density}x`);
      for (const [page, way] of WAYS) {
        await lib.openProgram(tab, url);
        await lib.clicks(tab, way);
        await lib.assertOnlyPage(tab, page, `on the way to ${page}`);
        // Every picture decoded before the screen is taken.
        await tab.evaluate(() => Promise.all([...document.querySelectorAll('img[data-control]')].filter((i) => i.checkVisibility())
          .map((i) => i.decode())));
        await shots(tab, page);
        const shot = await tab.screenshot({ encoding: 'base64' });
        const list = (await frames(tab, page)).map((f) => ({ ...f, file: pictureFile(f.picture, density) }));
        for (const r of await compare(tab, shot, list, density)) {
          if (Math.abs(r.scale - density) > 0.01) problems.push(`${page}: the screen has ${r.scale} device pixels per CSS pixel, not ${density}`);
          if (r.differing) problems.push(`${page}.${r.name} (${r.picture}): ${r.differing} of ${r.of} device pixels differ from its ${density}x file`);
          if (density === 1 && r.picture !== 'LogoStrip' && r.colours !== 2) problems.push(`${page}.${r.name} (${r.picture}): ${r.colours} colours, not 2`);
        }
      }
      lib.assertNone(problems, `pictures at density ${density}`);
    });
  });
}
