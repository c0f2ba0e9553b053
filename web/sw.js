// The page's service worker: it keeps the page's files and answers with them,
// so that after one visit the game starts and plays offline; each visit
// fetches them again behind the scenes, so a new version of the page shows
// from the visit after the one that fetched it.
'use strict';

const kept = 'kubro';
// What the game needs to start and play; the app's icons are fetched by the
// browser when it installs the page, not to play.
const files = ['./', 'index.html', 'start.js', 'kubro.js', 'kubro.wasm', 'kubro-header.woff2', 'favicon.png', 'manifest.webmanifest'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kept).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

// Kept files are answered at once and fetched again behind them, for the
// next visit; what is not kept yet comes from the network and is kept.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin)
        return;
    event.respondWith(caches.open(kept).then(async (cache) => {
        const held = await cache.match(event.request, {ignoreSearch: true});
        const fetched = fetch(event.request).then((response) => {
            if (response.ok)
                return cache.put(event.request, response.clone()).then(() => response);
            return response;
        });
        if (!held)
            return fetched;
        event.waitUntil(fetched.catch(() => undefined));
        return held;
    }));
});
