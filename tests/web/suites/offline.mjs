// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Installable and offline: a web app manifest with the game's name, icons and colours, and a
// service worker that keeps the page's files, so that a second visit plays with the server
// gone. Nothing else is kept but the game of the tab, under the page's own key in the tab's
// sessionStorage: no other storage, no cookies, no game among the files; and a second tab
// plays a game of its own.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { relative } from 'node:path';
import { test } from 'node:test';
import { gameLoaded, look, openGame } from '../harness/game-page.mjs';
import { BY_MOUSE, playUntil } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { serve } from '../harness/server.mjs';
import { inEachBrowser, pageDir } from '../harness/site.mjs';

const pageFiles = () => readdirSync(pageDir(), { recursive: true, withFileTypes: true })
  .filter((entry) => entry.isFile())
  .map((entry) => relative(pageDir(), `${entry.parentPath ?? entry.path}/${entry.name}`));

// A few presses, each judged.
const play = (page, presses) => playUntil(page, new Referee(), BY_MOUSE, { money: null, most: presses });

inEachBrowser('Offline and installable', (suite) => {
  test('a manifest with the name, the icons of 192 and 512 pixels and the colours', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url);
    try {
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const response = await fetch(link.href);
        const json = await response.json();
        const size = (src) => new Promise((resolve) => {
          const img = new Image();
          img.onload = () => resolve(`${img.naturalWidth}x${img.naturalHeight}`);
          img.onerror = () => resolve('not loaded');
          img.src = new URL(src, response.url).href;
        });
        return {
          ...json,
          iconsLoaded: await Promise.all((json.icons ?? []).map((icon) => size(icon.src))),
          startInFolder: new URL(json.start_url ?? '', response.url).href === new URL('./', location.href).href,
          themeMeta: document.querySelector('meta[name="theme-color"]')?.content,
        };
      });
      assert.equal(manifest.name, 'Gloamrun');
      assert.deepEqual(manifest.icons.map((i) => i.sizes).sort(), ['192x192', '512x512']);
      assert.deepEqual(manifest.iconsLoaded, manifest.icons.map((i) => i.sizes));
      assert.match(manifest.background_color, /^#[0-9a-f]{6}$/i);
      assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
      assert.equal(manifest.themeMeta, manifest.theme_color);
      assert.ok(manifest.startInFolder, `start_url ${manifest.start_url}`);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a second visit plays with the network gone, and only files and the tab\'s game are kept', async () => {
    const server = await serve(pageDir(), { base: '/offline/' });
    const { page, context, close } = await openGame(suite.browser, server.url);
    try {
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
      await server.close();
      const again = await context.newPage();
      const errors = [];
      again.on('pageerror', (error) => errors.push(error.message));
      await again.goto(server.url);
      await gameLoaded(again);
      await play(again, 6);
      const kept = await again.evaluate(async () => {
        const urls = [];
        for (const name of await caches.keys()) {
          for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
        }
        return {
          urls,
          local: localStorage.length,
          session: Object.keys(sessionStorage),
          cookies: document.cookie,
          databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
        };
      });
      const files = new Set(['', ...pageFiles()]);
      const strays = kept.urls.map((url) => new URL(url).pathname.replace('/offline/', '')).filter((f) => !files.has(f));
      assert.deepEqual(strays, [], 'kept besides the page\'s files');
      assert.ok(kept.urls.length >= 10, `only ${kept.urls.length} files kept`);
      const tabGame = ['gloamrun /offline/'];
      assert.deepEqual({ ...kept, urls: [] }, { urls: [], local: 0, session: tabGame, cookies: '', databases: 0 });
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a second tab plays a game of its own', async () => {
    const first = await openGame(suite.browser, suite.server.url);
    try {
      await play(first.page, 8);
      const played = await look(first.page);
      const second = await first.context.newPage();
      await second.goto(suite.server.url);
      await gameLoaded(second);
      const fresh = await look(second);
      assert.deepEqual([fresh.b1, fresh.message, fresh.money, fresh.score], ['Начать игру', '', '$0', '0']);
      await play(second, 5);
      await first.page.bringToFront();
      const { focus, ...untouched } = await look(first.page);
      assert.deepEqual(untouched, (({ focus: _, ...rest }) => rest)(played));
      assert.deepEqual(first.errors, []);
    } finally {
      await first.close();
    }
  });
});
