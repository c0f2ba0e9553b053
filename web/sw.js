// The page's service worker: it keeps one whole version of the page's files
// and answers with them, so that after one visit the game starts and plays
// offline. The build writes in its version and each file's hash, so a new
// build is a new worker: it keeps its set only once every file of it has
// come as the build made it, and it takes over only once no page runs the
// version before, whose files it then deletes. A page never meets two
// versions' files; a failed update leaves the last whole set in place.
'use strict';

const version = '@VERSION@';
const kept = `kubro-${version}`;
// What the game needs to start and play, each with its hash; the app's icons
// are fetched by the browser when it installs the page, not to play.
const files = @FILES@;

self.addEventListener('install', (event) => {
    // Each past the browser's cache and checked against its hash; addAll
    // keeps nothing unless everything came.
    const requests = Object.entries(files).map(([file, integrity]) => new Request(file, {integrity, cache: 'no-cache'}));
    event.waitUntil(caches.open(kept).then((cache) => cache.addAll(requests)).catch((error) =>
        caches.delete(kept).then(() => { throw error; })));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('kubro') && name !== kept)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// Answered from this version's set alone; what it does not hold (the app's
// icons) comes from the network.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(kept)
        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
        .then((held) => held || fetch(event.request)));
});
