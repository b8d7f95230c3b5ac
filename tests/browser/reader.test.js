'use strict';
// What a screen reader is given beyond each control's name and
// description (accessibility.test.js holds those to the desktop's), in one
// browser (BROWSER=chromium or firefox), Czech:
// - every page is a region named by what the page is, with its name as
//   its first heading (level 1): in chromium read from its accessibility
//   tree, in firefox from the document's ARIA;
// - a move to another page is said by that page's name (a polite live
//   region outside the pages), the start is not;
// - a task box is read from its first row: its caret at its start;
// - a description is said as a description only: it is not the control's
//   name as well, and the hidden text it comes from is not read again.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const lib = require('./lib.js');

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const url = lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html'));

const NAMES = { Form1: 'Hlavní stránka', Form2: 'Výběr příkladu', Form3: 'Zadání 1', Form4: 'Zadání 2', Form5: 'Zadání 3' };
const WAYS = { Form1: [], Form2: [['Form1', 'Button2']], Form3: lib.wayToExercise(0), Form4: lib.wayToExercise(1), Form5: lib.wayToExercise(2) };

// The page's region and headings as the document's ARIA gives them, the
// live region's text, and every task box's caret.
function ariaOf(tab, page) {
  return tab.evaluate((page) => {
    const region = document.querySelector(`[data-page="${page}"]:not([data-control])`);
    const names = (ids) => (ids || '').split(/\s+/).filter(Boolean).map((id) => document.getElementById(id)?.textContent.trim()).join(' ');
    const headings = [...region.querySelectorAll('h1, h2, h3, [role="heading"]')].filter((h) => !h.closest('[hidden]'))
      .map((h) => `${h.getAttribute('aria-level') || h.tagName.slice(1)}: ${h.textContent.trim()}`);
    const live = document.querySelector('[aria-live]');
    const carets = [...region.querySelectorAll('textarea')].map((t) => `${t.dataset.control} ${t.selectionStart}-${t.selectionEnd}`);
    return { tag: region.tagName.toLowerCase(), name: region.getAttribute('aria-label') || names(region.getAttribute('aria-labelledby')),
      headings, said: live ? live.textContent : null, carets };
  }, page);
}

// chromium's tree: the page's region and what lies in it, in order.
async function treeOf(cdp, page) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const region = nodes.find((n) => !n.ignored && n.role?.value === 'region' && n.name?.value === page);
  const inside = [];
  const walk = (n) => {
    if (!n) return;
    if (!n.ignored) inside.push(n);
    for (const id of n.childIds || []) walk(byId.get(id));
  };
  walk(region);
  return { region, inside, nodes };
}

describe(`${BROWSER}, pages and texts for a screen reader`, () => {
  let browser, tab;
  before(async () => {
    browser = await lib.launch(BROWSER, 'cs');
    tab = await lib.newTab(browser);
  });
  after(async () => browser?.close());

  it('names every page by what it is, with its name as its first heading, said on a move to it', async () => {
    const problems = [];
    for (const [page, way] of Object.entries(WAYS)) {
      await lib.openProgram(tab, url);
      const atStart = await ariaOf(tab, 'Form1');
      if (atStart.said) problems.push(`at the start something is said: ${JSON.stringify(atStart.said)}`);
      await lib.clicks(tab, way);
      await lib.assertOnlyPage(tab, page, `on the way to ${page}`);
      const seen = await ariaOf(tab, page);
      const want = NAMES[page];
      if (seen.tag !== 'section' || seen.name !== want) problems.push(`${page}: a ${seen.tag} named ${JSON.stringify(seen.name)}, not a region named ${JSON.stringify(want)}`);
      if (seen.headings[0] !== `1: ${want}`) problems.push(`${page}: its first heading is ${JSON.stringify(seen.headings[0])}, not level 1 ${JSON.stringify(want)}`);
      if (page !== 'Form1' && seen.said !== want) problems.push(`${page}: the move to it says ${JSON.stringify(seen.said)}, not ${JSON.stringify(want)}`);
      if (BROWSER === 'chromium') {
        const cdp = await tab.createCDPSession();
        await cdp.send('Accessibility.enable');
        const tree = await treeOf(cdp, want);
        if (!tree.region) problems.push(`${page}: no region named ${JSON.stringify(want)} in chromium's tree`);
        else {
          const first = tree.inside.find((n) => n.role?.value === 'heading');
          const level = first?.properties?.find((p) => p.name === 'level')?.value.value;
          if (first?.name?.value !== want || level !== 1) problems.push(`${page}: the tree's first heading in the region is ${JSON.stringify(first?.name?.value)} at level ${level}`);
        }
        await cdp.detach();
      }
    }
    lib.assertNone(problems, 'pages for a screen reader');
  });

  it('reads every task box from its first row', async () => {
    const problems = [];
    for (const page of ['Form2', 'Form3', 'Form4', 'Form5']) {
      await lib.openProgram(tab, url);
      await lib.clicks(tab, WAYS[page]);
      for (const caret of (await ariaOf(tab, page)).carets) if (!caret.endsWith(' 0-0')) problems.push(`${page}.${caret}: the caret is not at the start`);
    }
    lib.assertNone(problems, 'task boxes');
  });

  if (BROWSER === 'chromium') {
    it('says a description once, as a description', async () => {
      const problems = [];
      const cdp = await tab.createCDPSession();
      await cdp.send('Accessibility.enable');
      for (const [page, state] of [['Form2', 'fresh'], ['Form3', 'marked'], ['Form4', 'solved']]) {
        await lib.reach(tab, url, page, state);
        const tree = await treeOf(cdp, NAMES[page]);
        const hiddenTexts = await tab.evaluate((page) => [...document.querySelectorAll(`[data-page="${page}"] [hidden]:not([data-control])`)]
          .map((e) => e.textContent.trim()).filter(Boolean), page);
        for (const n of tree.inside) {
          const name = n.name?.value ?? '', description = n.description?.value ?? '';
          if (description && name === description) problems.push(`${page} ${state}: ${n.role?.value} "${name}" is named by its description`);
          if (n.role?.value === 'StaticText' && hiddenTexts.includes(name.trim())) problems.push(`${page} ${state}: the hidden text "${name}" is read as text`);
        }
      }
      await cdp.detach();
      lib.assertNone(problems, 'descriptions');
    });
  }
});
