'use strict';
// What a screen reader and a checker see of the one file, in every state of
// every page the tables hold (fresh; an exercise page also marked wrong and
// solved), under a Czech browser:
// - axe-core's WCAG 2.2 A and AA rules (BROWSER=chromium or firefox): no
//   violation but the colour contrast of the designed colours and the
//   target size of the designed spacing, both listed in docs/web.md;
// - in chromium, its accessibility tree (Accessibility.getFullAXTree):
//   every shown control with the role, name and description the desktop
//   gives it (page_tables.json holds what the desktop pages set), every
//   hidden one out of the tree;
// - the keyboard focus drawn on every kind of control that takes it.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const axe = require('axe-core');
const lib = require('./lib.js');
const { row, pageState, STATES } = lib;

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const url = lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html'));

const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

// The controls whose designed colours on teal fall short of the contrast
// AA asks for (yellow 4.45 : 1, lime 3.5 : 1, red 1.2 : 1 on teal, for text
// below the large size): docs/web.md lists the same. Any other contrast
// violation, and any violation of another rule, fails.
const VERDICTS = ['Label15', 'Label16', 'Label17', 'Label18', 'Label21', 'Label22', 'Label24', 'Label25'];
const DESIGNED_COLOURS = {
  Form2: ['Label1', 'Memo1', 'Memo2', 'Memo3'],
  Form3: ['Label1', 'Memo1', ...VERDICTS, 'Label29'],
  Form4: ['Label1', 'Memo1', ...VERDICTS, 'Label29'],
  Form5: ['Label1', 'Memo1', 'Label15', 'Label16', 'Label21', 'Label22', 'Label24', 'Label25', 'Label27', 'Label28', 'Label29'],
};

// The targets the designed layout itself sets too close together for
// WCAG 2.2's minimum target size (2.5.8): a box, radio button or button
// smaller than 24 x 24 whose 24 px circle around its centre reaches another
// target's, at the places the table gives (docs/web.md names them).
const TARGET_KINDS = ['button', 'checkbox', 'radio'];
const TARGET_SPACING = 24;
function designedTooClose(page, control) {
  const targets = lib.pageTable(page).rows.filter((r) => TARGET_KINDS.includes(r.kind));
  const centre = (r) => [r.left + r.width / 2, r.top + r.height / 2];
  const mine = targets.find((r) => r.name === control);
  if (!mine || (mine.width >= TARGET_SPACING && mine.height >= TARGET_SPACING)) return false;
  const [x, y] = centre(mine);
  return targets.some((other) => other !== mine && Math.hypot(centre(other)[0] - x, centre(other)[1] - y) < TARGET_SPACING);
}

const stateName = ([page, state, separator]) => `${page} ${state}${separator ? ` (separator ${separator})` : ''}`;
// Under a Czech browser the solved pages are those of the comma.
const CZECH_STATES = STATES.filter(([, , separator]) => separator !== '.');

async function axeViolations(tab) {
  await tab.evaluate(axe.source);
  return tab.evaluate(async (tags) => {
    const result = await window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] });
    return result.violations.flatMap((v) => v.nodes.map((n) => {
      const e = document.querySelector(n.target[0]);
      const control = e?.closest('[data-control]');
      return { rule: v.id, help: v.help, page: control?.dataset.page ?? null, control: control?.dataset.control ?? null, html: n.html.slice(0, 120) };
    }));
  }, AXE_TAGS);
}

const simplified = (text) => (text ?? '').replace(/\s+/g, ' ').trim();

// The role chromium gives each kind of control, as the desktop's roles are
// (push button, check box, radio button, editable text, graphic).
const ROLES = { button: 'button', checkbox: 'checkbox', radio: 'radio', memo: 'textbox', image: 'image' };

// chromium's tree, keyed by the DOM node each entry stands for, and the DOM
// nodes of the page's controls.
async function accessibilityTree(cdp, page) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const byDom = new Map(nodes.filter((n) => n.backendDOMNodeId).map((n) => [n.backendDOMNodeId, n]));
  const { root } = await cdp.send('DOM.getDocument', { depth: -1, pierce: true });
  const controls = {};
  const walk = (node) => {
    const attributes = {};
    for (let i = 0; i + 1 < (node.attributes || []).length; i += 2) attributes[node.attributes[i]] = node.attributes[i + 1];
    if (attributes['data-page'] === page && attributes['data-control']) controls[attributes['data-control']] = node.backendNodeId;
    for (const child of node.children || []) walk(child);
  };
  walk(root);
  // The text a label reaches the tree with: the static text under it.
  const text = (ax) => {
    if (!ax || ax.ignored) return '';
    if (ax.role?.value === 'StaticText' || ax.role?.value === 'InlineTextBox') return ax.name?.value ?? '';
    return (ax.childIds || []).map((id) => text(byId.get(id))).join('');
  };
  const labelText = (ax) => {
    if (!ax) return '';
    if (!ax.ignored && ax.role?.value === 'StaticText') return ax.name?.value ?? '';
    return (ax.childIds || []).map((id) => text(byId.get(id))).join('');
  };
  return { controls, byDom, labelText };
}

function treeProblems(page, expected, tree) {
  const problems = [];
  for (const [name, want] of Object.entries(expected.controls)) {
    const r = row(page, name);
    const ax = tree.byDom.get(tree.controls[name]);
    if (!want.visible) {
      if (ax && !ax.ignored) problems.push(`${name}: hidden, but in the tree as ${ax.role?.value} "${ax.name?.value ?? tree.labelText(ax)}"`);
      continue;
    }
    if (!ax) {
      problems.push(`${name}: not in the tree`);
      continue;
    }
    if (r.kind === 'label') {
      const got = simplified(tree.labelText(ax));
      if (got !== simplified(want.name)) problems.push(`${name}: reads "${got}", the desktop "${simplified(want.name)}"`);
      continue;
    }
    if (ax.ignored) {
      problems.push(`${name}: left out of the tree`);
      continue;
    }
    const role = ax.role?.value, axName = ax.name?.value ?? '', description = ax.description?.value ?? '';
    if (role !== ROLES[r.kind]) problems.push(`${name}: role ${role}, expected ${ROLES[r.kind]}`);
    if (axName !== want.name) problems.push(`${name}: named "${axName}", the desktop "${want.name}"`);
    if (description !== want.description) problems.push(`${name}: described "${description}", the desktop "${want.description}"`);
  }
  return problems;
}

describe(`${BROWSER}, accessibility of every page state`, () => {
  let browser, tab, shot;
  before(async () => {
    browser = await lib.launch(BROWSER, 'cs');
    tab = await lib.newTab(browser);
    shot = lib.screenshots(`${BROWSER}-accessibility`);
  });
  after(async () => browser?.close());

  it('passes axe-core\'s WCAG 2.2 A and AA rules but for the designed colours and spacing', async () => {
    // One line per rule and element, with the states it was seen in.
    const problems = new Map();
    for (const state of CZECH_STATES) {
      const [page, name] = state;
      await lib.reach(tab, url, page, name);
      await shot(tab, `${page}-${name}`);
      for (const v of await axeViolations(tab)) {
        const designed = v.page === page &&
          ((v.rule === 'color-contrast' && (DESIGNED_COLOURS[page] || []).includes(v.control)) ||
           (v.rule === 'target-size' && designedTooClose(page, v.control)));
        if (designed) continue;
        const key = `${v.rule} (${v.help}) on ${v.page ? `${v.page}.${v.control}` : v.html}`;
        problems.set(key, [...(problems.get(key) || []), stateName(state)]);
      }
    }
    lib.assertNone([...problems].map(([what, states]) => `${what}, ${states.join(', ')}`), 'axe-core violations');
  });

  it('draws the keyboard focus on every kind of control that takes it', async () => {
    // A button, a task box, a radio button and a check box: each looks
    // different focused than not.
    const cases = [['Form1', 'fresh', 'Button2'], ['Form2', 'fresh', 'Memo1'], ['Form2', 'fresh', 'RadioButton1'], ['Form3', 'fresh', 'CheckBox1']];
    const problems = [];
    for (const [page, state, control] of cases) {
      await lib.reach(tab, url, page, state);
      // The caret is hidden, so that only the focus's own drawing can
      // tell the two pictures apart.
      await tab.addStyleTag({ content: '* { caret-color: transparent !important; }' });
      const r = row(page, control);
      const origin = await lib.pageOrigin(tab, page);
      const clip = { x: origin.x + r.left - 3, y: origin.y + r.top - 3, width: r.width + 6, height: r.height + 6 };
      const before = await tab.screenshot({ clip });
      const walk = lib.tabWalk(page);
      assert.ok(walk.includes(`${page}.${control}`), `${page}.${control} is not on the Tab walk`);
      for (let i = 0; i < walk.indexOf(`${page}.${control}`); i++) await tab.keyboard.press('Tab');
      assert.equal(await lib.focused(tab), `${page}.${control}`, `Tab to ${page}.${control}`);
      const after = await tab.screenshot({ clip });
      if (before.equals(after)) problems.push(`${page}.${control} looks the same focused and not`);
    }
    lib.assertNone(problems, 'focus not seen');
  });

  if (BROWSER === 'chromium') {
    it('gives every control the role, name and description the desktop gives it', async () => {
      const cdp = await tab.createCDPSession();
      await cdp.send('DOM.enable');
      await cdp.send('Accessibility.enable');
      const problems = [];
      for (const state of CZECH_STATES) {
        const [page, name, separator] = state;
        await lib.reach(tab, url, page, name);
        const tree = await accessibilityTree(cdp, page);
        problems.push(...treeProblems(page, pageState(page, name, separator), tree).map((p) => `${stateName(state)}: ${p}`));
      }
      await cdp.detach();
      lib.assertNone(problems, 'the accessibility tree differs from the desktop\'s');
    });
  }
});
