// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the game cannot run, the page says so in a sentence and is never blank: a browser
// without WebAssembly or with scripts off, the page opened as a file, the game's code or a
// picture that fails to come (a 404, a cut connection), a game that fails to start. A missing
// picture leaves the game playable.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launch } from '../harness/browsers.mjs';
import { look, openGame } from '../harness/game-page.mjs';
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
  // The game's module comes, but starting the game throws: on the view, or showing the offers.
  { fault: 'the game failing to start', instead: ['gloamrun.js', brokenGame({ start: 'throw' })] },
  { fault: 'the offers failing to show', instead: ['gloamrun.js', brokenGame({ offers: 'throw' })] },
];
// The page shows the pictures as WebP, the shop's once the shop is open.
const PICTURES = [
  { fault: 'the title picture answering 404', fail: [/^pictures\/title-\d+\.webp$/, 'missing'] },
  { fault: 'the shop picture cut off', fail: [/^pictures\/shop-\d+\.webp$/, 'cut'], inShop: true },
];

// A module in place of the game's, whose game throws where asked to and does nothing else.
function brokenGame({ start = 'nothing', offers = 'nothing' }) {
  const body = (what, result) => (what === 'throw' ? 'throw new Error("broken on purpose");' : `return ${result};`);
  return `export default async function createGloamrun() {
  return { start() { ${body(start, 'undefined')} }, offers() { ${body(offers, '[]')} } };
}
`;
}

// Waits for the page to show a sentence outside its window; returns what it shows.
async function sentenceShown(page) {
  await page.waitForFunction(() => [...document.querySelectorAll('p')]
    .some((p) => !document.getElementById('frmGame')?.contains(p) && p.getBoundingClientRect().height > 1));
  return shownSentences(page);
}

inEachBrowser('Faults', (suite) => {
  for (const { fault, before, fail, instead } of FATAL) {
    test(`${fault}: a sentence instead of the game`, async () => {
      if (fail) suite.server.fail(...fail);
      if (instead) suite.server.serveInstead(...instead);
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

  for (const { fault, fail, inShop } of PICTURES) {
    test(`${fault}: a sentence, and the game plays`, async () => {
      suite.server.fail(...fail);
      const { page, close } = await openGame(suite.browser, suite.server.url);
      try {
        if (inShop) {
          await playUntil(page, new Referee(), BY_MOUSE);
          await page.click('#BitBtn8');
          assert.ok((await look(page)).shopOpen, 'the shop did not open');
          await page.click('#BitBtn7');
        }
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
