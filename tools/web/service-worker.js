'use strict';
// Keeps the program's files, so that a second visit, a start from a home
// screen and "Spustit znovu" need no network. The cache is named after the
// files it keeps: a new build comes with a new worker, which takes over
// once it has them all, and the old cache goes.
const CACHE = 'opravitelnost-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES);
    // The folder's own address, where the server answers it with the page.
    await cache.add('./').catch(() => {});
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
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    try {
      return await fetch(request);
    } catch (error) {
      if (request.mode === 'navigate') return cache.match('index.html');
      throw error;
    }
  })());
});
