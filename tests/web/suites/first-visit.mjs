// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first visit asks for what the first view needs before what it does not: the page, then
// its title picture and its module (which draws the window) before the game logic (glue and
// wasm), the web app manifest and the home-screen icon; the service worker, and the files it
// keeps, only once the logic has come. Read from the test server's log, in the order the
// requests arrived: each of the page's own files asked for once, no request that fails, and
// no /favicon.ico (the page names its icons).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { gameLoaded, PHONE, WIDE } from '../harness/game-page.mjs';
import { inEachBrowser } from '../harness/site.mjs';

const VIEWPORTS = [
  { name: 'the window', viewport: WIDE },
  { name: 'a phone', viewport: PHONE },
];
const PICTURE = /^pictures\/title-\d+\.webp$/;
// file: before: the files that must have been asked for before it, wherever it is asked for.
const ORDER = [
  { file: 'gloamrun.js', before: ['index.html', PICTURE, 'main.js'] },
  { file: 'gloamrun.wasm', before: ['index.html', PICTURE, 'main.js'] },
  { file: 'manifest.webmanifest', before: ['index.html', PICTURE] },
  { file: 'icons/gloamrun-192.png', before: ['index.html', PICTURE] },
  { file: 'sw.js', before: ['index.html', PICTURE, 'main.js', 'gloamrun.js', 'gloamrun.wasm'] },
];
// Asked for on every first visit, before the worker.
const NEEDED = ['index.html', PICTURE, 'main.js', 'gloamrun.js', 'gloamrun.wasm', 'sw.js'];

const matches = (file, name) => (name instanceof RegExp ? name.test(file) : file === name);

inEachBrowser('The first visit\'s requests', (suite) => {
  for (const { name, viewport } of VIEWPORTS) {
    test(`on ${name}: the page, its picture and module, then the logic, the manifest and the icon, then the worker; each once, none failing`, async () => {
      const from = suite.server.answers.length;
      const context = await suite.browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.setViewport(viewport);
        await page.goto(suite.server.url, { waitUntil: 'load' });
        await gameLoaded(page);
        // The worker is active once it has kept every file: its requests have all been made.
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
        const base = new URL(suite.server.url).pathname;
        const answers = suite.server.answers.slice(from).map(({ path, status }) => ({
          file: path === base ? 'index.html' : path.slice(base.length),
          status,
        }));
        const log = JSON.stringify(answers.map(({ file, status }) => `${file} ${status}`));

        assert.deepEqual(answers.filter(({ status }) => status !== 200).map(({ file, status }) => `${file} ${status}`), [], `requests that failed in ${log}`);
        assert.ok(!answers.some(({ file }) => file === 'favicon.ico'), `/favicon.ico asked for in ${log}`);
        assert.equal(answers[0]?.file, 'index.html', `the first request in ${log}`);
        // The page's own requests: those before the worker's, which keeps the files anew.
        const worker = answers.findIndex(({ file }) => file === 'sw.js');
        const own = answers.slice(0, worker < 0 ? answers.length : worker + 1).map(({ file }) => file);
        const missing = NEEDED.filter((needed) => !own.some((file) => matches(file, needed)));
        assert.deepEqual(missing, [], `files not asked for before the worker's in ${log}`);
        const twice = own.filter((file, at) => own.indexOf(file) !== at);
        assert.deepEqual(twice, [], `files asked for twice in ${log}`);
        const early = ORDER.flatMap(({ file, before }) => {
          const at = own.indexOf(file);
          if (at < 0) return [];
          return before.filter((earlier) => !own.slice(0, at).some((f) => matches(f, earlier))).map((earlier) => `${file} asked for before ${earlier}`);
        });
        assert.deepEqual(early, [], `out of order in ${log}`);
      } finally {
        await context.close();
      }
    });
  }
});
