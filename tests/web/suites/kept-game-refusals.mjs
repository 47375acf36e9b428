// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the game kept for the tab cannot be taken back, or cannot be kept at all: each bad
// value written into the tab's storage starts a new game at the next reload, with one console
// warning and no error, and the bad value is gone; storage that the browser refuses (touching
// it throws, it is turned off, or it is full) leaves a game that plays on, unkept, without an
// error.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { look, openGame } from '../harness/game-page.mjs';
import {
  editGame, gameLines, isWarning, pressUntil, readKept, reloadGame, setLine, setNumber, writeKept,
} from '../harness/kept-game.mjs';
import { BY_MOUSE, byKeyboard, playUntil } from '../harness/player.mjs';
import { pendingOf, Referee } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';

const inGame = (name, value) => (kept) => editGame(kept, (game) => setLine(game, name, value));
const numberInGame = (name, index, value) => (kept) => editGame(kept, (game) => setNumber(game, name, index, value));
const numberOf = (game, name, index) => Number(game.split('\n').find((line) => line.startsWith(`${name} `)).split(' ')[index + 1]);
// The kept game of the page's first version, which kept what the window showed.
const FIRST_VERSION = 'Gloamrun saved game 1\nVictimChance 72\nEnemyChance 35\nMoney 0\nScore 0\nInventory 0 0 0 0\n'
  + 'Kind 0\nTypeIndex 0\nDifficulty 0\nReward 0\nPenalty 0\nName \nBitBtn1 Начать игру\nBitBtn2 \nShown \nFocus BitBtn1\nlblMessage \n';

// Edits of the value kept while an enemy waits.
const BAD_VALUES = [
  { name: 'text that is not JSON', edit: () => 'Gloamrun saved game 2\nMoney 500' },
  { name: 'JSON of another shape', edit: () => JSON.stringify({ game: 5, description: '' }) },
  { name: 'the value cut', edit: (kept) => kept.slice(0, kept.length - 30) },
  { name: 'the game text cut', edit: (kept) => editGame(kept, (game) => game.slice(0, game.length / 2)) },
  { name: 'another version of the game text', edit: (kept) => editGame(kept, (game) => game.replace(' game 2\n', ' game 3\n')) },
  { name: 'a game kept by the first version', edit: (kept) => editGame(kept, () => FIRST_VERSION) },
  { name: 'money below zero', edit: inGame('Money', '-1') },
  { name: 'money past 32 bits', edit: inGame('Money', '4294967296') },
  { name: 'a score past 32 bits', edit: inGame('Score', '2147483648') },
  { name: 'a negative arrow count', edit: inGame('Inventory', '-1 0 0 0') },
  { name: 'two cloaks', edit: inGame('Inventory', '0 0 2 0') },
  { name: 'an unknown encounter kind', edit: numberInGame('Encounter', 0, 3) },
  { name: 'a level out of range', edit: numberInGame('Encounter', 2, 500) },
  { name: 'a TypeIndex out of range', edit: numberInGame('Encounter', 1, 9) },
  { name: 'odds out of range', edit: numberInGame('Chances', 0, 101) },
  { name: 'an unknown story', edit: numberInGame('Story', 0, 13) },
  { name: 'a victim\'s story while an enemy waits', edit: numberInGame('Story', 0, 2) },
  {
    name: 'a sighting of another level',
    edit: (kept) => editGame(kept, (game) => setNumber(game, 'Story', 2, numberOf(game, 'Story', 2) === 75 ? 74 : numberOf(game, 'Story', 2) + 1)),
  },
  { name: 'the shop button hidden with nothing to hide it', edit: numberInGame('Shop', 0, 0) },
  { name: 'the focus on a hidden button', edit: inGame('Focus', 'BitBtn7') },
  { name: 'a description line of no button', edit: (kept) => JSON.stringify({ ...JSON.parse(kept), description: 'Купить дракона' }) },
];

// Storage as browsers refuse it, put in place before the page's scripts run.
const REFUSED_STORAGE = [
  {
    name: 'touching sessionStorage throws a SecurityError',
    refuse: () => Object.defineProperty(window, 'sessionStorage', {
      configurable: true,
      get() {
        throw new DOMException('The operation is insecure.', 'SecurityError');
      },
    }),
  },
  {
    name: 'sessionStorage turned off',
    refuse: () => Object.defineProperty(window, 'sessionStorage', { configurable: true, get: () => null }),
  },
  {
    name: 'every write over the quota',
    refuse: () => {
      Storage.prototype.setItem = function setItem() {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    },
  },
  {
    // What was kept before must not come back, older than the game.
    name: 'writes over the quota once the game has begun',
    refuse: () => {
      const setItem = Storage.prototype.setItem;
      let writes = 0;
      Storage.prototype.setItem = function limitedSetItem(...args) {
        writes += 1;
        if (writes > 2) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        return setItem.apply(this, args);
      };
    },
  },
];

inEachBrowser('The kept game refused', (suite) => {
  test('each bad kept value: a new game, one console warning, the value gone', async () => {
    const { page, errors, consoleLines, close } = await openGame(suite.browser, suite.server.url);
    try {
      const fresh = await look(page);
      await pressUntil(page, (s) => pendingOf(s) === 'enemy', 'an enemy');
      const kept = await readKept(page);
      for (const { name, edit } of BAD_VALUES) {
        const bad = edit(kept.value);
        await writeKept(page, { key: kept.key, value: bad });
        consoleLines.length = 0;
        await reloadGame(page);
        assert.deepEqual(await look(page), fresh, `${name}: not a new game`);
        const lines = gameLines(consoleLines);
        assert.equal(lines.length, 1, `${name}: ${JSON.stringify(lines)}`);
        assert.ok(isWarning(lines[0]), `${name}: ${JSON.stringify(lines[0])}`);
        // Gone, or already the new game's: the browser's first focus on the main button may
        // come before or after the game has started, and the game is kept when it does.
        assert.notEqual((await readKept(page))?.value, bad, `${name}: the bad value is still kept`);
        // The new game plays, and is kept.
        await page.keyboard.press('Enter');
        assert.deepEqual(new Referee().main(fresh, await look(page)), [], name);
        assert.ok(await readKept(page), `${name}: the new game is not kept`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  for (const { name, refuse } of REFUSED_STORAGE) {
    test(`${name}: the game plays on, unkept, without an error`, async () => {
      const { page, errors, consoleLines, close } = await openGame(suite.browser, suite.server.url, { beforeScripts: [refuse] });
      try {
        const fresh = await look(page);
        const referee = new Referee();
        await playUntil(page, referee, BY_MOUSE, { money: null, most: 6 });
        await playUntil(page, referee, byKeyboard(), { money: null, most: 6 });
        assert.ok(gameLines(consoleLines).every((line) => line.type === 'info'), JSON.stringify(consoleLines));
        await reloadGame(page);
        assert.deepEqual(await look(page), fresh, 'a game came back from storage that was refused');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});
