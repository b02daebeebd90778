// Keeps the game's files in the browser, so that it plays offline after its first visit.
// tools/web.sh writes the build's own stamp in place of @BUILD@: a new build is a new cache,
// and the old one goes once the new one is complete.
const CACHE = 'mossgrove-@BUILD@';
const FILES = ['mossgrove.html', 'mossgrove.js', 'mossgrove.wasm', 'mossgrove.data',
  'manifest.webmanifest', 'icon-256.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache, whatever the query (?level=1 is the same page);
// anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((c) => c.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
