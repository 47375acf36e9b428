// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the service worker (sw.js, beside this module), which keeps the page's files so
// that a second visit works without the network. Its scope is the page's own folder. Done
// once the page has loaded, so that it does not compete with the first visit's files; where
// it cannot be registered (no service workers, a site that forbids them, a browser that refuses
// the site any storage) the game runs all the same, online only.

export function keepForOffline(win = window, base = import.meta.url) {
  if (!('serviceWorker' in win.navigator) || storageRefused(win)) return;
  const register = () => win.navigator.serviceWorker.register(new URL('sw.js', base).href).catch(() => {});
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
