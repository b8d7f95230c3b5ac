'use strict';
// The SCORM package in a course (BROWSER=chromium or firefox): a course page
// served over http offers scorm-again's SCORM 1.2 run-time, as an LMS's
// player does, and holds the package's launch file in a frame (or opens it
// in a window of its own). Solving the exercises by clicks there reports
// to the run-time, in order; closing the page finishes the attempt with
// what was reached committed; run-times that refuse, fail, throw or answer
// slowly leave the program whole; and outside an LMS (the single file from
// the disk, the site on a server, the site in a plain page's frame) the
// program says nothing and keeps nothing.
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const lib = require('./lib.js');
const { packagePath, unpack, courseServer, frameAsTab, contentFrame } = require('./scorm_course.js');

const BROWSER = process.env.BROWSER;
assert.ok(['chromium', 'firefox'].includes(BROWSER), 'BROWSER must be chromium or firefox');
const { EXERCISES, clickAt, clicks, solve, readPage, assertLikeState, pageState } = lib;

// Run-times of the test's own, each set up as window.API by the course
// page, recording its calls as the real one's are ([method, ...args,
// result], and the content frame's event being handled at the call, if
// any). They misbehave each in its own way.
const recorder = (answer) => `
window.calls = [];
(function() {
  const content = () => document.getElementById('sco')?.contentWindow;
  const answer = ${answer};
  const api = {};
  for (const method of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError', 'LMSGetErrorString', 'LMSGetDiagnostic']) {
    api[method] = (...args) => {
      const entry = [method, ...args];
      entry.during = content()?.event?.type || null;
      window.calls.push(entry);
      return answer(method, ...args);
    };
  }
  window.API = api;
})();`;
const busy = (ms) => `{ const until = Date.now() + ${ms}; while (Date.now() < until); }`;
const RUNTIMES = {
  // Every call refused, with an error code to ask for.
  refusing: recorder(`(method) => (method === 'LMSGetLastError' ? '101' : method.startsWith('LMSGet') ? '' : 'false')`),
  // Started, then every call refused with an error.
  failing: recorder(`(method) => (method === 'LMSInitialize' ? 'true' : method === 'LMSGetLastError' ? '351' : method.startsWith('LMSGet') ? '' : 'false')`),
  // Every call throws.
  throwing: recorder(`(method) => { throw new Error(method + ' is broken'); }`),
  // Started, then every call throws.
  'throwing-after-start': recorder(`(method) => { if (method === 'LMSInitialize') return 'true'; throw new TypeError('cmi is undefined'); }`),
  // Every call answers after 400 ms of a busy main thread (a synchronous
  // request to a slow server), rightly.
  slow: recorder(`(method) => { ${busy(400)} return method.startsWith('LMSGet') ? (method === 'LMSGetLastError' ? '0' : '') : 'true'; }`),
  // Answers of the wrong type: booleans, numbers, null.
  odd: recorder(`(method) => ({ LMSInitialize: true, LMSGetValue: null, LMSSetValue: 1, LMSCommit: undefined, LMSFinish: false }[method])`),
  // Something called API that is no run-time at all.
  'not-a-runtime': 'window.calls = []; window.API = { version: "1.2", LMSInitialize: "yes" };',
  // No run-time: a plain page holding the site in a frame.
  none: 'window.calls = [];',
};

// What the run-time was told, as text: methods, and element=value for
// LMSSetValue; LMSGetValue (what the program asks) left out.
const told = (calls) => calls.filter((c) => c[0] !== 'LMSGetValue').map((c) => (c[0] === 'LMSSetValue' ? `${c[1]}=${c[2]}` : c[0]));
async function calls(tab) {
  const seen = await tab.evaluate(() => window.calls.map((c) => ({ call: [...c], during: c.during || null })));
  return seen.map(({ call, during }) => Object.assign(call, { during }));
}

// Waits until the run-time has been told `count` commits (or finishes);
// a commit that does not come within the deadline fails the test.
async function waitForCalls(tab, method, count, why) {
  try {
    await tab.waitForFunction((method, count) => window.calls.filter((c) => c[0] === method).length >= count,
      { timeout: lib.START_DEADLINE_MS, polling: 50 }, method, count);
  } catch (error) {
    assert.fail(`${why}: no ${method} number ${count} within ${lib.START_DEADLINE_MS} ms; told ${JSON.stringify(told(await calls(tab)))}`);
  }
}

// Two frames and a task in the content frame: whatever the program put off
// until after the frame that follows a click has run by then.
async function settled(frame) {
  await frame.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0)))));
}

// What the LMS stored of the course page's attempt.
async function stored(server, tab) {
  const attempt = await tab.evaluate(() => window.attempt);
  return () => server.commits.filter((c) => c.attempt === attempt);
}

// Waits (in node) until the server holds the end of the attempt (stored()),
// and returns what it stored then.
async function waitForEnd(commits, why) {
  const deadline = Date.now() + lib.START_DEADLINE_MS;
  const ends = () => commits().filter((c) => c.finished);
  while (!ends().length && Date.now() < deadline) await new Promise((r) => setTimeout(r, 50));
  assert.equal(ends().length, 1, `${why}: the LMS stored the attempt's end ${ends().length} times within ${lib.START_DEADLINE_MS} ms`);
  return ends()[0];
}

// A course page opened with the content in its frame, the program started.
async function openCourse(browser, server, query = '') {
  const tab = await lib.newTab(browser);
  const problems = [];
  tab.on('console', (message) => problems.push(`console ${message.type()}: ${message.text()}`));
  tab.on('pageerror', (error) => problems.push(`error: ${error.message}`));
  await tab.goto(`${server.base}/course/${query}`, { waitUntil: 'load', timeout: lib.START_DEADLINE_MS });
  const frame = await contentFrame(tab);
  const content = await frameAsTab(tab, frame);
  await lib.waitForOnlyPage(content, 'Form1', 'the program started in the course page\'s frame');
  return { tab, frame, content, problems };
}

// Elements of the document that are neither the program's pages nor what
// the page itself carries (its scripts, templates, the no-script note).
async function strangers(frame) {
  return frame.evaluate(() => [...document.body.children].filter((e) => !['MAIN', 'NOSCRIPT', 'TEMPLATE', 'SCRIPT'].includes(e.tagName))
    .concat([...document.querySelector('main').children].filter((e) => !e.matches('section.page')))
    .map((e) => e.outerHTML.slice(0, 120)));
}

const RESULTS = (n) => Object.fromEntries(Object.entries(EXERCISES[n].results).map(([label, [comma]]) => [label, comma]));
async function assertSolved(content, n, why) {
  const page = EXERCISES[n].page;
  const seen = await readPage(content, page);
  for (const [label, text] of Object.entries(RESULTS(n))) assert.equal(seen.controls[label]?.caption, text, `${why}: ${page}.${label}`);
  assertLikeState(seen, pageState(page, 'solved', ','), why);
}

describe(`${BROWSER}, the SCORM package in a course page`, () => {
  let browser, server, shot;
  before(async () => {
    const folder = unpack(packagePath(), path.join(lib.settings.out, `scorm-package-${BROWSER}`));
    server = await courseServer(folder, RUNTIMES, { site: path.join(lib.settings.web, 'site') });
    browser = await lib.launch(BROWSER, 'cs');
    shot = lib.screenshots(`${BROWSER}-scorm`);
  });
  after(async () => {
    await browser?.close();
    await server?.stop();
  });

  it('reports each exercise solved by clicks, in order, and "Konec" finishes the attempt', async () => {
    const { tab, frame, content, problems } = await openCourse(browser, server);
    const commits = await stored(server, tab);
    await waitForCalls(tab, 'LMSCommit', 1, 'the start');
    assert.deepEqual(told(await calls(tab)), ['LMSInitialize', 'cmi.core.lesson_status=incomplete', 'cmi.core.score.min=0',
      'cmi.core.score.max=100', 'cmi.core.score.raw=0', 'cmi.core.exit=suspend', 'LMSCommit'], 'told at the start');
    await shot(tab, 'started');

    // A check that finds a wrong solution is no exercise solved.
    await clicks(content, lib.wayToExercise(0));
    await clickAt(content, 'Form3', 'Button3');
    await settled(frame);
    assert.equal(told(await calls(tab)).length, 7, `told after a failed check: ${JSON.stringify(told(await calls(tab)).slice(7))}`);
    await clickAt(content, 'Form3', 'Button2');

    const expected = [
      ['cmi.core.score.raw=33', 'cmi.suspend_data=solved=Form3'],
      ['cmi.core.score.raw=67', 'cmi.suspend_data=solved=Form3,Form4'],
      ['cmi.core.lesson_status=completed', 'cmi.core.score.raw=100', 'cmi.suspend_data=solved=Form3,Form4,Form5', 'cmi.core.exit='],
    ];
    let before = told(await calls(tab)).length;
    for (let n = 0; n < 3; n++) {
      await clickAt(content, 'Form2', EXERCISES[n].radio);
      await clickAt(content, 'Form2', 'Button2');
      await solve(content, n);
      await waitForCalls(tab, 'LMSCommit', n + 2, `${EXERCISES[n].page} solved`);
      await shot(tab, `${EXERCISES[n].page}-solved`);
      await assertSolved(content, n, `${EXERCISES[n].page} solved in the course`);
      const now = told(await calls(tab));
      assert.deepEqual(now.slice(before), [...expected[n], 'LMSCommit'], `told once ${EXERCISES[n].page} was solved`);
      before = now.length;
      await clickAt(content, EXERCISES[n].page, 'Button2');
    }
    // Solved again, an exercise raises nothing.
    await clickAt(content, 'Form2', EXERCISES[0].radio);
    await clickAt(content, 'Form2', 'Button2');
    await solve(content, 0);
    await settled(frame);
    assert.deepEqual(told(await calls(tab)).slice(before), [], 'told after exercise 1 was solved a second time');

    await clickAt(content, 'Form3', 'Button1');
    await clickAt(content, 'Form1', 'Button1');
    await waitForCalls(tab, 'LMSFinish', 1, '"Konec"');
    const end = told(await calls(tab)).slice(before);
    assert.equal(end.length, 2, `told at "Konec": ${JSON.stringify(end)}`);
    assert.match(end[0], /^cmi\.core\.session_time=\d{2,4}:\d{2}:\d{2}$/);
    assert.equal(end[1], 'LMSFinish');
    assert.ok(await frame.evaluate(() => document.body.innerText.includes('Program skončil.')), 'the end text after "Konec"');
    await shot(tab, 'ended');
    // The run-time took every value (scorm-again checks each against the
    // data model), and the LMS stored the attempt as completed.
    const refused = (await calls(tab)).filter((c) => c.at(-1) !== 'true' && c[0] !== 'LMSGetValue');
    assert.deepEqual(refused, [], 'calls the run-time refused');
    const last = await waitForEnd(commits, 'the attempt');
    assert.deepEqual([last.cmi.core.lesson_status, last.cmi.core.score.raw, last.cmi.core.score.min, last.cmi.core.score.max],
      ['completed', '100', '0', '100'], 'what the LMS stored');
    lib.assertNone(problems, 'said on the course page or in the frame');
    await tab.close();
  });

  // The tab closed once exercise 1 was solved and its result shown (its
  // score committed by then): the LMS holds the attempt incomplete, at 33,
  // to be resumed. (Its own page goes with the tab, so whether it stores
  // the LMSFinish the program sends as the page goes is its own affair.)
  it('leaves the attempt incomplete with its score committed when the tab is closed after one exercise', async () => {
    const { tab, content } = await openCourse(browser, server);
    const commits = await stored(server, tab);
    await waitForCalls(tab, 'LMSCommit', 1, 'the start');
    await clicks(content, lib.wayToExercise(0));
    await solve(content, 0);
    await waitForCalls(tab, 'LMSCommit', 2, 'Form3 solved');
    await tab.close({ runBeforeUnload: true });
    const last = commits().at(-1), core = last.cmi.core;
    assert.deepEqual([core.lesson_status, core.score.raw, core.score.max, core.exit, last.cmi.suspend_data],
      ['incomplete', '33', '100', 'suspend', 'solved=Form3'], 'what the LMS stored as the tab closed');
  });

  // The LMS's player takes its frame elsewhere (another activity): the page
  // goes, and the attempt is finished, with what it reached.
  it('finishes the attempt as its frame is taken elsewhere', async () => {
    const { tab, content } = await openCourse(browser, server);
    const commits = await stored(server, tab);
    await clicks(content, lib.wayToExercise(1));
    await solve(content, 1);
    await waitForCalls(tab, 'LMSCommit', 2, 'Form4 solved');
    await tab.evaluate(() => { document.getElementById('sco').src = 'about:blank'; });
    await waitForCalls(tab, 'LMSFinish', 1, 'the frame taken elsewhere');
    const seen = told(await calls(tab));
    assert.match(seen.at(-2), /^cmi\.core\.session_time=\d{2,4}:\d{2}:\d{2}$/);
    assert.equal(seen.at(-1), 'LMSFinish');
    const end = await waitForEnd(commits, 'the frame taken elsewhere');
    assert.deepEqual([end.cmi.core.lesson_status, end.cmi.core.score.raw, end.cmi.core.exit], ['incomplete', '33', 'suspend'], 'what the LMS stored at the end');
    await tab.close();
  });

  // The LMS holds what an earlier session of the attempt left, or shows it
  // for review: the program goes on from there, never lowers the score or
  // the status, and in review mode records nothing. Exercise 2 is solved.
  const EARLIER = [
    { name: 'an attempt resumed after exercise 1',
      data: { core: { entry: 'resume', lesson_status: 'incomplete', score: { raw: '33', min: '0', max: '100' } }, suspend_data: 'solved=Form3' },
      start: ['LMSInitialize', 'cmi.core.exit=suspend', 'LMSCommit'],
      solved: ['cmi.core.score.min=0', 'cmi.core.score.max=100', 'cmi.core.score.raw=67', 'cmi.suspend_data=solved=Form3,Form4', 'LMSCommit'],
      stored: ['incomplete', '67'] },
    { name: 'a completed attempt revisited',
      data: { core: { lesson_status: 'completed', score: { raw: '100' } }, suspend_data: 'solved=Form3,Form4,Form5' },
      start: ['LMSInitialize', 'cmi.core.exit=', 'LMSCommit'], solved: [], stored: ['completed', '100'] },
    { name: 'an attempt in the LMS\'s review mode',
      data: { core: { lesson_mode: 'review', lesson_status: 'incomplete', score: { raw: '33' } } },
      start: ['LMSInitialize'], solved: [], stored: ['incomplete', '33'] },
  ];
  for (const { name, data, start, solved, stored: expected } of EARLIER) {
    it(`goes on from what the LMS holds: ${name}`, async () => {
      const { tab, frame, content, problems } = await openCourse(browser, server, `?data=${encodeURIComponent(JSON.stringify(data))}`);
      const commits = await stored(server, tab);
      await settled(frame);
      assert.deepEqual(told(await calls(tab)), start, 'told at the start');
      await clicks(content, lib.wayToExercise(1));
      await solve(content, 1);
      await settled(frame);
      assert.deepEqual(told(await calls(tab)).slice(start.length), solved, 'told once Form4 was solved');
      await clickAt(content, 'Form4', 'Button1');
      await clickAt(content, 'Form1', 'Button1');
      await waitForCalls(tab, 'LMSFinish', 1, '"Konec"');
      const end = await waitForEnd(commits, '"Konec"');
      assert.deepEqual([end.cmi.core.lesson_status, end.cmi.core.score.raw], expected, 'what the LMS stored at the end');
      lib.assertNone(problems, 'said on the course page or in the frame');
      await tab.close();
    });
  }

  // Moodle's "New window": the course page opens the launch file in a
  // window of its own, whose opener holds the run-time; closing that window
  // finishes the attempt, and the course page is there to see it.
  it('reports from a window of its own, and finishes as it is closed', async () => {
    const tab = await lib.newTab(browser);
    await tab.goto(`${server.base}/course/?opened`, { waitUntil: 'load', timeout: lib.START_DEADLINE_MS });
    const opened = new Promise((resolve) => tab.once('popup', resolve));
    await tab.click('#open');
    const window = await opened;
    await lib.waitForOnlyPage(window, 'Form1', 'the program started in its own window');
    await waitForCalls(tab, 'LMSCommit', 1, 'the start');
    await clicks(window, lib.wayToExercise(2));
    await solve(window, 2);
    await waitForCalls(tab, 'LMSCommit', 2, 'Form5 solved');
    await shot(window, 'window-Form5-solved');
    await window.close({ runBeforeUnload: true });
    await waitForCalls(tab, 'LMSFinish', 1, 'the window closed');
    const seen = told(await calls(tab));
    assert.deepEqual(seen.slice(7, 10), ['cmi.core.score.raw=33', 'cmi.suspend_data=solved=Form5', 'LMSCommit'], 'told once Form5 was solved');
    assert.match(seen.at(-2), /^cmi\.core\.session_time=/);
    assert.equal(seen.at(-1), 'LMSFinish');
    await tab.close();
  });

  // However the run-time misbehaves, the three exercises are solved by
  // clicks with their results, "Konec" ends the program, nothing is said,
  // no value is handed over twice nor a commit made with nothing new, no call
// is made while a click is being handled,
  // and a run-time that refuses to start hears nothing more.
  for (const runtime of ['refusing', 'failing', 'throwing', 'throwing-after-start', 'slow', 'odd', 'not-a-runtime']) {
    it(`stays whole beside a run-time that is ${runtime}`, async () => {
      const { tab, frame, content, problems } = await openCourse(browser, server, `?runtime=${runtime}`);
      await clickAt(content, 'Form1', 'Button2');
      for (let n = 0; n < 3; n++) {
        await clickAt(content, 'Form2', EXERCISES[n].radio);
        await clickAt(content, 'Form2', 'Button2');
        await clickAt(content, EXERCISES[n].page, 'Button3');
        assertLikeState(await readPage(content, EXERCISES[n].page), pageState(EXERCISES[n].page, 'marked'), `${EXERCISES[n].page} checked unsolved`);
        await solve(content, n);
        await assertSolved(content, n, `${EXERCISES[n].page} solved beside a run-time that is ${runtime}`);
        await clickAt(content, EXERCISES[n].page, 'Button2');
      }
      await settled(frame);
      assert.deepEqual(await strangers(frame), [], 'written to the page');
      await clickAt(content, 'Form2', 'Button1');
      await clickAt(content, 'Form1', 'Button1');
      await frame.waitForFunction(() => document.body.innerText.includes('Program skončil.'), { timeout: lib.START_DEADLINE_MS, polling: 50 });
      await settled(frame);
      const seen = await calls(tab);
      await tab.close({ runBeforeUnload: true });
      const twice = seen.filter((c) => c[0] !== 'LMSCommit').map((c) => JSON.stringify([...c])).filter((c, i, all) => all.indexOf(c) !== i);
      assert.deepEqual(twice, [], 'calls made twice');
      const idle = told(seen).filter((c, i, all) => c === 'LMSCommit' && (i === 0 || ['LMSCommit', 'LMSInitialize'].includes(all[i - 1])));
      assert.deepEqual(idle, [], `commits with nothing new before them: ${JSON.stringify(told(seen))}`);
      assert.deepEqual(seen.filter((c) => c.during && c.during !== 'pagehide').map((c) => `${c[0]} during ${c.during}`), [],
        'calls made while the program handled an event');
      if (runtime === 'refusing' || runtime === 'throwing') assert.deepEqual(told(seen), ['LMSInitialize'], 'told a run-time that refused to start');
      else if (runtime !== 'not-a-runtime') assert.ok(told(seen).includes('LMSFinish'), `no LMSFinish at "Konec": ${JSON.stringify(told(seen))}`);
      lib.assertNone(problems, 'said on the course page or in the frame');
    });
  }

  // Outside an LMS: the single file from the disk, the site from a server,
  // and the site in a plain page's frame. The program looks for a run-time
  // (a trap on window.API counts the looks), finds none, and then says
  // nothing, asks the server for nothing but its own files, keeps nothing
  // in the browser's storage, and works.
  for (const where of ['the single file', 'the site', 'the site in a frame']) {
    it(`says nothing and keeps nothing outside an LMS: ${where}`, async () => {
      // A context of its own: no service worker of the runs before asks
      // the server for anything meanwhile.
      const context = await browser.createBrowserContext();
      const tab = await context.newPage();
      if (BROWSER === 'chromium') await tab.setViewport({ width: 1280, height: 800 });
      const problems = [];
      tab.on('console', (message) => problems.push(`console ${message.type()}: ${message.text()}`));
      tab.on('pageerror', (error) => problems.push(`error: ${error.message}`));
      await tab.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'API', { configurable: true, get() { window.apiLooks = (window.apiLooks || 0) + 1; return undefined; } });
      });
      const asked = server.log.length;
      let content = tab, frame = tab.mainFrame();
      if (where === 'the single file') await lib.openProgram(tab, lib.fileUrl(path.join(lib.settings.web, 'opravitelnost.html')));
      else if (where === 'the site') await lib.openProgram(tab, `${server.base}/site/index.html`);
      else {
        await tab.goto(`${server.base}/course/?runtime=none&site`, { waitUntil: 'load', timeout: lib.START_DEADLINE_MS });
        frame = await contentFrame(tab);
        content = await frameAsTab(tab, frame);
        await lib.waitForOnlyPage(content, 'Form1', 'the site started in the frame');
      }
      await clicks(content, lib.wayToExercise(1));
      await solve(content, 1);
      await assertSolved(content, 1, `Form4 solved in ${where}`);
      await settled(frame);
      assert.deepEqual(await strangers(frame), [], 'written to the page');
      const kept = await frame.evaluate(() => ({ looks: window.apiLooks || 0, local: localStorage.length, session: sessionStorage.length, cookie: document.cookie }));
      assert.ok(kept.looks > 0, 'the program never looked for a run-time');
      assert.deepEqual({ ...kept, looks: 0 }, { looks: 0, local: 0, session: 0, cookie: '' }, 'kept in the browser');
      await clickAt(content, 'Form4', 'Button1');
      await clickAt(content, 'Form1', 'Button1');
      await frame.waitForFunction(() => document.body.innerText.includes('Program skončil.'), { timeout: lib.START_DEADLINE_MS, polling: 50 });
      const site = fs.readdirSync(path.join(lib.settings.web, 'site'));
      const elsewhere = server.log.slice(asked).filter((r) => !(r.root === 'site' && ['', ...site].includes(r.path)) && !['course', 'runtime'].includes(r.root));
      assert.deepEqual(elsewhere, [], 'asked of the server beyond the site\'s own files');
      lib.assertNone(problems, 'said in the page');
      await context.close();
    });
  }
});
