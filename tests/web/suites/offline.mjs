// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Installable and offline: a web app manifest with the game's name, icons and colours, and a
// service worker that keeps the page's files, so that a second visit plays with the server
// gone, into the shop. Nothing else is kept but the game of the tab, under the page's own key
// in the tab's sessionStorage: no other storage, no cookies, no game among the files; and a
// second tab plays a game of its own.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { gameLoaded, look, openGame } from '../harness/game-page.mjs';
import { BY_MOUSE, playUntil } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { serve } from '../harness/server.mjs';
import { inEachBrowser, pageDir, publishedFiles } from '../harness/site.mjs';

const sha = (bytes) => createHash('sha256').update(bytes).digest('hex');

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

  // Every file the build publishes is kept, but those a visit without the network never asks
  // for: the worker itself, the JPEG of each picture that also comes as WebP (for browsers
  // without WebP, which run no worker) and the icons of the home screen (fetched by the
  // browser when the page is installed).
  const NOT_NEEDED_OFFLINE = /^(sw\.js|pictures\/[^/]+\.jpg|icons\/gloamrun-(192|512)\.png)$/;

  test('a second visit plays into the shop with the network gone: every file it uses is kept, and only files', async () => {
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
      await playUntil(again, new Referee(), BY_MOUSE);
      await again.click('#BitBtn8');
      assert.ok((await look(again)).shopOpen, 'the shop did not open');
      // The pictures drawn, and every glyph of the window and the shop at hand (one in the page
      // itself, as a data: URL, is at hand with it).
      await again.waitForFunction(() => [...document.querySelectorAll('img.picture')].every((img) => img.complete && img.naturalWidth > 0));
      const glyphs = await again.evaluate(() => Promise.all([...document.querySelectorAll('.glyph')].map(async (button) => {
        const address = /url\("?([^")]*)"?\)/.exec(getComputedStyle(button, '::before').backgroundImage)[1];
        if (address.startsWith('data:image/png;base64,')) return `${button.id}'s in the page`;
        const response = await fetch(address).catch((error) => ({ status: error.message }));
        return `${address.split('/').pop().split('?')[0]} ${response.status}`;
      })));
      assert.ok(glyphs.length >= 5 && glyphs.every((glyph) => glyph.endsWith(' 200') || glyph.endsWith(' in the page')), glyphs.join(', '));

      const kept = await again.evaluate(async () => {
        const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
        const files = [];
        for (const name of await caches.keys()) {
          const cache = await caches.open(name);
          for (const request of await cache.keys()) {
            const bytes = await (await cache.match(request)).arrayBuffer();
            files.push({ url: request.url, sha: hex(await crypto.subtle.digest('SHA-256', bytes)) });
          }
        }
        return {
          files,
          local: localStorage.length,
          session: Object.keys(sessionStorage),
          cookies: document.cookie,
          databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
        };
      });
      const keptNames = kept.files.map(({ url }) => {
        const name = new URL(url).pathname.replace('/offline/', '');
        return name === '' ? 'index.html' : name;
      });
      const expected = publishedFiles().filter((name) => !NOT_NEEDED_OFFLINE.test(name));
      assert.deepEqual([...keptNames].sort(), expected, 'the files kept');
      // Each kept as the build made it (the page's own address: as served).
      for (const [index, { sha: bytes }] of kept.files.entries()) {
        assert.equal(bytes, sha(readFileSync(join(pageDir(), keptNames[index]))), `${keptNames[index]} kept with other bytes`);
      }
      assert.deepEqual({ ...kept, files: [] }, { files: [], local: 0, session: ['gloamrun /offline/'], cookies: '', databases: 0 });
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
