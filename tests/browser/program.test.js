'use strict';
// The one file (build-web/opravitelnost.html) opened from the disk in one
// browser (BROWSER=chromium or firefox), under a Czech and an English
// browser language: the pages as the desktop has them, driven by clicks at
// the designed places and by the keyboard.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');
const { row, pageState, clickAt, clicks, solve, readPage, assertLikeState, assertOnlyPage, focused, EXERCISES } = lib;
const TO_EXERCISE = lib.wayToExercise;

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const url = lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html'));

// The separator the page-tables states were solved under, by language.
const LANGUAGES = [
  { language: 'cs', separator: ',' },
  { language: 'en-US', separator: '.' },
];

// Which control leaves which page for which page (the navigation table),
// and how to reach the page it sits on from the main page.
const NAVIGATION = [
  { from: 'Form1', button: 'Button2', to: 'Form2', way: [] },
  { from: 'Form2', button: 'Button1', to: 'Form1', way: [['Form1', 'Button2']] },
  ...[0, 1, 2].flatMap((n) => [
    { from: EXERCISES[n].page, button: 'Button1', to: 'Form1', way: TO_EXERCISE(n) },
    { from: EXERCISES[n].page, button: 'Button2', to: 'Form2', way: TO_EXERCISE(n) },
  ]),
];

// Where each shown control of `page` stands, relative to the page's
// control area: the rectangle of its element.
async function rectangles(tab, page) {
  return tab.evaluate((page) => {
    const area = document.querySelector(`[data-page="${page}"]:not([data-control])`);
    const a = area.getBoundingClientRect();
    const x = a.left + area.clientLeft - area.scrollLeft, y = a.top + area.clientTop - area.scrollTop;
    const out = {};
    for (const e of area.querySelectorAll(`[data-page="${page}"][data-control]`)) {
      if (!e.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) continue;
      const r = e.getBoundingClientRect();
      out[e.dataset.control] = { left: r.left - x, top: r.top - y, width: r.width, height: r.height };
    }
    return out;
  }, page);
}

// Boxes, buttons, task boxes and picture frames stand exactly where and as
// large as designed; a label at its designed left and top edges, sized by
// its text in the page face, and running into no control on its line that
// it stays clear of in the design. (A label's box may reach a pixel or two
// into the row below: its line is taller than the letters.)
function placeProblems(page, seen) {
  const problems = [];
  const near = (a, b) => Math.abs(a - b) <= 0.5;
  for (const [name, r] of Object.entries(seen)) {
    const want = row(page, name);
    const edges = want.kind === 'label' ? ['left', 'top'] : ['left', 'top', 'width', 'height'];
    const off = edges.filter((edge) => !near(r[edge], want[edge]));
    if (off.length) problems.push(`${name}: ${edges.map((e) => `${e} ${r[e]}`).join(', ')}; designed ${edges.map((e) => `${e} ${want[e]}`).join(', ')}`);
  }
  const across = (a, b) => a.left < b.left + b.width - 0.5 && b.left < a.left + a.width - 0.5;
  const down = (a, b) => a.top < b.top + b.height - 0.5 && b.top < a.top + a.height - 0.5;
  const names = Object.keys(seen);
  for (const a of names) for (const b of names) {
    if (a >= b || (row(page, a).kind !== 'label' && row(page, b).kind !== 'label')) continue;
    const [ra, rb] = [row(page, a), row(page, b)];
    if (down(ra, rb) && !across(ra, rb) && across(seen[a], seen[b]) && down(seen[a], seen[b])) problems.push(`${a} runs into ${b}`);
  }
  return problems;
}

// Another browser language, announced as the browser announces it.
async function changeLanguage(tab, language) {
  await tab.evaluate((language) => {
    Object.defineProperty(Navigator.prototype, 'language', { configurable: true, get: () => language });
    Object.defineProperty(Navigator.prototype, 'languages', { configurable: true, get: () => [language] });
    window.dispatchEvent(new Event('languagechange'));
  }, language);
}

function assertResults(seen, n, separator, why) {
  for (const [label, [comma, stop]] of Object.entries(EXERCISES[n].results)) {
    const got = seen.controls[label];
    assert.ok(got?.visible, `${why}: ${EXERCISES[n].page}.${label} is not shown`);
    assert.equal(got.caption, separator === ',' ? comma : stop, `${why}: ${EXERCISES[n].page}.${label}`);
  }
}

for (const { language, separator } of LANGUAGES) {
  describe(`${BROWSER}, browser language ${language}, the one file from file://`, () => {
    let browser, tab, shot;
    before(async () => {
      browser = await lib.launch(BROWSER, language);
      tab = await lib.newTab(browser);
      shot = lib.screenshots(`${BROWSER}-${language}`);
    });
    after(async () => browser?.close());

    it('starts on the main page alone, "Konec" focused', async () => {
      await lib.openProgram(tab, url);
      await shot(tab, 'main-page');
      assertLikeState(await readPage(tab, 'Form1'), pageState('Form1', 'fresh'), 'at start');
      assert.equal(await focused(tab), 'Form1.Button1', 'the focus at start');
    });

    it('shows every control of every page at its designed place and size', async () => {
      await lib.openProgram(tab, url);
      const problems = [];
      problems.push(...placeProblems('Form1', await rectangles(tab, 'Form1')).map((p) => `Form1.${p}`));
      await clickAt(tab, 'Form1', 'Button2');
      problems.push(...placeProblems('Form2', await rectangles(tab, 'Form2')).map((p) => `Form2.${p}`));
      await shot(tab, 'selection-page');
      for (let n = 0; n < 3; n++) {
        await clickAt(tab, 'Form2', EXERCISES[n].radio);
        await clickAt(tab, 'Form2', 'Button2');
        // Marked wrong, the check button and the negative verdicts show;
        // solved, the positive verdicts and the results.
        const page = EXERCISES[n].page;
        await clickAt(tab, page, 'Button3');
        problems.push(...placeProblems(page, await rectangles(tab, page)).map((p) => `${page} marked: ${p}`));
        await solve(tab, n);
        problems.push(...placeProblems(page, await rectangles(tab, page)).map((p) => `${page} solved: ${p}`));
        await clickAt(tab, page, 'Button2');
      }
      lib.assertNone(problems, 'controls away from their designed places');
    });

    it('shows every picture frame\'s own picture, on every page', async () => {
      const ways = [['Form1', []], ['Form2', [['Form1', 'Button2']]], ...[0, 1, 2].map((n) => [EXERCISES[n].page, TO_EXERCISE(n)])];
      for (const [page, way] of ways) {
        await lib.openProgram(tab, url);
        await clicks(tab, way);
        await assertOnlyPage(tab, page, `on the way to ${page}`);
        assert.deepEqual(await lib.picturesShown(tab, page), lib.picturesDesigned(page), `the pictures of ${page}`);
      }
    });

    it('moves between pages as the navigation table says', async () => {
      for (const { from, button, to, way } of NAVIGATION) {
        await lib.openProgram(tab, url);
        await clicks(tab, way);
        await assertOnlyPage(tab, from, `on the way to ${from}`);
        await clickAt(tab, from, button);
        await assertOnlyPage(tab, to, `${from}.${button}`);
      }
    });

    it('opens the exercise of the checked radio button, and nothing while none is checked', async () => {
      await lib.openProgram(tab, url);
      await clickAt(tab, 'Form1', 'Button2');
      await clickAt(tab, 'Form2', 'Button2');
      await assertOnlyPage(tab, 'Form2', '"Řešení příkladu" with no radio button checked');
      for (const n of [2, 0, 1]) {
        await clickAt(tab, 'Form2', EXERCISES[n].radio);
        await clickAt(tab, 'Form2', 'Button2');
        await assertOnlyPage(tab, EXERCISES[n].page, `"Řešení příkladu" with ${EXERCISES[n].radio} checked`);
        await clickAt(tab, EXERCISES[n].page, 'Button2');
        const radios = await readPage(tab, 'Form2');
        for (const m of [0, 1, 2])
          assert.equal(radios.controls[EXERCISES[m].radio].checked, m === n, `${EXERCISES[m].radio} after choosing ${EXERCISES[n].radio}`);
      }
    });

    it('solves all three exercises by clicks at the designed places', async () => {
      await lib.openProgram(tab, url);
      await clickAt(tab, 'Form1', 'Button2');
      for (let n = 0; n < 3; n++) {
        const page = EXERCISES[n].page;
        await clickAt(tab, 'Form2', EXERCISES[n].radio);
        await clickAt(tab, 'Form2', 'Button2');
        assertLikeState(await readPage(tab, page), pageState(page, 'fresh'), `${page} opened`);
        await solve(tab, n);
        await shot(tab, `${page}-solved`);
        const seen = await readPage(tab, page);
        assertResults(seen, n, separator, `${page} solved`);
        assertLikeState(seen, pageState(page, 'solved', separator), `${page} solved`);
        assert.equal(`${page}.${seen.focused}`, `${page}.${pageState(page, 'solved', separator).focused}`, `${page}: the focus once solved`);
        await clickAt(tab, page, 'Button2');
      }
    });

    it('marks every group wrong when nothing is ticked, the focus on the first wrong group', async () => {
      await lib.openProgram(tab, url);
      await clicks(tab, TO_EXERCISE(0));
      await clickAt(tab, 'Form3', 'Button3');
      await shot(tab, 'Form3-marked');
      const seen = await readPage(tab, 'Form3');
      assertLikeState(seen, pageState('Form3', 'marked'), 'Form3 checked with nothing ticked');
      assert.equal(seen.focused, pageState('Form3', 'marked').focused, 'the focus after a failed check');
    });

    it('shows an exercise page reset each time it is opened', async () => {
      for (const back of [[['Form3', 'Button2']], [['Form3', 'Button1'], ['Form1', 'Button2']]]) {
        await lib.openProgram(tab, url);
        await clicks(tab, TO_EXERCISE(0));
        await clickAt(tab, 'Form3', lib.correctBoxes('Form3')[0]);
        await clickAt(tab, 'Form3', 'Button3');
        await clickAt(tab, 'Form3', lib.correctBoxes('Form3')[1]);
        await clicks(tab, back);
        await clickAt(tab, 'Form2', 'Button2');
        await assertOnlyPage(tab, 'Form3', 'opened again');
        assertLikeState(await readPage(tab, 'Form3'), pageState('Form3', 'fresh'), `Form3 opened again after ${back.map((s) => s.join('.')).join(', ')}`);
      }
    });

    it('keeps the radio choice and typed texts of hidden pages', async () => {
      await lib.openProgram(tab, url);
      await clickAt(tab, 'Form1', 'Button2');
      await clickAt(tab, 'Form2', 'RadioButton2');
      await clickAt(tab, 'Form2', 'Memo3');
      await tab.keyboard.type('xyz');
      await clickAt(tab, 'Form2', 'Button2');
      await clickAt(tab, 'Form4', 'Memo1');
      await tab.keyboard.type('abc');
      await clickAt(tab, 'Form4', 'Button1');
      await clickAt(tab, 'Form1', 'Button2');
      const texts = await tab.evaluate(() => ({
        memo3: document.querySelector('[data-page="Form2"][data-control="Memo3"]').value,
        task: document.querySelector('[data-page="Form4"][data-control="Memo1"]').value,
      }));
      assert.equal((await readPage(tab, 'Form2')).controls.RadioButton2.checked, true, 'RadioButton2 after a way round');
      assert.ok(texts.memo3.includes('xyz'), `Form2.Memo3 lost what was typed: ${JSON.stringify(texts.memo3)}`);
      await clickAt(tab, 'Form2', 'Button2');
      const task = await tab.evaluate(() => document.querySelector('[data-page="Form4"][data-control="Memo1"]').value);
      assert.ok(task.includes('abc'), `Form4.Memo1 lost what was typed through the reset: ${JSON.stringify(task)}`);
    });

    it('gives the focus back to the control that had it when a page is shown again', async () => {
      await lib.openProgram(tab, url);
      await clickAt(tab, 'Form1', 'Button2');
      assert.equal(await focused(tab), 'Form2.Button1', 'the selection page shown for the first time');
      await clickAt(tab, 'Form2', 'RadioButton2');
      await clickAt(tab, 'Form2', 'Button2');
      await clickAt(tab, 'Form4', 'Button2');
      assert.equal(await focused(tab), 'Form2.Button2', 'back on the selection page');
      await clickAt(tab, 'Form2', 'Button1');
      assert.equal(await focused(tab), 'Form1.Button2', 'back on the main page');
    });

    it('walks every page in the tab order of its table', async () => {
      await lib.openProgram(tab, url);
      const ways = { Form1: [], Form2: [['Form1', 'Button2']], Form3: TO_EXERCISE(0), Form4: TO_EXERCISE(1), Form5: TO_EXERCISE(2) };
      for (const [page, way] of Object.entries(ways)) {
        await lib.openProgram(tab, url);
        await clicks(tab, way);
        // Shown for the first time (an exercise page by keys: its first
        // show is the click of "Řešení příkladu"), the page focuses the
        // first control of its tab order.
        const want = lib.tabWalk(page);
        const seen = [await focused(tab)];
        for (let i = 1; i < want.length; i++) {
          await tab.keyboard.press('Tab');
          seen.push(await focused(tab));
        }
        assert.deepEqual(seen, want, `Tab through ${page}`);
        await tab.keyboard.down('Shift');
        await tab.keyboard.press('Tab');
        await tab.keyboard.up('Shift');
        assert.equal(await focused(tab), want[want.length - 2], `Shift+Tab on ${page}`);
      }
    });

    it('presses a focused button with Enter or Space, once however long Enter is held', async () => {
      await lib.openProgram(tab, url);
      await tab.keyboard.press('Tab');
      assert.equal(await focused(tab), 'Form1.Button2', 'Tab from "Konec"');
      await tab.keyboard.press(' ');
      await assertOnlyPage(tab, 'Form2', 'Space on "Příklady k procvičení"');
      await tab.keyboard.press('Enter');
      await assertOnlyPage(tab, 'Form1', 'Enter on "Zpět na hlavní stránku"');
      // Held: the key repeats, and the page it opens has "Zpět na hlavní
      // stránku" focused: a second press would come straight back.
      assert.equal(await focused(tab), 'Form1.Button2', 'the focus back on the main page');
      await tab.keyboard.down('Enter');
      for (let i = 0; i < 3; i++) await tab.keyboard.down('Enter');
      await tab.keyboard.up('Enter');
      await assertOnlyPage(tab, 'Form2', 'Enter held on "Příklady k procvičení"');
      await tab.keyboard.down(' ');
      for (let i = 0; i < 3; i++) await tab.keyboard.down(' ');
      await tab.keyboard.up(' ');
      await assertOnlyPage(tab, 'Form1', 'Space held on "Zpět na hlavní stránku"');
    });

    it('ticks a focused box with Space, keeping one box per group', async () => {
      await lib.openProgram(tab, url);
      await clicks(tab, TO_EXERCISE(0));
      const walk = lib.tabWalk('Form3');
      const first = walk.indexOf('Form3.CheckBox1');
      for (let i = 0; i < first; i++) await tab.keyboard.press('Tab');
      assert.equal(await focused(tab), 'Form3.CheckBox1', 'Tab to the first box');
      const ticked = async () => Object.entries((await readPage(tab, 'Form3')).controls).filter(([, c]) => c.checked).map(([n]) => n);
      await tab.keyboard.press(' ');
      assert.deepEqual(await ticked(), ['CheckBox1'], 'Space on CheckBox1');
      await tab.keyboard.press('Tab');
      await tab.keyboard.press(' ');
      assert.deepEqual(await ticked(), ['CheckBox2'], 'Space on CheckBox2 of the same group');
      await tab.keyboard.press(' ');
      assert.deepEqual(await ticked(), [], 'Space again on CheckBox2');
    });

    it('takes the decimal separator anew when the browser language changes', async () => {
      const other = LANGUAGES.find((l) => l.language !== language);
      await lib.openProgram(tab, url);
      await clicks(tab, TO_EXERCISE(0));
      await solve(tab, 0);
      assertResults(await readPage(tab, 'Form3'), 0, separator, `solved under ${language}`);
      await changeLanguage(tab, other.language);
      await clickAt(tab, 'Form3', 'Button2');
      await clickAt(tab, 'Form2', 'Button2');
      await solve(tab, 0);
      await shot(tab, `Form3-solved-after-languagechange`);
      assertResults(await readPage(tab, 'Form3'), 0, other.separator, `solved after a change to ${other.language}`);
    });

    it('ends with "Konec" in Czech, and "Spustit znovu" starts again', async () => {
      await lib.openProgram(tab, url);
      await clickAt(tab, 'Form1', 'Button1');
      await shot(tab, 'ended');
      const ended = await tab.evaluate(() => ({ text: document.body.innerText, pages: document.querySelectorAll('[data-page]').length }));
      assert.ok(ended.text.includes('Program skončil.'), `after "Konec" the page reads ${JSON.stringify(ended.text)}`);
      assert.equal(await lib.visiblePages(tab).then((p) => p.length), 0, 'a page is still shown after "Konec"');
      const again = await tab.evaluateHandle(() => [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Spustit znovu'));
      assert.ok(await again.evaluate((b) => !!b), 'no button "Spustit znovu" after "Konec"');
      await again.click();
      await lib.waitForOnlyPage(tab, 'Form1', '"Spustit znovu"');
      assert.equal(await focused(tab), 'Form1.Button1', 'the focus after "Spustit znovu"');
    });
  });
}

// Browsers older than the program's wants, and a damaged file: without
// WebAssembly, or with the program's bytes cut short, the page says so in
// place of the drawing, not a main page that never answers;
// without DecompressionStream (Safari before 16.4, Firefox before 113) the
// page's own decoder unpacks the program and the pictures, and exercise 1
// is solved as anywhere.
describe(`${BROWSER}, an older browser, a damaged file`, () => {
  let browser;
  before(async () => { browser = await lib.launch(BROWSER, 'cs'); });
  after(async () => browser?.close());
  const without = async (name) => {
    const tab = await lib.newTab(browser);
    await tab.evaluateOnNewDocument((name) => { delete globalThis[name]; }, name);
    return tab;
  };

  it('says so without WebAssembly', async () => {
    const tab = await without('WebAssembly');
    await tab.goto(url, { waitUntil: 'load', timeout: lib.START_DEADLINE_MS });
    const seen = await tab.evaluate(() => ({ text: document.querySelector('main').innerText, pages: document.querySelectorAll('[data-page]').length }));
    assert.deepEqual(seen, { text: 'Tento prohlížeč neumí WebAssembly, a program v něm proto nepoběží. Otevřete jej prosím v novějším prohlížeči.', pages: 0 });
    await tab.close();
  });

  // The program's packed bytes cut short, as a broken download leaves them:
  // the message, whichever way the page unpacks.
  for (const missing of [null, 'DecompressionStream']) {
    it(`says so when the file is damaged${missing ? `, without ${missing}` : ''}`, async () => {
      const page = fs.readFileSync(path.join(lib.settings.web, 'opravitelnost.html'), 'utf8');
      const damaged = page.replace(/(<script type="text\/plain" id="program-binary"[^>]*>)([^<]*)/, (_, tag, packed) => tag + packed.slice(0, packed.length >> 1));
      assert.notEqual(damaged, page, 'no packed program found in the page');
      const file = path.join(lib.settings.out, 'damaged.html');
      fs.mkdirSync(lib.settings.out, { recursive: true });
      fs.writeFileSync(file, damaged);
      const tab = missing ? await without(missing) : await lib.newTab(browser);
      await tab.goto(lib.fileUrl(file), { waitUntil: 'load', timeout: lib.START_DEADLINE_MS });
      // The built drawing (data-stand-in) stays until the program starts,
      // after the first paint, which on a busy machine comes after the load.
      await tab.waitForFunction(() => !document.querySelector('main [data-page], main [data-stand-in]'),
        { timeout: lib.START_DEADLINE_MS, polling: 50 });
      assert.equal(await tab.evaluate(() => document.querySelector('main').innerText),
        'Program se nepodařilo spustit: tento soubor je poškozený. Stáhněte jej prosím znovu.');
      await tab.close();
    });
  }

  it('runs without DecompressionStream', async () => {
    const tab = await without('DecompressionStream');
    await lib.openProgram(tab, url);
    await clicks(tab, TO_EXERCISE(0));
    await assertOnlyPage(tab, 'Form3', 'exercise 1 opened');
    assert.deepEqual(await lib.picturesShown(tab, 'Form3'), lib.picturesDesigned('Form3'), 'the pictures of Form3');
    await solve(tab, 0);
    assertLikeState(await readPage(tab, 'Form3'), pageState('Form3', 'solved', ','), 'exercise 1 solved');
    assert.equal(await tab.evaluate(() => typeof inflateRaw), 'function', 'the page\'s own decoder was not the one used');
    await tab.close();
  });
});
