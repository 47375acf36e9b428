// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played by keyboard alone, as on the desktop: Enter and Space
// press the focused button, the focus moves to the skip button and back, Tab walks the
// buttons in the window's order, the shop takes the keyboard while it is open, and a box
// takes it while it is open and gives it back where it was.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertBoxShown } from '../harness/boxes.mjs';
import { look, openGame } from '../harness/game-page.mjs';
import { focused, hold, shiftTab, stopsVisited, tabTo, tabWalk } from '../harness/keys.mjs';
import { HINTS } from '../harness/pointer.mjs';
import { byKeyboard, playUntil } from '../harness/player.mjs';
import { OFFERS, Referee, SHOP_TOO_POOR } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';

const SPACE = ' '; // as the browsers' drivers name the key
const PANEL_STOPS = ['BitBtn3', 'BitBtn4', 'BitBtn5', 'BitBtn6', 'BitBtn7', 'BitBtn9'];

// Everything of the game a visit to the shop or a box must leave alone.
const gameOf = ({ b1, b2, b2Shown, b8Shown, message, score, money, arrows, oil }) =>
  ({ b1, b2, b2Shown, b8Shown, message, score, money, arrows, oil });

// Tab and Shift+Tab in the shop from "Готово", as it opens: the focus each gives, and the
// description line it writes, as pointing at that button writes it.
const described = (button) => HINTS[button].slice(0, -1);
const DESCRIBED_BY_TAB = [
  ['Tab', 'BitBtn9', 'Посмотреть содержимое инвентаря'],
  ['Shift+Tab', 'BitBtn7', 'Покинуть магазин'],
  ['Shift+Tab', 'BitBtn6', described('BitBtn6')],
  ['Shift+Tab', 'BitBtn5', described('BitBtn5')],
  ['Shift+Tab', 'BitBtn4', described('BitBtn4')],
  ['Shift+Tab', 'BitBtn3', described('BitBtn3')],
  ['Tab', 'BitBtn4', described('BitBtn4')],
];

const mainAreaHidden = (page) => page.evaluate(() => document.getElementById('MainArea').hidden);

// Presses the focused button with `key`, which must raise a box; closes it with `closeKey`
// and returns the box seen. The focus must come back to the button.
async function boxFromKey(page, key, closeKey = 'Enter') {
  const button = await focused(page);
  await page.keyboard.press(key);
  const { box } = await look(page);
  assert.ok(box, `${key} on ${button} raised no box`);
  await assertBoxShown(page);
  // Nothing behind the box takes the keyboard.
  stopsVisited(await tabWalk(page, 3), ['MessageOk'], ['', 'MessageBox']);
  await tabTo(page, 'MessageOk');
  await page.keyboard.press(closeKey);
  const after = await look(page);
  assert.equal(after.box, null, `${closeKey} left the box open`);
  assert.equal(after.focus, button, 'the focus did not come back from the box');
  return box;
}

inEachBrowser('A whole game by keyboard', (suite) => {
  test('from the first press to the shop and back', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url);
    const referee = new Referee();
    const log = [];
    try {
      const start = await look(page);
      assert.deepEqual(
        { ...gameOf(start), focus: start.focus, shopOpen: start.shopOpen, box: start.box },
        { b1: 'Начать игру', b2: start.b2, b2Shown: false, b8Shown: false, message: '', score: '0',
          money: '$0', arrows: '0', oil: '0', focus: 'BitBtn1', shopOpen: false, box: null },
      );
      await page.keyboard.press('Enter');
      const first = await look(page);
      assert.deepEqual(referee.main(start, first), []);

      // Too little money: the shop button warns, and the game goes on where it was.
      await tabTo(page, 'BitBtn8');
      const poor = await boxFromKey(page, 'Enter');
      assert.deepEqual(poor, { text: SHOP_TOO_POOR, icon: 'warning' });
      assert.deepEqual(gameOf(await look(page)), gameOf(first));
      await tabTo(page, first.b2Shown ? 'BitBtn2' : 'BitBtn1', { backwards: true });

      const rich = await playUntil(page, referee, byKeyboard(), { log });

      // The window's tab order, forwards and back, with nothing pending.
      assert.equal(rich.focus, 'BitBtn1');
      assert.deepEqual(await tabWalk(page, 1), ['BitBtn8']);
      await page.keyboard.press(SPACE);
      const open = await look(page);
      assert.ok(open.shopOpen, 'Space on the shop button did not open the shop');
      assert.equal(open.focus, 'BitBtn7');
      assert.deepEqual(gameOf(open), gameOf(rich));

      // The window beneath leaves the page only at the next key, which Tab walks past: a
      // screen reader that has not yet spoken the new focus still finds the button the focus
      // came from. Left, its buttons do nothing even when clicked as a screen reader would.
      assert.equal(await mainAreaHidden(page), false);
      await tabTo(page, 'BitBtn3');
      assert.equal(await mainAreaHidden(page), true);
      await page.evaluate(() => document.getElementById('BitBtn1').click());
      assert.deepEqual(gameOf(await look(page)), gameOf(rich));

      // The panel's tab order both ways; round and round, the focus never leaves the panel for
      // the window beneath (the browser may hold it between the last stop and the first).
      assert.deepEqual(await tabWalk(page, 5), PANEL_STOPS.slice(1));
      assert.deepEqual(await tabWalk(page, 5, { backwards: true }), PANEL_STOPS.slice(0, -1).reverse());
      for (const backwards of [false, true]) {
        const round = stopsVisited(await tabWalk(page, 16, { backwards }), PANEL_STOPS);
        assert.ok(round.filter((id) => id === 'BitBtn5').length >= 2, `Tab ${backwards ? 'backwards ' : ''}went round the panel only as far as ${round.join(', ')}`);
      }

      // Every offer, by Enter: bought, or refused in a box that gives the focus back.
      for (const button of Object.keys(OFFERS)) {
        await tabTo(page, button);
        const before = await look(page);
        await page.keyboard.press('Enter');
        const after = await look(page);
        assert.deepEqual(referee.buy(button, before, after), []);
        if (after.box) {
          await assertBoxShown(page);
          await page.keyboard.press('Enter');
          assert.equal((await look(page)).box, null);
        }
        assert.equal(await focused(page), button);
      }

      // The inventory, by Space; closed with Space on OK.
      await tabTo(page, 'BitBtn9');
      const held = await look(page);
      const inventory = await boxFromKey(page, SPACE, SPACE);
      assert.deepEqual(inventory, { text: referee.inventoryText(held).trimEnd(), icon: 'information' });

      // "Готово" by Enter: the main area comes back with the game as it was, and the
      // focus returns to the shop button.
      await tabTo(page, 'BitBtn7');
      await page.keyboard.press('Enter');
      const closed = await look(page);
      assert.equal(closed.shopOpen, false);
      assert.equal(closed.focus, 'BitBtn8');
      assert.equal(await mainAreaHidden(page), false);
      assert.deepEqual(
        { ...gameOf(closed), money: rich.money, arrows: rich.arrows, oil: rich.oil },
        gameOf(rich),
      );

      // Further streets with what was bought.
      await tabTo(page, 'BitBtn1', { backwards: true });
      await playUntil(page, referee, byKeyboard(), { log, money: Number(closed.money.slice(1)) + 300, most: 400 });
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  // The description line follows the keyboard's focus as it follows the pointer; Escape is the
  // shop's cancel key, wherever the focus is in it, and nothing else.
  test('in the shop: Tab writes the description line, Escape leaves as Готово does', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url);
    const referee = new Referee();
    try {
      const rich = await playUntil(page, referee, byKeyboard());
      await tabTo(page, 'BitBtn8');
      await page.keyboard.press('Enter');
      let seen = await look(page);
      assert.deepEqual([seen.shopOpen, seen.focus, seen.description], [true, 'BitBtn7', ''], 'the opening wrote a description');
      for (const [key, focus, description] of DESCRIBED_BY_TAB) {
        if (key === 'Tab') await page.keyboard.press('Tab');
        else await shiftTab(page);
        seen = await look(page);
        assert.deepEqual([seen.focus, seen.description], [focus, description], `${key} to ${focus}`);
      }

      // Escape in a box closes the box only.
      await tabTo(page, 'BitBtn9');
      await page.keyboard.press('Enter');
      assert.ok((await look(page)).box, 'no inventory box');
      await page.keyboard.press('Escape');
      seen = await look(page);
      assert.deepEqual([seen.box, seen.shopOpen, seen.focus], [null, true, 'BitBtn9'], 'Escape in the box');

      // From a buy button and from "Готово": the shop closes, the game as it was, the focus
      // back on the shop button; the description line is kept for the next visit.
      for (const from of ['BitBtn5', 'BitBtn7']) {
        await tabTo(page, from, { backwards: true });
        await page.keyboard.press('Escape');
        const left = await look(page);
        assert.deepEqual([left.shopOpen, left.focus, left.box], [false, 'BitBtn8', null], `Escape on ${from}`);
        assert.deepEqual(gameOf(left), gameOf(rich));
        await page.keyboard.press('Enter');
        // (The focus the opening gives "Готово" writes nothing: the cloak's line stays.)
        assert.equal((await look(page)).description, described('BitBtn5'));
      }

      // With the shop closed, Escape does nothing.
      await page.keyboard.press('Escape');
      await page.keyboard.press('Escape');
      const street = await look(page);
      assert.deepEqual([street.shopOpen, street.focus], [false, 'BitBtn8']);
      assert.deepEqual(gameOf(street), gameOf(rich));
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  // Held down, Enter or Space presses once: a street rolled by the press is not passed by
  // its repeats, which reach the skip button the press gave the focus to; a box raised by the
  // press is not closed by them, nor by the key coming up on its OK, but by a fresh key.
  for (const [key, keyName] of [['Enter', 'Enter'], [SPACE, 'Space']]) {
    test(`a held ${keyName} presses once`, async () => {
      const { page, errors, close } = await openGame(suite.browser, suite.server.url);
      const referee = new Referee();
      try {
        // The first street: the money is still $0, too little for the shop, whatever the
        // street brought (later streets may win enough to open it).
        let seen = await look(page);
        await hold(page, key);
        const started = await look(page);
        assert.deepEqual(referee.main(seen, started), [], `held ${keyName} on the start`);
        assert.equal(started.money, '$0');
        await tabTo(page, 'BitBtn8');
        await hold(page, key);
        const box = (await look(page)).box;
        assert.ok(box, `a held ${keyName} on the shop button left no box open`);
        assert.equal(box.text, SHOP_TOO_POOR);
        await page.keyboard.press(key);
        seen = await look(page);
        assert.deepEqual([seen.box, seen.focus], [null, 'BitBtn8'], `a fresh ${keyName} closes the box`);

        await tabTo(page, started.b2Shown ? 'BitBtn2' : 'BitBtn1', { backwards: true });
        let sightings = started.b2Shown ? 1 : 0;
        for (let tries = 0; sightings < 3 && tries < 60; tries++) {
          const pending = seen.b2Shown;
          await hold(page, key);
          const now = await look(page);
          const problems = pending ? referee.skip(seen, now) : referee.main(seen, now);
          assert.deepEqual(problems, [], `held ${keyName} from "${seen.message}"`);
          if (now.b2Shown) sightings++;
          seen = now;
        }
        assert.equal(sightings, 3, 'no one was met');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  // With no button focused, Enter presses the default button: the skip button.
  test('Enter with no button focused passes by', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url);
    const referee = new Referee();
    try {
      let seen = await look(page);
      for (let tries = 0; !seen.b2Shown && tries < 60; tries++) {
        await page.keyboard.press('Enter');
        const now = await look(page);
        assert.deepEqual(referee.main(seen, now), []);
        seen = now;
      }
      assert.ok(seen.b2Shown, 'no one was met');
      await page.evaluate(() => document.activeElement.blur());
      assert.equal(await focused(page), '');
      await page.keyboard.press('Enter');
      assert.deepEqual(referee.skip(seen, await look(page)), []);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
