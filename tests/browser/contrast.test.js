'use strict';
// The pages for a student who asks the system for more contrast or for its
// own forced colours, in chromium's emulation of those media features,
// Czech: every text of every page state meets WCAG's 4.5 : 1 (axe-core's
// colour-contrast rules, with no exception), and a group's two verdicts
// still look different; without either, the designed colours stay.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const axe = require('axe-core');
const lib = require('./lib.js');

const url = lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html'));
const STATES = lib.STATES.filter(([, , separator]) => separator !== '.');
const MODES = [
  ['more contrast', [{ name: 'prefers-contrast', value: 'more' }]],
  ['forced colours', [{ name: 'forced-colors', value: 'active' }]],
];

async function contrastViolations(tab) {
  await tab.evaluate(axe.source);
  return tab.evaluate(async () => {
    const result = await window.axe.run(document, { runOnly: { type: 'rule', values: ['color-contrast', 'color-contrast-enhanced'] }, resultTypes: ['violations'] });
    return result.violations.filter((v) => v.id === 'color-contrast')
      .flatMap((v) => v.nodes.map((n) => `${n.target[0]}: ${n.any.map((a) => a.message).join('; ')}`));
  });
}

// How a group's "SPRÁVNĚ" and "ŠPATNĚ" are drawn: ink and ground.
function verdictLooks(tab, page, right, wrong) {
  return tab.evaluate((page, names) => names.map((name) => {
    const style = getComputedStyle(document.querySelector(`[data-page="${page}"][data-control="${name}"]`));
    return `${style.color} on ${style.backgroundColor}`;
  }), page, [right, wrong]);
}

describe('chromium, more contrast and forced colours', () => {
  let browser, tab;
  before(async () => {
    browser = await lib.launch('chromium', 'cs');
    tab = await lib.newTab(browser);
  });
  after(async () => browser?.close());

  for (const [mode, features] of MODES) {
    it(`meets 4.5 : 1 on every page state with ${mode}, the verdicts told apart`, async () => {
      // Through the protocol: puppeteer's own call knows neither feature.
      const cdp = await tab.createCDPSession();
      await cdp.send('Emulation.setEmulatedMedia', { features });
      const problems = [];
      for (const [page, state] of STATES) {
        await lib.reach(tab, url, page, state);
        for (const v of await contrastViolations(tab)) problems.push(`${page} ${state}: ${v}`);
      }
      const [right, wrong] = await verdictLooks(tab, 'Form3', 'Label15', 'Label16');
      if (right === wrong) problems.push(`Form3: "SPRÁVNĚ" and "ŠPATNĚ" both ${right}`);
      await cdp.send('Emulation.setEmulatedMedia', { features: [] });
      await cdp.detach();
      lib.assertNone(problems, `colour contrast with ${mode}`);
    });
  }

  it('keeps the designed colours otherwise', async () => {
    await lib.reach(tab, url, 'Form3', 'marked');
    const seen = await tab.evaluate(() => {
      const style = (name) => getComputedStyle(document.querySelector(`[data-page="Form3"][data-control="${name}"]`));
      return { page: getComputedStyle(document.querySelector('[data-page="Form3"]:not([data-control])')).backgroundColor,
        heading: style('Label1').color, wrong: style('Label16').color, task: style('Memo1').color, given: style('Label3').color };
    });
    assert.deepEqual(seen, { page: 'rgb(0, 128, 128)', heading: 'rgb(255, 255, 0)', wrong: 'rgb(255, 0, 0)', task: 'rgb(0, 255, 0)', given: 'rgb(255, 255, 255)' });
  });
});
