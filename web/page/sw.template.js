// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: keeps the page's files, so that a later visit works without
// the network, and sees that a page runs the files of one build only. It keeps files only,
// never a game. Its scope is its own folder, and every address here is relative to it, so the
// page works the same from any sub-folder; pages of other folders of the same site keep
// caches of their own. The build fills in the files, address to version, and a version of
// the whole.
//
// Every address but the page's own carries its file's version (the first 16 hex digits of the
// SHA-256 of its bytes, "?v=..."), so an address stands for one content only. The worker
// hands a page no file whose bytes do not match its address's version: kept files were checked
// when kept, others are checked as they come. So whatever the host's cache headers, a page
// gets the files its own HTML names, and only those: an open page keeps working on its own
// build, even after a newer one has come (a new worker waits until no page uses this one, and
// this one's cache stays until then), and the page itself is taken from the network first, so
// that the next visit after an update runs the new build.
//
// The page knows this worker by its version ("sw.js?v=..."), which this worker cannot know
// beforehand: it knows the page by the version of the page with that address plain.
const FILES = {{files}};
const PREFIX = 'gloamrun-';
const SCOPE = self.registration.scope;
const CACHE = `${PREFIX}{{version}} ${SCOPE}`;
const PAGE = './';
const WORKER = new URL(self.location.href).pathname.split('/').pop();
const WORKER_ADDRESS = `${WORKER}${new URL(self.location.href).search}`;

async function digestOf(bytes) {
  const digest = await crypto.subtle.digest('SHA-256', bytes);
  return [...new Uint8Array(digest).slice(0, 8)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function versionOf(response) {
  return digestOf(await response.clone().arrayBuffer());
}

async function pageVersionOf(response) {
  const page = (await response.clone().text()).replaceAll(`"${WORKER_ADDRESS}"`, `"${WORKER}"`);
  return digestOf(new TextEncoder().encode(page));
}

// The version an address asks for, or null for an address without one.
function versionAsked(url) {
  return new URL(url, SCOPE).searchParams.get('v');
}

// A file as the server has it: first as the browser's HTTP cache may give it, then, if that
// is not the version asked for (the cache held another build's file under the same address,
// as the page's does), from the server itself.
async function download(address, version) {
  const versionOfFile = address === PAGE ? pageVersionOf : versionOf;
  for (const cache of ['default', 'reload']) {
    const response = await fetch(address, { cache });
    if (response.ok && (await versionOfFile(response)) === version) return response;
  }
  throw new Error(`${address}: the server does not have this build's file`);
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) =>
      Promise.all(Object.entries(FILES).map(([address, version]) => download(address, version).then((response) => cache.put(address, response)))),
    ),
  );
});

// This folder's caches, this build's first.
async function folderCaches() {
  const names = (await caches.keys()).filter((name) => name.startsWith(PREFIX) && name.endsWith(` ${SCOPE}`));
  return [CACHE, ...names.filter((name) => name !== CACHE)];
}

// Drops the files of this folder's earlier builds: no page uses them any more, as this worker
// waited until none did.
self.addEventListener('activate', (event) => {
  event.waitUntil(
    folderCaches()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// A kept file of any of this folder's builds (an address stands for one content), else the
// server's, if it is the version asked for.
async function file(request) {
  for (const name of await folderCaches()) {
    const kept = await (await caches.open(name)).match(request);
    if (kept) return kept;
  }
  const response = await fetch(request);
  const version = versionAsked(request.url);
  if (version === null || !response.ok || (await versionOf(response)) === version) return response;
  return Response.error();
}

// The page from the server, so that a visit after an update runs the new build; the kept one
// when the server cannot be reached or fails.
async function page(request) {
  try {
    const response = await fetch(request.url, { cache: 'reload', credentials: 'same-origin' });
    if (response.status < 500) return response;
  } catch {
    // Offline: the kept page.
  }
  for (const name of await folderCaches()) {
    const kept = await (await caches.open(name)).match(PAGE);
    if (kept) return kept;
  }
  return Response.error();
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const folder = new URL(PAGE, SCOPE).pathname;
  const isPage = url.pathname === folder || url.pathname === `${folder}index.html`;
  event.respondWith(isPage ? page(request) : file(request));
});
