// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game played with the mouse: clicks on the buttons, the shop's description line
// following the pointer, the buy buttons' tooltips with the desktop's delays (read from the
// page's requests for timers, never waited for), a double click counted as two presses, and
// nothing pressed behind an open box.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { assertBoxShown } from '../harness/boxes.mjs';
import { fireAllTimers, fireTimer, installFakeTimers, timersAskedDuring } from '../harness/fake-timers.mjs';
import { look, openGame } from '../harness/game-page.mjs';
import { shiftTab } from '../harness/keys.mjs';
import { HINTS, hintsShown, moveTo, pointInWindow, pointOn } from '../harness/pointer.mjs';
import { BY_MOUSE, playUntil } from '../harness/player.mjs';
import { OFFERS, Referee } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';

const described = (button) => HINTS[button].slice(0, -1);
const DONE = 'Покинуть магазин';
const INVENTORY = 'Посмотреть содержимое инвентаря';

// Where the pointer goes, as a control and an offset from its centre, or a point of the panel.
const AT = {
  arrows: ['BitBtn3'], flask: ['BitBtn4'], cloak: ['BitBtn5'], masterCloak: ['BitBtn6'],
  alongCloak: ['BitBtn5', 20, 5], done: ['BitBtn7'], inventory: ['BitBtn9'],
  moneyCaption: ['Label4'], money: ['lblCredits2'], descriptionLine: ['Label6'],
  picture: { x: 300, y: 200 }, barePanel: { x: 300, y: 600 },
};
async function goTo(page, where) {
  const spot = AT[where];
  await moveTo(page, Array.isArray(spot) ? await pointOn(page, ...spot) : await pointInWindow(page, spot.x, spot.y));
}

// Each path starts from the picture, which clears the line.
const DESCRIPTION_PATHS = [
  [['arrows'], described('BitBtn3')],
  [['flask'], described('BitBtn4')],
  [['cloak'], described('BitBtn5')],
  [['masterCloak'], described('BitBtn6')],
  [['done'], DONE],
  [['inventory'], INVENTORY],
  [['arrows', 'masterCloak'], described('BitBtn6')],
  [['cloak', 'alongCloak'], described('BitBtn5')],
  [['picture', 'inventory'], INVENTORY],
  [['flask', 'picture'], ''],
  [['flask', 'barePanel'], ''],
  [['done', 'picture'], ''],
  [['arrows', 'moneyCaption'], described('BitBtn3')],
  [['arrows', 'money'], described('BitBtn3')],
  [['cloak', 'descriptionLine'], described('BitBtn5')],
  [['descriptionLine'], ''],
];

async function tooltipChecks(page) {
  await goTo(page, 'picture');
  await fireAllTimers(page);
  // Rest on a buy button: one wake-up of half a second, then the whole hint for 2.5 s.
  const wakeUp = await timersAskedDuring(page, () => goTo(page, 'arrows'));
  assert.deepEqual(wakeUp.filter((t) => t.pending).map((t) => t.delay), [500]);
  assert.deepEqual(await hintsShown(page), [], 'the hint came before its delay');
  const shownFor = await timersAskedDuring(page, () => fireTimer(page, wakeUp.find((t) => t.pending).id));
  assert.deepEqual(await hintsShown(page), [HINTS.BitBtn3]);
  assert.deepEqual(shownFor.filter((t) => t.pending).map((t) => t.delay), [2500]);
  await fireTimer(page, shownFor.find((t) => t.pending).id);
  assert.deepEqual(await hintsShown(page), [], 'the hint outstayed its time');
  // Not again until the pointer has left the button.
  await moveTo(page, await pointOn(page, 'BitBtn3', 15, 3));
  await fireAllTimers(page);
  assert.deepEqual(await hintsShown(page), [], 'the hint came back while the pointer stayed');
  // Moving on before the wake-up: only the last button's hint comes.
  await goTo(page, 'picture');
  const first = await timersAskedDuring(page, () => goTo(page, 'flask'));
  const second = await timersAskedDuring(page, () => goTo(page, 'masterCloak'));
  const stillPending = await page.evaluate(() => window.__fakeTimers.pending());
  assert.deepEqual(first.filter((t) => stillPending.includes(t.id)), [], 'the wake-up of the button left still runs');
  assert.deepEqual(second.filter((t) => t.pending).map((t) => t.delay), [500]);
  await fireTimer(page, second.find((t) => t.pending).id);
  assert.deepEqual(await hintsShown(page), [HINTS.BitBtn6]);
  // Leaving the button hides it; the other controls of the panel have none.
  for (const where of ['done', 'inventory', 'picture', 'money']) {
    await goTo(page, where);
    await fireAllTimers(page);
    assert.deepEqual(await hintsShown(page), [], `a hint over ${where}`);
  }
}

// Where the focus is (reached from "Готово" by these keys) while the pointer rests on a buy
// button and its hint is shown.
const ESCAPED_HINTS = [
  { keys: [], focus: 'BitBtn7', where: 'arrows', button: 'BitBtn3' },
  { keys: ['Tab'], focus: 'BitBtn9', where: 'flask', button: 'BitBtn4' },
  { keys: ['Shift+Tab'], focus: 'BitBtn6', where: 'masterCloak', button: 'BitBtn6' },
];

inEachBrowser('A whole game by mouse', (suite) => {
  // Escape takes the hint away with the pointer left where it is, goes no further, and the
  // hint stays away until the pointer leaves the button; the next Escape leaves the shop. A
  // focus given back by a box writes no description line: the pointer's stays.
  test('Escape takes a shown hint away; the next leaves the shop', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { beforeScripts: [installFakeTimers] });
    try {
      await playUntil(page, new Referee(), BY_MOUSE);
      for (const { keys, focus, where, button } of ESCAPED_HINTS) {
        await page.click('#BitBtn8');
        assert.ok((await look(page)).shopOpen);
        for (const key of keys) {
          if (key === 'Tab') await page.keyboard.press('Tab');
          else await shiftTab(page);
        }
        await goTo(page, 'picture');
        await fireAllTimers(page);
        const wakeUp = await timersAskedDuring(page, () => goTo(page, where));
        const shownFor = await timersAskedDuring(page, () => fireTimer(page, wakeUp.find((t) => t.pending).id));
        assert.deepEqual(await hintsShown(page), [HINTS[button]]);

        await page.keyboard.press('Escape');
        let seen = await look(page);
        assert.deepEqual(await hintsShown(page), [], `Escape left the hint of ${button}`);
        assert.deepEqual([seen.shopOpen, seen.focus], [true, focus], `the Escape that took ${button}'s hint away went on`);
        const pending = await page.evaluate(() => window.__fakeTimers.pending());
        assert.deepEqual(shownFor.filter((t) => pending.includes(t.id)), [], 'the hint\'s time runs on after it went');
        const along = await timersAskedDuring(page, () => pointOn(page, button, 10, 3).then((point) => moveTo(page, point)));
        assert.deepEqual(along.filter((t) => t.pending), [], 'the hint would come back with the pointer still on the button');

        await page.keyboard.press('Escape');
        seen = await look(page);
        assert.deepEqual([seen.shopOpen, seen.focus], [false, 'BitBtn8'], 'the second Escape');
      }

      await page.click('#BitBtn8');
      await page.keyboard.press('Tab');
      assert.equal((await look(page)).description, INVENTORY);
      await goTo(page, 'arrows');
      await page.keyboard.press('Enter');
      assert.ok((await look(page)).box, 'Enter on Инвентарь raised no box');
      await page.keyboard.press('Enter');
      const back = await look(page);
      assert.deepEqual([back.box, back.focus, back.description], [null, 'BitBtn9', described('BitBtn3')]);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });


  test('to the shop: description line, tooltips, purchases and boxes', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { beforeScripts: [installFakeTimers] });
    const referee = new Referee();
    try {
      await playUntil(page, referee, BY_MOUSE);
      await page.click('#BitBtn8');
      let seen = await look(page);
      assert.ok(seen.shopOpen);
      assert.equal(seen.description, '', 'the description line before the pointer moved');

      for (const [path, expected] of DESCRIPTION_PATHS) {
        await goTo(page, 'picture');
        for (const where of path) await goTo(page, where);
        assert.equal((await look(page)).description, expected, `pointer over ${path.join(', ')}`);
      }
      await tooltipChecks(page);

      // Left with "Готово" and opened again: the last description stays until the pointer moves.
      // The panel comes under the still pointer, which then stirs without moving: the browser
      // tells the page what is under it now (a pointerover, and in WebKit a pointermove to the
      // same point), and that is no move. (Chromium and Firefox tell it as the panel comes;
      // WebKit waits for the pointer to stir.)
      await page.click('#BitBtn7');
      seen = await look(page);
      assert.equal(seen.shopOpen, false);
      assert.equal(seen.focus, 'BitBtn8');
      await page.evaluate(() => {
        window.__overPanel = false;
        document.getElementById('ShopPanel').addEventListener('pointerover', () => { window.__overPanel = true; }, { once: true });
      });
      const shopButton = await pointOn(page, 'BitBtn8');
      await page.mouse.click(shopButton.x, shopButton.y);
      await moveTo(page, shopButton);
      await page.waitForFunction(() => window.__overPanel);
      assert.equal((await look(page)).description, DONE);

      for (const button of Object.keys(OFFERS)) {
        const before = await look(page);
        await page.click(`#${button}`);
        const after = await look(page);
        assert.deepEqual(referee.buy(button, before, after), []);
        if (after.box) await page.click('#MessageOk');
      }
      // The inventory box: a click behind it presses nothing; OK closes it.
      await page.click('#BitBtn9');
      const boxed = await look(page);
      assert.ok(boxed.box, 'no inventory box');
      await assertBoxShown(page);
      await page.mouse.click(...Object.values(await pointOn(page, 'BitBtn3')));
      await page.mouse.click(...Object.values(await pointOn(page, 'BitBtn7')));
      // (A click on the backdrop may move the focus to the box itself, never out of it.)
      const clicked = await look(page);
      assert.ok(['MessageOk', 'MessageBox'].includes(clicked.focus), `the focus went to ${clicked.focus}`);
      assert.deepEqual({ ...clicked, focus: boxed.focus }, boxed, 'a click behind the box acted');
      await page.click('#MessageOk');
      assert.equal((await look(page)).box, null);

      await page.click('#BitBtn7');
      seen = await look(page);
      assert.equal(seen.shopOpen, false);
      await playUntil(page, referee, BY_MOUSE, { money: Number(seen.money.slice(1)) + 300, most: 400 });
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('a double click is two presses', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url);
    try {
      // Counts the presses that wrote a story: each is one task of the page's.
      await page.evaluate(() => {
        window.storyWrites = 0;
        new MutationObserver(() => window.storyWrites++).observe(document.getElementById('lblMessage'), {
          childList: true, characterData: true, subtree: true,
        });
      });
      const writes = () => page.evaluate(() => window.storyWrites);
      // The main button stays where it is whatever the press brings.
      for (let round = 1; round <= 3; round++) {
        await page.click('#BitBtn1', { count: 2 });
        await look(page);
        assert.equal(await writes(), 2 * round, `double click ${round}`);
      }
      // The second click of a double click on the shop button lands on what the first
      // brought up (its box, or the shop with $500), not on the window behind.
      const before = await writes();
      await page.click('#BitBtn8', { count: 2 });
      const shown = await look(page);
      assert.ok(shown.box || shown.shopOpen, 'the shop button did nothing');
      assert.equal(await writes(), before);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
