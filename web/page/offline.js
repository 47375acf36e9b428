// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the service worker, which keeps the page's files so that a second visit works
// without the network. The page names it (<meta name="gloamrun-service-worker">) by an
// address that changes with every build, so that the browser takes the new build's worker
// whatever the host says of the file's time. Its scope is the page's own folder. Done once
// the page has loaded (and, main.js, the game logic has come or failed), so that it does not
// compete with the first visit's files nor ask for the logic a second time; where it
// cannot be registered (no service workers, a site that forbids them, a browser that refuses
// the site any storage) the game runs all the same, online only.

export function keepForOffline(win = window) {
  const named = win.document.querySelector('meta[name="gloamrun-service-worker"]');
  if (!('serviceWorker' in win.navigator) || named === null || storageRefused(win)) return;
  const address = new URL(named.content, win.document.baseURI).href;
  const register = () => win.navigator.serviceWorker.register(address).catch(() => {});
  if (win.document.readyState === 'complete') register();
  else win.addEventListener('load', register, { once: true });
}

// A browser that refuses the site its storage (cookies blocked in its settings) refuses it a
// service worker too, and Firefox then writes the refusal to the console as an error.
function storageRefused(win) {
  try {
    void win.sessionStorage; // throws where the site may store nothing
    return false;
  } catch {
    return true;
  }
}
