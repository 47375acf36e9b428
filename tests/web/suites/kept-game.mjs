// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept for its tab: a reload brings back everything the window showed and the whole
// game state, and the next press then acts as it would have without the reload (chance pinned
// through the test hooks); a box is not brought back; the restored story is spoken once; a
// press made while the reloaded page is still coming acts on the restored game; the game is
// there again back through the history; another tab has a game of its own.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { fireAllTimers, installFakeTimers } from '../harness/fake-timers.mjs';
import { gameLoaded, look, openGame, WIDE } from '../harness/game-page.mjs';
import { gameState, hookedFiles, pinSeed, setMoney } from '../harness/hooks.mjs';
import { pressUntil, readKept, reloadGame, writeKept } from '../harness/kept-game.mjs';
import { recordLiveRegions, takeSpoken } from '../harness/live-regions.mjs';
import { pendingOf, Referee } from '../harness/referee.mjs';
import { serve } from '../harness/server.mjs';
import { inEachBrowser, pageDir } from '../harness/site.mjs';
import { readStory } from '../harness/story.mjs';

// Someone met, then an empty street, and money in the purse, so that a win or a loss after the
// reload shows in the figures (and the shop can be opened). The money is set only where the
// last story says nothing of it: after a win or a loss, money the story cannot leave makes a
// game that no play reaches, which the reload would rightly refuse.
async function withMoney(page, money) {
  await pressUntil(
    page,
    (s) => s.b2 === 'Пропустить' && readStory(s.message)?.kind === 'emptyStreet',
    'an empty street after someone',
  );
  await setMoney(page, money);
}
const reachWithMoney = (wanted, what) => async (page) => {
  await withMoney(page, 3000);
  await pressUntil(page, (s) => pendingOf(s) === wanted, what);
};

// Situations in which the tab is reloaded: how to reach each, and the press made next.
const SITUATIONS = [
  {
    name: 'a victim waiting',
    reach: reachWithMoney('victim', 'a victim'),
    next: (page) => page.click('#BitBtn1'),
  },
  {
    name: 'an enemy waiting, passed by with Enter',
    reach: reachWithMoney('enemy', 'an enemy'),
    next: (page) => page.keyboard.press('Enter'),
  },
  {
    name: 'an enemy that spotted the player, fought with Space',
    reach: reachWithMoney('spotted', 'being spotted'),
    next: (page) => page.keyboard.press(' '),
  },
  {
    name: 'the shop open after a purchase, the next bought by keyboard',
    reach: async (page) => {
      await withMoney(page, 20000);
      await page.click('#BitBtn8');
      await page.click('#BitBtn3');
    },
    next: async (page) => {
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
    },
  },
  {
    name: 'a purchase made and the shop closed',
    reach: async (page) => {
      await withMoney(page, 20000);
      await page.click('#BitBtn8');
      await page.click('#BitBtn5');
      await page.click('#BitBtn7');
    },
    next: (page) => page.click('#BitBtn1'),
  },
];

inEachBrowser('The game kept for its tab', (suite) => {
  let hooked; // the page with the game's test hooks, to pin chance
  before(async () => {
    hooked = await serve(pageDir(), { files: hookedFiles() });
  });
  after(async () => {
    await hooked?.close();
  });

  for (const { name, reach, next } of SITUATIONS) {
    test(`${name}: a reload shows it all again, and the next press acts as without it`, async () => {
      const { page, errors, close } = await openGame(suite.browser, hooked.url);
      try {
        await reach(page);
        const before = await look(page);
        const state = await gameState(page);
        const kept = await readKept(page);
        assert.ok(kept, 'nothing kept');
        await pinSeed(page, 4242);
        await next(page);
        const withoutReload = await look(page);
        assert.notDeepEqual(withoutReload, before, 'the next press changed nothing');

        await writeKept(page, kept);
        await reloadGame(page);
        assert.deepEqual(await look(page), before);
        assert.deepEqual(await gameState(page), state);
        await pinSeed(page, 4242);
        await next(page);
        assert.deepEqual(await look(page), withoutReload);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('a box that was open is not brought back; the focus is where the box gave it back', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url);
    try {
      await pressUntil(page, (s) => pendingOf(s) === 'none', 'an empty street');
      await page.click('#BitBtn8');
      const boxed = await look(page);
      assert.ok(boxed.box, 'the shop button with too little money raised no box');
      await reloadGame(page);
      assert.deepEqual(await look(page), { ...boxed, box: null, focus: 'BitBtn8' });
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('the restored story is spoken once, as the first story of a game is', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, {
      beforeScripts: [installFakeTimers, recordLiveRegions],
    });
    try {
      const seen = await pressUntil(page, (s) => pendingOf(s) === 'victim', 'a victim');
      await reloadGame(page);
      await fireAllTimers(page);
      assert.deepEqual(await takeSpoken(page), [seen.message]);
      await fireAllTimers(page);
      assert.deepEqual(await takeSpoken(page), [], 'spoken again');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  // The page's code held back at the server (and no service worker, which would answer from
  // its own copy): Enter on the first frame presses the main button of the restored game.
  test('a press made while the reloaded page is coming acts on the restored game', async () => {
    const noServiceWorker = () => delete Navigator.prototype.serviceWorker;
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { beforeScripts: [noServiceWorker] });
    try {
      const waiting = await pressUntil(page, (s) => pendingOf(s) === 'enemy', 'an enemy');
      suite.server.fail('main.js', 'held');
      const reloaded = page.reload({ waitUntil: 'load', timeout: 60_000 });
      await suite.server.heldRequest('main.js', 'the reload to ask for main.js');
      await page.waitForFunction(() => typeof window.gloamrunKeptInput === 'function');
      await page.keyboard.press('Enter');
      suite.server.release('main.js');
      await reloaded;
      await gameLoaded(page);
      await page.waitForFunction((story) => document.getElementById('lblMessage').textContent !== story, {}, waiting.message);
      const fought = await look(page);
      assert.deepEqual(new Referee().main({ ...waiting, focus: 'BitBtn1' }, fought), [], 'the kept press fought the enemy');
      assert.deepEqual(errors, []);
    } finally {
      suite.server.heal();
      await close();
    }
  });

  // Back from another page, which the browser loads again: a page that listens for unload is
  // not kept whole in the browser's cache of pages.
  test('away to another page and back through the history: the same game', async () => {
    const notCachedWhole = () => addEventListener('unload', () => {});
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { beforeScripts: [notCachedWhole] });
    try {
      const left = await pressUntil(page, (s) => pendingOf(s) === 'enemy', 'an enemy');
      await page.evaluate(() => {
        window.leftHere = true;
      });
      // Another address is another page, with a game of its own.
      await page.goto(`${suite.server.url}?elsewhere`, { waitUntil: 'load' });
      await gameLoaded(page);
      assert.equal((await look(page)).b1, 'Начать игру');
      await page.evaluate(() => history.back());
      await page.waitForFunction(() => location.search === '' && document.getElementById('BitBtn3')?.textContent.trim() !== '');
      assert.equal(await page.evaluate(() => window.leftHere), undefined, 'the page came back whole, not loaded again');
      assert.deepEqual(await look(page), left);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('another tab has a game of its own', async () => {
    const { page, context, errors, close } = await openGame(suite.browser, suite.server.url);
    try {
      const first = await look(page);
      const played = await pressUntil(page, (s) => pendingOf(s) === 'victim', 'a victim');
      const other = await context.newPage();
      await other.setViewport(WIDE);
      await other.goto(suite.server.url, { waitUntil: 'load' });
      await gameLoaded(other);
      assert.deepEqual(await look(other), first, 'the second tab did not start a new game');
      await other.click('#BitBtn1');
      await reloadGame(page);
      assert.deepEqual(await look(page), played, 'the first tab lost its game');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
