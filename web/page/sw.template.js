// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: keeps the page's files, so that a later visit works without
// the network. It keeps files only, never a game. Its scope is its own folder, and every
// address here is relative to it, so the page works the same from any sub-folder; pages of
// other folders of the same site keep caches of their own. The build fills in the files and
// a version drawn from their contents.
const FILES = {{files}};
const PREFIX = 'gloamrun-';
const CACHE = `${PREFIX}{{version}} ${self.registration.scope}`;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()),
  );
});

// Drops the files of this folder's earlier builds.
self.addEventListener('activate', (event) => {
  const older = (name) => name.startsWith(PREFIX) && name.endsWith(` ${self.registration.scope}`) && name !== CACHE;
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter(older).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The kept file if there is one, else the network. The page is kept as the folder's address
// ("./"), which also answers a visit of index.html.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const page = new URL('./', self.registration.scope);
  const isPage = url.pathname === page.pathname || url.pathname === `${page.pathname}index.html`;
  const key = isPage ? './' : request;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(key, { ignoreSearch: true }))
      .then((kept) => kept ?? fetch(request)),
  );
});
