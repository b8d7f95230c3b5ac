'use strict';
// The web pages' rules that need no document (toolkit/web/layout.js), in
// node: tables of cases, each with what it guards against.
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const layout = require(path.join(__dirname, '../../toolkit/web/layout.js'));

// DejaVu Sans Condensed's own measures, per em.
const FACE = { ascent: 1901 / 2048, descent: 483 / 2048, averageWidth: 934 / 2048 };

describe('the decimal separator of the browser language', () => {
  const cases = [
    ['cs', ','],
    ['cs-CZ', ','],
    ['en-US', '.'],
    ['en-GB', '.'],
    ['de', ','],
    ['de-CH', '.'],  // the region decides, not only the language
    ['no', ','],     // an alias the browser resolves to another tag
    ['EN-us', '.'],  // tags in any case
    ['x-klingon', '.'],  // not a language tag: a full stop, no exception
    ['', '.'],
    [undefined, '.'],
  ];
  for (const [language, separator] of cases)
    it(`${JSON.stringify(language)} gives ${JSON.stringify(separator)}`, () =>
      assert.equal(layout.decimalSeparator(language), separator));

  // Where the browser's own language has a comma, a language it does not
  // know must not take that comma.
  it('an unknown language gives a full stop, whatever the browser is set to', () => {
    const script = `process.stdout.write(require(${JSON.stringify(path.join(__dirname, '../../toolkit/web/layout.js'))})` +
      `.decimalSeparator('zz') + new Intl.NumberFormat().resolvedOptions().locale)`;
    const seen = execFileSync(process.execPath, ['-e', script], { env: { ...process.env, LC_ALL: 'cs_CZ.UTF-8' } }).toString();
    assert.equal(seen, '.cs-CZ');
  });
});

describe('letters set closer to fit', () => {
  // A text 100 px wide of 50 characters: each twentieth of a pixel of
  // spacing takes 2.5 px off.
  const text = (spacing) => 100 + 50 * spacing;
  const cases = [
    ['fits as it is', 100, 0],
    ['one step is enough', 99, -0.05],
    ['just within a step', 97.5, -0.05],
    ['the largest step, half a pixel', 75, -0.5],
    ['beyond half a pixel it stays as it is', 74.9, 0],
  ];
  for (const [why, width, spacing] of cases)
    it(`${why}: width ${width} gives ${spacing}`, () => assert.equal(layout.closerToFit(text, width), spacing));
});

describe('the width of a line with tabs', () => {
  const measure = (text) => 7 * [...text].length;  // 7 px a character
  const cases = [
    ['no tab', 'Číslo:', 0, 42],
    ['a tab goes to the next stop', 'Číslo:\tQZ', 0, 56 + 14],
    ['a text on a stop goes on to the next one', 'abcdefgh\tx', 0, 112 + 7],
    ['two tabs', 'a\tb\tc', 0, 112 + 7],
    ['spacing counts every character, not bytes', 'Čí', -0.5, 13],
    ['spacing before the tab can pull the text back before a stop', 'abcdefgh\tx', -0.5, 56 + 6.5],
  ];
  for (const [why, text, spacing, width] of cases)
    it(why, () => assert.equal(layout.lineWidth(text, spacing, measure, 56), width));
});

describe('rows and tab stops in the page face', () => {
  it('a task box row is the ascent and descent rounded up together', () => {
    assert.equal(layout.rowHeight(13, FACE), 16);  // 15.13 px
    assert.equal(layout.rowHeight(11, FACE), 13);  // 12.80 px
  });
  it('a tab stop is eight average widths, each rounded', () => {
    assert.equal(layout.tabStop(15, FACE), 56);  // 6.84 px each
    assert.equal(layout.tabStop(11, FACE), 40);  // 5.02 px each
  });
  const cases = [
    ['a 49 px exercise task box, 13 px face', 47, 16, 2],
    ['a 49 px selection task box, 11 px face', 47, 13, 3],
    ['a 57 px task box', 55, 16, 3],
    ['a box lower than a row still shows one', 5, 16, 1],
  ];
  for (const [why, inside, row, rows] of cases)
    it(`${why}: ${rows} whole rows`, () => assert.equal(layout.wholeRows(inside, 2, row), rows));
});

describe('labels kept in front of the label below them', () => {
  const label = (name, left, top, width, pixels) => ({ name, left, top, width, pixels });
  const cases = [
    // A 15 px "g" is 18 px high and reaches 2 px into the "t" 16 px below.
    ['a descender into the row below', [label('g', 216, 120, 8, 15), label('t', 216, 136, 3, 13)], ['g']],
    ['rows of 11 px labels 16 px apart do not reach', [label('a', 24, 136, 50, 11), label('b', 24, 152, 26, 11)], []],
    ['a label below but beside it', [label('g', 216, 120, 8, 15), label('t', 240, 136, 3, 13)], []],
    ['a label below made first', [label('t', 216, 136, 3, 13), label('g', 216, 120, 8, 15)], ['g']],
    ['a label on the same row', [label('a', 24, 136, 90, 15), label('b', 100, 136, 20, 15)], []],
  ];
  for (const [why, labels, expected] of cases)
    it(why, () => assert.deepEqual(layout.labelsInFront(labels, FACE).map((l) => l.name), expected));
});

describe('the next label on a line', () => {
  const label = (left, top, height = 13) => ({ left, top, height });
  const caption = label(24, 432);
  const cases = [
    ['the one to the right on the same row', [label(240, 432)], 0],
    ['the nearest of two to the right', [label(400, 432), label(240, 432)], 1],
    ['not one to the left', [label(0, 432)], null],
    ['not one on the row below', [label(240, 445)], null],
    ['one a few pixels lower that still overlaps the row', [label(240, 436)], 0],
  ];
  for (const [why, others, expected] of cases)
    it(why, () => assert.equal(layout.nextOnLine(caption, [caption, ...others]), expected === null ? null : others[expected]));
});

describe('scrolling a rectangle into view', () => {
  const view = { left: 0, top: 0, width: 400, height: 300 };
  const cases = [
    ['a rectangle in view leaves the view', view, { left: 10, top: 10, right: 100, bottom: 100 }, { x: 0, y: 0 }],
    ['below the view: as little as shows its bottom', view, { left: 10, top: 280, right: 100, bottom: 350 }, { x: 0, y: 50 }],
    ['larger than the view: its top edge first', view, { left: 10, top: 200, right: 100, bottom: 600 }, { x: 0, y: 200 }],
    ['right of the view: as little as shows its right edge', view, { left: 350, top: 10, right: 450, bottom: 20 }, { x: 50, y: 0 }],
    ['wider than the view: its left edge first', view, { left: 100, top: 10, right: 900, bottom: 20 }, { x: 100, y: 0 }],
    ['above a scrolled view: back to its top', { ...view, top: 200 }, { left: 10, top: 150, right: 100, bottom: 180 }, { x: 0, y: 150 }],
  ];
  for (const [why, from, rect, to] of cases) it(why, () => assert.deepEqual(layout.scrollToShow(from, rect), to));
});

describe('the viewport that shows a page wholly on a phone or tablet', () => {
  const cases = [
    ['phone, portrait: the page width', 929, 496, 844 / 390, 929],
    ['phone, landscape: wider, so that the height fits', 929, 496, 390 / 844, 1074],
    ['tablet, landscape: the page width', 929, 496, 820 / 1180, 929],
  ];
  for (const [why, width, height, aspect, expected] of cases) {
    it(why, () => {
      const layoutWidth = layout.viewportWidth(width, height, aspect);
      assert.equal(layoutWidth, expected);
      assert.ok(height <= layoutWidth * aspect, 'the page is as high as the screen shows at most');
    });
  }
  it('no size known: the page width', () => assert.equal(layout.viewportWidth(929, 496, NaN), 929));
});
