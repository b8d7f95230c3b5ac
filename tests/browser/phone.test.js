'use strict';
// The one file on a phone and a tablet, in chromium's device emulation
// (touch, the screen's density, the page's viewport honoured), Czech:
// every page wholly in view when it is first drawn, portrait and
// landscape; exercise 1 solved by taps at the designed places; a tap into
// a task box gives a real text area the focus.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const lib = require('./lib.js');
const { tapAt, readPage, pageState, EXERCISES } = lib;

const url = lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html'));

const DEVICES = [
  { name: 'phone', width: 390, height: 844, deviceScaleFactor: 3 },
  { name: 'tablet', width: 820, height: 1180, deviceScaleFactor: 2 },
];
const ORIENTATIONS = [
  { name: 'portrait', turn: (d) => ({ width: d.width, height: d.height, isLandscape: false }) },
  { name: 'landscape', turn: (d) => ({ width: d.height, height: d.width, isLandscape: true }) },
];

// How far the page and its shown controls reach out of the visual
// viewport, in CSS px (none when wholly in view).
async function outOfView(tab, page) {
  return tab.evaluate((page) => {
    const v = visualViewport;
    const view = { left: v.pageLeft, top: v.pageTop, right: v.pageLeft + v.width, bottom: v.pageTop + v.height };
    const parts = [document.querySelector(`[data-page="${page}"]:not([data-control])`),
      ...document.querySelectorAll(`[data-page="${page}"][data-control]`)]
      .filter((e) => e.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }));
    const out = [];
    for (const e of parts) {
      const r = e.getBoundingClientRect();
      const left = r.left + scrollX, top = r.top + scrollY;
      const beyond = Math.max(view.left - left, view.top - top, left + r.width - view.right, top + r.height - view.bottom);
      if (beyond > 0.5) out.push(`${e.dataset.control ?? page} by ${beyond.toFixed(1)} px`);
    }
    return { out, view: `${v.width.toFixed(0)} x ${v.height.toFixed(0)} at scale ${v.scale.toFixed(3)}` };
  }, page);
}

for (const device of DEVICES) {
  for (const orientation of ORIENTATIONS) {
    describe(`chromium, ${device.name} ${orientation.name} (${device.width} x ${device.height}, density ${device.deviceScaleFactor})`, () => {
      let browser, tab, shot;
      before(async () => {
        browser = await lib.launch('chromium', 'cs');
        tab = await browser.newPage();
        await tab.setViewport({ ...orientation.turn(device), deviceScaleFactor: device.deviceScaleFactor, isMobile: true, hasTouch: true });
        shot = lib.screenshots(`chromium-${device.name}-${orientation.name}`);
      });
      after(async () => browser?.close());

      it('shows every page wholly at its first drawing', async () => {
        await lib.openProgram(tab, url);
        const problems = [];
        const look = async (page) => {
          await shot(tab, page);
          const { out, view } = await outOfView(tab, page);
          if (out.length) problems.push(`${page} (view ${view}): ${out.join(', ')}`);
        };
        await look('Form1');
        await tapAt(tab, 'Form1', 'Button2');
        await lib.assertOnlyPage(tab, 'Form2', 'a tap on "Příklady k procvičení"');
        await look('Form2');
        for (let n = 0; n < 3; n++) {
          await tapAt(tab, 'Form2', EXERCISES[n].radio);
          await tapAt(tab, 'Form2', 'Button2');
          await lib.assertOnlyPage(tab, EXERCISES[n].page, `a tap on "Řešení příkladu" with ${EXERCISES[n].radio}`);
          await look(EXERCISES[n].page);
          await tapAt(tab, EXERCISES[n].page, 'Button2');
        }
        lib.assertNone(problems, 'pages not wholly in view');
      });

      if (device.name === 'phone' && orientation.name === 'portrait') {
        it('solves exercise 1 by taps', async () => {
          await lib.openProgram(tab, url);
          for (const [page, control] of lib.wayToExercise(0)) await tapAt(tab, page, control);
          for (const box of lib.correctBoxes('Form3')) await tapAt(tab, 'Form3', box);
          await tapAt(tab, 'Form3', 'Button3');
          await shot(tab, 'Form3-solved-by-taps');
          const seen = await readPage(tab, 'Form3');
          for (const [label, [comma]] of Object.entries(EXERCISES[0].results))
            assert.equal(seen.controls[label]?.visible && seen.controls[label].caption, comma, `Form3.${label} after taps`);
          lib.assertLikeState(seen, pageState('Form3', 'solved', ','), 'Form3 solved by taps');
        });

        it('focuses a real text area at a tap into a task box', async () => {
          await lib.openProgram(tab, url);
          await tapAt(tab, 'Form1', 'Button2');
          await tapAt(tab, 'Form2', 'Memo2');
          const active = await tab.evaluate(() => ({ tag: document.activeElement.tagName, control: document.activeElement.dataset.control, readOnly: document.activeElement.readOnly }));
          assert.deepEqual(active, { tag: 'TEXTAREA', control: 'Memo2', readOnly: false }, 'the focus after a tap into Memo2');
        });
      }
    });
  }
}
