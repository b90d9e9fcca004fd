// Keeps the whole game for play without a network: the page, the program and both content
// packages. The build writes its own stamp below, so a new build is a new worker: it fetches
// the new files while the old ones still play, and takes over on the next start.
const BUILD = '@BUILD@';
const CACHE = 'minimart-' + BUILD;
const FILES = ['./', 'index.html', 'minimart.js', 'minimart.wasm', 'minimart.data',
               'minimart-more.js', 'minimart-more.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // Fresh from the server, not from the browser's own cache of the last build.
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) {
      return n.indexOf('minimart-') === 0 && n !== CACHE;
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// The kept copy first (index.html?scene=NAME is the same page); the network for anything else.
self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
