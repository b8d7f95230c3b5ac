'use strict';
// The rules of the web pages that need no document: number format, letter
// spacing, rows, tab stops, scrolling and the phone's viewport. elements.js
// applies them to the elements; tests/web/layout_test.js runs them in node.
const layout = {
  // The decimal separator of a language tag ("cs" gives ","); a full stop
  // where the browser knows no such language, or none is given.
  // A language the browser does not know falls back to its default one,
  // which tells it apart from a known language or one of its aliases ("no"
  // is "nb"). (Asking for the list of known languages would be plainer, and
  // takes up to a quarter of a second.)
  decimalSeparator(language) {
    if (!language) return '.';
    let format;
    try {
      format = new Intl.NumberFormat(language);
    } catch (e) {  // not a language tag at all
      return '.';
    }
    const resolved = format.resolvedOptions().locale;
    const primary = (tag) => tag.split('-')[0].toLowerCase();
    if (primary(resolved) !== primary(language) && resolved === new Intl.NumberFormat().resolvedOptions().locale)
      return '.';
    const part = format.formatToParts(1.5).find((p) => p.type === 'decimal');
    return part ? part.value : '.';
  },

  // The letter spacing (CSS px, 0 or less) that brings widest(spacing)
  // within width: a twentieth of a pixel closer at a time, at most half a
  // pixel. None (0) where the text fits already, and where even half a
  // pixel is not enough: the text then runs over as it is.
  closerToFit(widest, width) {
    const step = 0.05;
    for (let steps = 0; steps <= 10; ++steps) {
      const spacing = -steps * step;
      if (widest(spacing) <= width) return steps === 0 ? 0 : Math.round(spacing * 100) / 100;
    }
    return 0;
  },

  // The width of one line of text set with `spacing` after every
  // character; a tab goes on to the next multiple of `tabStop`.
  // measure(text) is the text's advance without spacing.
  lineWidth(text, spacing, measure, tabStop) {
    const pieces = text.split('\t');
    let x = 0;
    pieces.forEach((piece, i) => {
      x += measure(piece) + [...piece].length * spacing;
      if (i < pieces.length - 1) x = (Math.floor(x / tabStop + 1e-9) + 1) * tabStop;
    });
    return x;
  },

  // A tab stop every eight average character widths of the face, each
  // rounded to whole pixels as the desktop rounds it.
  tabStop(pixels, face) {
    return 8 * Math.round(pixels * face.averageWidth);
  },

  // A task box's row: the face's ascent and descent at this size, rounded
  // up together.
  rowHeight(pixels, face) {
    return Math.ceil(pixels * (face.ascent + face.descent) - 1e-9);
  },

  // The rows a task box shows whole: its height within the frame, less the
  // margin above the first row; at least one.
  wholeRows(inside, margin, rowHeight) {
    return Math.max(1, Math.floor((inside - margin) / rowHeight));
  },

  // A label's height: its line in the face, ascent and descent each
  // rounded to whole pixels, as the browsers set a line of it.
  labelHeight(pixels, face) {
    return Math.round(pixels * face.ascent) + Math.round(pixels * face.descent);
  },

  // The labels whose line reaches down into a label below them (a
  // descender into the next row): they stay in front of it, or the lower
  // label's page colour would cut the descender off. Labels are given as
  // they are made (later ones drawn in front), with their designed boxes.
  labelsInFront(labels, face) {
    return labels.filter((upper) => labels.some((lower) =>
      lower.top > upper.top && lower.top < upper.top + layout.labelHeight(upper.pixels, face) &&
      lower.left < upper.left + upper.width && upper.left < lower.left + lower.width));
  },

  // The label that follows `label` on its line, if any: the nearest one
  // to its right whose designed rows overlap its own.
  nextOnLine(label, labels) {
    let next = null;
    for (const other of labels) {
      if (other === label || other.left <= label.left) continue;
      if (other.top >= label.top + label.height || label.top >= other.top + other.height) continue;
      if (!next || other.left < next.left) next = other;
    }
    return next;
  },

  // Where a view (left, top, width, height) scrolls to show a rectangle
  // (left, top, right, bottom): as little as brings it in, its left and
  // top edges first where it is larger than the view; a view that shows it
  // stays.
  scrollToShow(view, rect) {
    const along = (start, size, from, to) => {
      if (from < start) return from;
      if (to > start + size) return Math.min(from, to - size);
      return start;
    };
    return {
      x: Math.max(0, along(view.left, view.width, rect.left, rect.right)),
      y: Math.max(0, along(view.top, view.height, rect.top, rect.bottom)),
    };
  },

  // The width of the layout viewport that shows a page wholly on a screen
  // whose visible height is `aspect` times its width: the page's own width,
  // wider where the screen is too low for the page at that width.
  viewportWidth(pageWidth, pageHeight, aspect) {
    if (!(aspect > 0)) return pageWidth;
    return Math.max(pageWidth, Math.ceil(pageHeight / aspect - 1e-9));
  },
};

if (typeof module !== 'undefined') module.exports = layout;
