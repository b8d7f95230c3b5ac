'use strict';
// A plain static web server on 127.0.0.1, on a port the system picks, for
// the browser run and the web benchmark. `roots` maps the first part of a
// path to a folder: { site: 'build-web/site' } serves /site/index.html.
// With `gzip`, every answer is sent compressed with gzip -9, compressed once
// per version of the file and kept, as a server of static files keeps its
// compressed copies: compressing the program anew takes this server longer
// than the browser takes to show it, and no page should pay for that. It logs every
// file it sends (`log`: root, path, who asked as the browser's Sec-Fetch-Dest
// says, bytes sent), and `stop` ends it for good: every connection is cut
// and the port refuses new ones. With `hold(root, path, body)` giving a
// byte offset, a file is sent up to there at once and the rest when
// `release()` is called, as a slow link would bring it late.
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml', '.ico': 'image/x-icon',
  '.wasm': 'application/wasm', '.css': 'text/css', '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8' };

const gzip9 = (bytes) => zlib.gzipSync(bytes, { level: 9 });

function serve(roots, { gzip = false, hold = () => null } = {}) {
  const log = [];
  let release = () => {};
  const released = new Promise((resolve) => { release = resolve; });
  const compressed = new Map();  // file -> { version, body }
  const gzipped = (file) => {
    const stat = fs.statSync(file);
    const version = `${stat.mtimeMs} ${stat.size}`;
    let kept = compressed.get(file);
    if (!kept || kept.version !== version) compressed.set(file, kept = { version, body: gzip9(fs.readFileSync(file)) });
    return kept.body;
  };
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const [, root, ...rest] = decodeURIComponent(new URL(request.url, 'http://x').pathname).split('/');
    const folder = roots[root] && path.resolve(roots[root]);
    const file = folder && path.join(folder, rest.join('/') || 'index.html');
    if (!file || !file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const body = gzip ? gzipped(file) : fs.readFileSync(file);
    log.push({ root, path: rest.join('/'), dest: request.headers['sec-fetch-dest'] || '', bytes: body.length });
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      ...(gzip ? { 'Content-Encoding': 'gzip' } : {}), 'Content-Length': body.length, 'Cache-Control': 'no-cache' });
    const at = hold(root, rest.join('/'), body);
    if (at === null || at === undefined) {
      response.end(body);
      return;
    }
    response.write(body.subarray(0, at));
    released.then(() => response.end(body.subarray(at)));
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    base: `http://127.0.0.1:${server.address().port}`,
    log,
    release,
    stop: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(done);
    }),
  })));
}

module.exports = { serve, gzip9 };
