'use strict';
// Keeps the program's files, so that a second visit, a start from a home
// screen and "Spustit znovu" need no network. The cache is named after the
// files it keeps: a new build comes with a new worker, which takes over
// once it has them all, and the old cache goes.
const CACHE = 'opravitelnost-@VERSION@';
// Each kept file with the digest of its bytes in this build.
const FILES = @FILES@;
// The page, kept once for both of its addresses: the folder's own and
// index.html.
const PAGE = 'index.html';
const scope = () => new URL(self.registration.scope);
const pageURL = () => new URL(PAGE, scope()).href;

// The kept name of an address of this folder: the folder itself is the page.
function keptName(url) {
  const at = new URL(url);
  return at.origin === scope().origin && at.pathname === scope().pathname ? pageURL() : url;
}

// A file as this build has it, taken where the visit that installs the
// worker has just left it, in the browser's cache (nothing more to
// download), else from the network. The digest turns away any other bytes,
// such as an earlier build's page still in that cache.
async function fetchKept(places, integrity) {
  for (const place of places) {
    try {
      return await fetch(new Request(place, { cache: 'force-cache', integrity }));
    } catch (error) {}
  }
  return fetch(new Request(places[places.length - 1], { cache: 'no-cache', integrity }));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The page as the visitor opened it, under whichever address that was.
    const visits = (await self.clients.matchAll({ type: 'window', includeUncontrolled: true }))
      .map((client) => client.url.split('#')[0])
      .filter((url) => keptName(url.split('?')[0]) === pageURL());
    for (const [name, integrity] of Object.entries(FILES)) {
      const url = new URL(name, scope()).href;
      const places = url === pageURL() ? [...new Set([...visits, url])] : [url];
      await cache.put(url, await fetchKept(places, integrity));
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('opravitelnost-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The kept files first; what is not kept comes from the network. A page
// asked for offline under another address of the folder is the program.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(keptName(request.url), { ignoreSearch: true });
    if (kept) return kept;
    try {
      return await fetch(request);
    } catch (error) {
      if (request.mode === 'navigate') return cache.match(pageURL());
      throw error;
    }
  })());
});
