// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every other suite counts on: a test's browser context starts with nothing of another
// context's (no storage, cookie, cache or service worker of the same site), and the pages of
// one context share theirs, as a browser's tabs do.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openGame } from '../harness/game-page.mjs';
import { inEachBrowser } from '../harness/site.mjs';

// Runs in a page: what it finds kept for its site.
async function keptForSite() {
  return {
    local: localStorage.getItem('kept'),
    cookie: document.cookie,
    workers: (await navigator.serviceWorker.getRegistrations()).length,
    controlled: navigator.serviceWorker.controller !== null,
    caches: (await caches.keys()).length > 0,
  };
}

inEachBrowser('Browser contexts', (suite) => {
  test('a context shares its site\'s storage and service worker between its pages, never with another', async () => {
    // A file of the site that is not the page: opening it registers no service worker.
    const file = new URL('icons/gloamrun-16.png', suite.server.url).href;
    const first = await openGame(suite.browser, suite.server.url);
    const other = await suite.browser.createBrowserContext();
    try {
      await first.page.evaluate(async () => {
        localStorage.setItem('kept', 'yes');
        document.cookie = 'kept=yes';
        await navigator.serviceWorker.ready;
      });
      const sibling = await first.context.newPage();
      await sibling.goto(file);
      assert.deepEqual(await sibling.evaluate(keptForSite), { local: 'yes', cookie: 'kept=yes', workers: 1, controlled: true, caches: true });
      const stranger = await other.newPage();
      await stranger.goto(file);
      assert.deepEqual(await stranger.evaluate(keptForSite), { local: null, cookie: '', workers: 0, controlled: false, caches: false });
    } finally {
      await other.close();
      await first.close();
    }
  });
});
