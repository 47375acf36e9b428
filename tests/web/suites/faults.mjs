// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the game cannot run, the page says so in a sentence and is never blank: a browser
// without WebAssembly or with scripts off, the page opened as a file, the game's code or a
// picture that fails to come (a 404, a cut connection). A missing picture leaves the game
// playable, and so does a missing startup check.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launch } from '../harness/browsers.mjs';
import { openGame } from '../harness/game-page.mjs';
import { BY_MOUSE, playUntil } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { isSentence, shownSentences } from '../harness/sentences.mjs';
import { inEachBrowser, pageDir } from '../harness/site.mjs';

const FATAL = [
  { fault: 'no WebAssembly', before: () => { delete window.WebAssembly; } },
  { fault: 'the game\'s wasm answering 404', fail: ['gloamrun.wasm', 'missing'] },
  { fault: 'the game\'s wasm cut off', fail: ['gloamrun.wasm', 'cut'] },
  { fault: 'the game\'s code answering 404', fail: ['gloamrun.js', 'missing'] },
  { fault: 'the game\'s code cut off', fail: ['gloamrun.js', 'cut'] },
];
const PICTURES = [
  { fault: 'the title picture answering 404', fail: ['title.jpg', 'missing'] },
  { fault: 'the shop picture cut off', fail: ['shop.jpg', 'cut'] },
];
// The check for file:// and WebAssembly failing to come: the game starts without its word.
const CHECK_LOST = [
  { fault: 'the startup check answering 404', fail: ['startup-check.js', 'missing'] },
  { fault: 'the startup check cut off', fail: ['startup-check.js', 'cut'] },
];

// Waits for the page to show a sentence outside its window; returns what it shows.
async function sentenceShown(page) {
  await page.waitForFunction(() => [...document.querySelectorAll('p')]
    .some((p) => !document.getElementById('frmGame')?.contains(p) && p.getBoundingClientRect().height > 1));
  return shownSentences(page);
}

inEachBrowser('Faults', (suite) => {
  for (const { fault, before, fail } of FATAL) {
    test(`${fault}: a sentence instead of the game`, async () => {
      if (fail) suite.server.fail(...fail);
      const { page, close } = await openGame(suite.browser, suite.server.url, {
        beforeScripts: before ? [before] : [], waitForGame: false,
      });
      try {
        const shown = await sentenceShown(page);
        assert.equal(shown.windowShown, false, 'the window is shown, but cannot be played');
        assert.ok(shown.sentences.some(isSentence), `no sentence in ${JSON.stringify(shown.sentences)}`);
      } finally {
        suite.server.heal();
        await close();
      }
    });
  }

  for (const { fault, fail } of PICTURES) {
    test(`${fault}: a sentence, and the game plays`, async () => {
      suite.server.fail(...fail);
      const { page, close } = await openGame(suite.browser, suite.server.url);
      try {
        const shown = await sentenceShown(page);
        assert.ok(shown.windowShown);
        assert.ok(shown.sentences.some(isSentence), `no sentence in ${JSON.stringify(shown.sentences)}`);
        await playUntil(page, new Referee(), BY_MOUSE, { money: null, most: 4 });
      } finally {
        suite.server.heal();
        await close();
      }
    });
  }

  for (const { fault, fail } of CHECK_LOST) {
    test(`${fault}: the game plays`, async () => {
      suite.server.fail(...fail);
      const { page, errors, close } = await openGame(suite.browser, suite.server.url);
      try {
        await playUntil(page, new Referee(), BY_MOUSE, { money: null, most: 4 });
        assert.deepEqual(errors.filter((e) => !/startup-check|Failed to load resource/.test(e)), []);
      } finally {
        suite.server.heal();
        await close();
      }
    });
  }

  test('opened as a file: a sentence that says how to serve it', async () => {
    const { page, close } = await openGame(suite.browser, pathToFileURL(join(pageDir(), 'index.html')).href, { waitForGame: false });
    try {
      const shown = await sentenceShown(page);
      assert.equal(shown.windowShown, false);
      assert.ok(shown.sentences.some((s) => isSentence(s) && /сервер/i.test(s)), JSON.stringify(shown.sentences));
    } finally {
      await close();
    }
  });

  test('scripts off: a sentence instead of the game', async () => {
    const browser = await launch(suite.kind, { scriptsOff: true });
    try {
      const page = await browser.newPage();
      await page.goto(suite.server.url, { waitUntil: 'load' });
      const shown = await shownSentences(page);
      assert.equal(shown.windowShown, false);
      assert.ok(shown.sentences.some(isSentence), JSON.stringify(shown.sentences));
    } finally {
      await browser.close();
    }
  });
});
