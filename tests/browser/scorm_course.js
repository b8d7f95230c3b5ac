'use strict';
// What the SCORM runs share: the package ZIP of the web build read as an LMS
// reads it, and a course page on a loopback server that offers scorm-again's
// SCORM 1.2 run-time to the package's launch file in a frame, as an LMS's
// player does, storing what the run-time commits.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const lib = require('./lib.js');

// The one SCORM package the web build leaves beside the single file.
function packagePath() {
  const found = fs.readdirSync(lib.settings.web).filter((name) => /^opravitelnost-.*-scorm12\.zip$/.test(name));
  assert.equal(found.length, 1, `expected one opravitelnost-VERSION-scorm12.zip in ${lib.settings.web}, found ${JSON.stringify(found)}`);
  return path.join(lib.settings.web, found[0]);
}

// The entries of a ZIP as { name: bytes }, from its central directory, each
// checked against its local header and its CRC; a ZIP an LMS's unzip would
// stumble on fails here.
function readZip(file) {
  const zip = fs.readFileSync(file);
  const end = zip.lastIndexOf(Buffer.from([0x50, 0x4b, 0x05, 0x06]));
  assert.ok(end >= 0 && end + 22 <= zip.length, `${file}: no end of central directory`);
  const count = zip.readUInt16LE(end + 10);
  let at = zip.readUInt32LE(end + 16);
  const entries = {};
  for (let i = 0; i < count; i++) {
    assert.equal(zip.readUInt32LE(at), 0x02014b50, `${file}: central directory entry ${i} is damaged`);
    const method = zip.readUInt16LE(at + 10), crc = zip.readUInt32LE(at + 16);
    const size = zip.readUInt32LE(at + 20), length = zip.readUInt32LE(at + 24);
    const nameLength = zip.readUInt16LE(at + 28), extra = zip.readUInt16LE(at + 30), comment = zip.readUInt16LE(at + 32);
    const local = zip.readUInt32LE(at + 42);
    const name = zip.subarray(at + 46, at + 46 + nameLength).toString('utf8');
    at += 46 + nameLength + extra + comment;
    assert.equal(zip.readUInt32LE(local), 0x04034b50, `${file}: ${name} has no local header`);
    const start = local + 30 + zip.readUInt16LE(local + 26) + zip.readUInt16LE(local + 28);
    const stored = zip.subarray(start, start + size);
    assert.ok([0, 8].includes(method), `${file}: ${name} is packed by method ${method}, neither stored nor deflated`);
    const bytes = method === 8 ? zlib.inflateRawSync(stored) : stored;
    assert.equal(bytes.length, length, `${file}: ${name} unpacks to ${bytes.length} bytes, its header says ${length}`);
    assert.equal(zlib.crc32(bytes) >>> 0, crc, `${file}: ${name} fails its CRC`);
    assert.ok(!(name in entries), `${file}: ${name} is in the ZIP twice`);
    entries[name] = bytes;
  }
  return entries;
}

// The package unpacked into `folder`, as an LMS does on upload.
function unpack(file, folder) {
  fs.rmSync(folder, { recursive: true, force: true });
  for (const [name, bytes] of Object.entries(readZip(file))) {
    if (name.endsWith('/')) continue;
    const target = path.join(folder, name);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.writeFileSync(target, bytes);
  }
  return folder;
}

// scorm-again's browser files (dist/), where its SCORM 1.2 run-time is.
const scormAgain = () => path.dirname(require.resolve('scorm-again/scorm12'));

// The course page: scorm-again's SCORM 1.2 run-time as window.API, told to
// commit to this server under the page's own window.attempt, holding what
// the query's data gives (an earlier session's values), every call the
// content makes recorded in order (window.calls: [method, element, value,
// result]), and the content's launch
// file in a frame. `runtime` names a stand-in run-time of the test instead
// (a script that sets window.API itself), for run-times that misbehave.
function coursePage({ launch, runtime, opened }) {
  const real = `
<script src="/scorm-again/scorm12.min.js"></script>
<script>
window.calls = [];
window.attempt = String(Math.random()).slice(2);
window.API = new Scorm12API({ lmsCommitUrl: '/lms/commit?attempt=' + window.attempt, terminateCommitParam: 'finished',
  autocommit: false, logLevel: 5 });
const held = new URLSearchParams(location.search).get('data');
if (held) window.API.loadFromJSON(JSON.parse(held));
for (const method of ['LMSInitialize', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSFinish']) {
  const own = window.API[method].bind(window.API);
  window.API[method] = (...args) => {
    const result = own(...args);
    window.calls.push([method, ...args, result]);
    return result;
  };
}
</script>`;
  // The frame as large as the largest page, with a little room for its
  // scroll bars; in a new window (Moodle's "New window") the same size.
  const content = opened
    ? `<button id="open" onclick="window.open('${launch}', 'sco', 'width=960,height=600')">Otevřít</button>`
    : `<iframe id="sco" src="${launch}" title="Opravitelnost" style="width:960px;height:600px;border:1px solid #444"></iframe>`;
  return `<!DOCTYPE html>
<html lang="cs"><head><meta charset="utf-8"><title>Kurz</title><link rel="icon" href="data:,">${runtime ? `<script src="/runtime/${runtime}.js"></script>` : real}</head>
<body style="margin:8px;font:14px sans-serif"><p>Kapitola opravitelnost</p>${content}</body></html>`;
}

// A loopback server for the course: /course/ the course page (query:
// runtime, opened, data, and site for the site's page in place of the
// package's), /package/ the unpacked package, /scorm-again/ the
// run-time's files, /runtime/ the test's stand-in run-times (`runtimes`:
// name -> script), /lms/commit what scorm-again commits (kept in
// `commits`, each the commit object it sent, with the course page's
// `attempt` and `finished` where it was the attempt's last), and the folders of `roots` under their names. Every
// request is logged.
async function courseServer(packageFolder, runtimes = {}, roots = {}) {
  const log = [];
  const commits = [];
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://x');
    const [, root, ...rest] = url.pathname.split('/');
    log.push({ method: request.method, root, path: decodeURIComponent(rest.join('/')) });
    if (root === 'lms' && request.method === 'POST') {
      const parts = [];
      request.on('data', (part) => parts.push(part));
      request.on('end', () => {
        const body = Buffer.concat(parts).toString('utf8');
        commits.push({ ...JSON.parse(body), attempt: url.searchParams.get('attempt'), finished: url.searchParams.get('finished') === 'true' });
        response.writeHead(200, { 'Content-Type': 'application/json' }).end('{"result":true,"errorCode":0}');
      });
      return;
    }
    let body = null, type = 'text/html; charset=utf-8';
    if (root === 'course') {
      body = coursePage({ launch: url.searchParams.has('site') ? '/site/index.html' : '/package/index.html',
        runtime: url.searchParams.get('runtime'), opened: url.searchParams.has('opened') });
    } else if (root === 'runtime' && runtimes[path.basename(rest.join('/'), '.js')]) {
      body = runtimes[path.basename(rest.join('/'), '.js')];
      type = 'text/javascript';
    } else {
      const folder = { ...roots, package: packageFolder, 'scorm-again': scormAgain() }[root];
      const file = folder && path.join(folder, decodeURIComponent(rest.join('/')));
      if (file && file.startsWith(folder + path.sep) && fs.existsSync(file) && fs.statSync(file).isFile()) {
        body = fs.readFileSync(file);
        type = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.json': 'application/json',
          '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
          '.txt': 'text/plain; charset=utf-8', '.xml': 'application/xml' }[path.extname(file)] || 'application/octet-stream';
      }
    }
    if (body === null) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache' }).end(body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    base: `http://127.0.0.1:${server.address().port}`,
    log,
    commits,
    stop: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(done);
    }),
  };
}

// The content's frame as lib.js's clicks and reads want a tab: its document
// for reading, the tab's mouse for clicks, moved by where the frame stands.
async function frameAsTab(tab, frame) {
  const owner = await frame.frameElement();
  const offset = await owner.evaluate((f) => {
    const r = f.getBoundingClientRect();
    return { x: r.left + f.clientLeft, y: r.top + f.clientTop };
  });
  return {
    $: (s) => frame.$(s),
    evaluate: (...args) => frame.evaluate(...args),
    evaluateHandle: (...args) => frame.evaluateHandle(...args),
    waitForFunction: (...args) => frame.waitForFunction(...args),
    screenshot: (...args) => tab.screenshot(...args),
    mouse: { click: (x, y) => tab.mouse.click(x + offset.x, y + offset.y) },
    keyboard: tab.keyboard,
  };
}

// The frame of the course page's content once it has loaded.
async function contentFrame(tab) {
  const handle = await tab.waitForSelector('#sco', { timeout: lib.START_DEADLINE_MS });
  const frame = await handle.contentFrame();
  assert.ok(frame, 'the course page has no content frame');
  return frame;
}

module.exports = { packagePath, readZip, unpack, courseServer, frameAsTab, contentFrame };
