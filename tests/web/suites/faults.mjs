// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the game cannot run, the page says so in a sentence and is never blank: a browser
// without WebAssembly or with scripts off, the page opened as a file, a file of the page that
// fails to come (a 404, a connection cut before the answer or in the middle of the body, a
// request never answered, the network lost in the middle of the load), a game that fails to
// start. A missing picture leaves the game playable (the face comes inside the page, so it
// cannot fail apart from it). After a failure, a visit with the network back plays.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { launch } from '../harness/browsers.mjs';
import { fireAllTimers, installFakeTimers } from '../harness/fake-timers.mjs';
import { gameLoaded, look, openGame, WIDE } from '../harness/game-page.mjs';
import { BY_MOUSE, playUntil } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { isSentence, shownSentences } from '../harness/sentences.mjs';
import { inEachBrowser, pageDir } from '../harness/site.mjs';

const FATAL = [
  { fault: 'no WebAssembly', before: () => { delete window.WebAssembly; } },
  // The game's module comes, but starting the game throws: on the view, or showing the offers.
  { fault: 'the game failing to start', instead: ['gloamrun.js', brokenGame({ start: 'throw' })] },
  { fault: 'the offers failing to show', instead: ['gloamrun.js', brokenGame({ offers: 'throw' })] },
];
// The page shows the pictures as WebP, the shop's once the shop is open. The shop's is held
// until the test has seen where the window is, then fails while the shop is open.
const SHOP_PICTURE = /^pictures\/shop-\d+\.webp$/;
const PICTURES = [
  { fault: 'the title picture answering 404', fail: [/^pictures\/title-\d+\.webp$/, 'missing'] },
  { fault: 'the shop picture cut off', fail: [SHOP_PICTURE, 'held'], inShop: 'cut' },
];

// Each file of the page failing to come on the first visit, in each way the network fails:
// missing (a 404), cut (the connection lost before the answer), truncated (half the body,
// then the connection lost), held (never answered: the page gives up after its bound, which
// the test reaches by firing the page's timers, not by waiting). shows: 'sentence' (the
// window hidden, the sentence that the code did not load), 'game' (the game plays), or
// 'browser' (the page itself did not come: the browser shows its own error, as for any site).
const WAYS = ['missing', 'cut', 'truncated', 'held'];
const FILES = [
  { file: 'index.html', name: 'the page', shows: 'browser', ways: ['missing', 'cut', 'truncated'] },
  { file: 'main.js', name: 'the page\'s module', shows: 'sentence' },
  { file: 'gloamrun.js', name: 'the game\'s glue', shows: 'sentence' },
  { file: 'gloamrun.wasm', name: 'the game\'s wasm', shows: 'sentence' },
  { file: /^pictures\/title-\d+\.webp$/, name: 'the title picture', shows: 'game' },
];
const NETWORK = FILES.flatMap(({ ways = WAYS, ...file }) => ways.map((how) => ({ ...file, how })));
// The network lost while a file is on its way: every connection cut, every later request too.
const LOST_DURING = ['main.js', 'gloamrun.wasm'];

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

// Runs in the page: where the window is, and its size.
function windowBox() {
  const { x, y, width, height } = document.getElementById('frmGame').getBoundingClientRect();
  return { x, y, width, height };
}

// Opens the site in a page of its own context without waiting for it to load (a file held
// back holds its load event); fakeTimers: the page's timers run only when the test fires them.
async function visit(suite, { fakeTimers = false } = {}) {
  const context = await suite.browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(30_000);
  await page.setViewport(WIDE);
  if (fakeTimers) await page.evaluateOnNewDocument(installFakeTimers);
  const loading = page.goto(suite.server.url, { waitUntil: 'load', timeout: 60_000 }).catch((error) => error);
  return { context, page, loading };
}

async function until(condition, what) {
  for (let tries = 0; tries < 600; tries++) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`waited in vain for ${what}`);
}

// The network back, the page reloaded (as its sentence asks): the game plays.
async function playsAgain(suite, page) {
  suite.server.heal();
  await page.reload({ waitUntil: 'load' });
  await gameLoaded(page);
  await playUntil(page, new Referee(), BY_MOUSE, { money: null, most: 3 });
}

// Has the page give up on the file held back: fires the page's timers until it has given up
// (the startup check's bound for the module; for the rest the loader's, armed once the first
// view is drawn, which may be after the held request was made).
async function giveUpOnHeld(page, file) {
  await until(
    () => page.evaluate((module) => document.readyState !== 'loading' && (module || window.gloamrunPageStarted === true), file === 'main.js'),
    'the page to start',
  );
  await until(async () => {
    await fireAllTimers(page);
    return page.evaluate(() => !document.getElementById('FaultLoad').hidden);
  }, 'the page to give up on the held file');
}

inEachBrowser('Faults', (suite) => {
  for (const { file, name, shows, how } of NETWORK) {
    test(`${name} ${how} on the first visit: ${{ sentence: 'a sentence', game: 'the game plays', browser: 'the browser says so' }[shows]}, and a later visit plays`, async () => {
      suite.server.fail(file, how);
      // A file held back holds the page's load event: it is not waited for.
      const giveUp = how === 'held' && shows === 'sentence';
      const { context, page, loading } = await visit(suite, { fakeTimers: giveUp });
      try {
        // Once the page has asked for the held file it is the page in the tab (nothing is
        // asked of one still on its way); any other file failing leaves the load to end.
        if (how === 'held') await suite.server.heldRequest(file);
        else await loading;
        if (giveUp) await giveUpOnHeld(page, file);
        if (shows === 'sentence') {
          const shown = await sentenceShown(page);
          assert.equal(shown.windowShown, false, 'the window is shown, but cannot be played');
          assert.ok(shown.sentences.some((s) => isSentence(s) && /не загрузился/.test(s)), JSON.stringify(shown.sentences));
        } else if (shows === 'game') {
          await gameLoaded(page);
          await playUntil(page, new Referee(), BY_MOUSE, { money: null, most: 3 });
        } else {
          const ours = await page
            .evaluate(() => document.getElementById('frmGame') !== null && document.getElementById('FaultLoad') !== null)
            .catch(() => false);
          if (ours) {
            // Part of the page came: either it plays or it says that it cannot.
            await page.waitForFunction(() => !document.getElementById('FaultLoad').hidden || document.getElementById('BitBtn3')?.textContent.trim() !== '');
          }
        }
        await playsAgain(suite, page);
      } finally {
        suite.server.heal();
        await context.close();
      }
    });
  }

  for (const file of LOST_DURING) {
    test(`the network lost while ${file} is on its way: a sentence, and a later visit plays`, async () => {
      suite.server.fail(file, 'held');
      const { context, page, loading } = await visit(suite);
      try {
        await suite.server.heldRequest(file);
        suite.server.fail(file, 'cut');
        suite.server.fail(/./, 'cut');
        suite.server.dropConnections();
        const shown = await sentenceShown(page);
        assert.equal(shown.windowShown, false);
        assert.ok(shown.sentences.some((s) => isSentence(s) && /не загрузился/.test(s)), JSON.stringify(shown.sentences));
        await loading;
        await playsAgain(suite, page);
      } finally {
        suite.server.heal();
        await context.close();
      }
    });
  }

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
          await suite.server.heldRequest(SHOP_PICTURE, 'the shop picture to be asked for');
          // The sentence coming does not move the window under the player's pointer.
          const before = await page.evaluate(windowBox);
          suite.server.failHeld(SHOP_PICTURE, inShop);
          await sentenceShown(page);
          assert.deepEqual(await page.evaluate(windowBox), before, 'the window moved as the sentence came');
          await page.click('#BitBtn7');
          assert.ok(!(await look(page)).shopOpen, '"Готово" left the shop open');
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
