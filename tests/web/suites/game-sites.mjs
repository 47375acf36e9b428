// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page on HTML game sites: games in several folders of one site keep a game each, never
// the other's; inside a frame of a page from another site the game plays by mouse and by
// keyboard and is kept across a reload of that page, and where the browser refuses the frame
// any storage it plays all the same, a new game after the reload; nothing fails in the console.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch } from '../harness/browsers.mjs';
import { gameLoaded, look, openGame, WIDE } from '../harness/game-page.mjs';
import { gameInFrame, gameSite } from '../harness/game-site.mjs';
import { gameLines, pressUntil } from '../harness/kept-game.mjs';
import { BY_MOUSE, byKeyboard, playUntil } from '../harness/player.mjs';
import { pendingOf, Referee } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';

// Plays a few presses by mouse, then a few by keyboard, in the framed game.
async function playBoth(framed) {
  const referee = new Referee();
  await playUntil(framed, referee, BY_MOUSE, { money: null, most: 5 });
  // A click gives the frame the keyboard; the keys go on from the button the game focused.
  await playUntil(framed, referee, byKeyboard(), { money: null, most: 5 });
}

// Whether the framed page may use its tab's storage.
const mayStore = (framed) => framed.evaluate(() => {
  try {
    return window.sessionStorage !== null;
  } catch {
    return false;
  }
});

inEachBrowser('On game sites', (suite) => {
  let site;
  before(async () => {
    site = await gameSite(['games/a', 'games/b']);
  });
  after(async () => {
    await site?.close();
  });

  test('two games in two folders of one site keep a game each', async () => {
    const { page, errors, close } = await openGame(suite.browser, `${site.url}games/a/`);
    try {
      const fresh = await look(page);
      const inA = await pressUntil(page, (s) => pendingOf(s) === 'victim', 'a victim');
      await page.goto(`${site.url}games/b/`, { waitUntil: 'load' });
      await gameLoaded(page);
      assert.deepEqual(await look(page), fresh, 'the second folder took the first one\'s game');
      const inB = await pressUntil(page, (s) => pendingOf(s) === 'enemy', 'an enemy');
      await page.goto(`${site.url}games/a/`, { waitUntil: 'load' });
      await gameLoaded(page);
      assert.deepEqual(await look(page), inA);
      await page.goto(`${site.url}games/b/`, { waitUntil: 'load' });
      await gameLoaded(page);
      assert.deepEqual(await look(page), inB);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('in a frame of another site: played by mouse and keyboard, kept across a reload', async () => {
    const parent = `${site.otherSiteUrl}frame.html?game=${encodeURIComponent(suite.server.url)}`;
    const { page, errors, consoleLines, close } = await openGame(suite.browser, parent, { waitForGame: false });
    try {
      let framed = await gameInFrame(page, suite.server.url);
      const fresh = await look(framed);
      await playBoth(framed);
      const played = await look(framed);
      const kept = await mayStore(framed);
      await page.reload({ waitUntil: 'load' });
      framed = await gameInFrame(page, suite.server.url);
      assert.deepEqual(await look(framed), kept ? played : fresh);
      assert.deepEqual(errors, []);
      assert.deepEqual(gameLines(consoleLines).filter((line) => line.type !== 'info'), []);
    } finally {
      await close();
    }
  });

  // Cookies blocked, as a player may set the browser: no page, and so no frame, may store. (A
  // browser that blocks only third-party cookies lets the frame keep its tab's storage.)
  test('in a frame whose storage the browser refuses: played, and a new game after a reload', async () => {
    const browser = await launch(suite.kind, { storageOff: true });
    try {
      const page = await browser.newPage();
      await page.setViewport(WIDE);
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
      await page.goto(`${site.otherSiteUrl}frame.html?game=${encodeURIComponent(suite.server.url)}`, { waitUntil: 'load' });
      let framed = await gameInFrame(page, suite.server.url);
      assert.equal(await mayStore(framed), false, 'the browser let the frame store');
      const fresh = await look(framed);
      await playBoth(framed);
      await page.reload({ waitUntil: 'load' });
      framed = await gameInFrame(page, suite.server.url);
      assert.deepEqual(await look(framed), fresh);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  });
});
