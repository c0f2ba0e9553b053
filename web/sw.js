// The page's service worker: it keeps the page's files, fetched afresh when
// the network is there and taken from what it kept when it is not, so that
// after one visit the game starts and plays offline.
'use strict';

const kept = 'kubro';
// What the game needs to start and play; the app's icons are fetched by the
// browser when it installs the page, not to play.
const files = ['./', 'index.html', 'kubro.js', 'kubro.wasm', 'kubro-header.woff2', 'favicon.png', 'manifest.webmanifest'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(kept).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin)
        return;
    event.respondWith(fetch(event.request).then((response) => {
        if (response.ok) {
            const copy = response.clone();
            event.waitUntil(caches.open(kept).then((cache) => cache.put(event.request, copy)));
        }
        return response;
    }, () => caches.match(event.request, {ignoreSearch: true}).then((response) => response || Response.error())));
});
