// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page played blind: axe-core finds nothing wrong in either layout, with the shop closed
// and open and with a box open; each new story text is given to the screen reader once,
// after the press that brought it, and a purchase is told with the money left; the figures
// read with their captions; the buy buttons carry their hints.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeViolations } from './harness/axe.mjs';
import { fireAllTimers, installFakeTimers } from './harness/fake-timers.mjs';
import { PHONE, WIDE, look, openGame } from './harness/game-page.mjs';
import { readingText, recordLiveRegions, takeSpoken } from './harness/live-regions.mjs';
import { HINTS } from './harness/pointer.mjs';
import { BY_MOUSE, byKeyboard, playUntil } from './harness/player.mjs';
import { OFFERS, Referee } from './harness/referee.mjs';
import { inEachBrowser } from './harness/site.mjs';

inEachBrowser('Played blind', (suite) => {
  for (const [layout, viewport] of [['wide', WIDE], ['narrow', PHONE]]) {
    test(`axe-core finds nothing in the ${layout} layout`, async () => {
      const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport });
      try {
        assert.deepEqual(await axeViolations(page), [], 'at the start');
        await playUntil(page, new Referee(), BY_MOUSE);
        assert.deepEqual(await axeViolations(page), [], 'in the street');
        await page.click('#BitBtn8');
        assert.ok((await look(page)).shopOpen);
        assert.deepEqual(await axeViolations(page), [], 'in the shop');
        await page.click('#BitBtn9');
        assert.ok((await look(page)).box);
        assert.deepEqual(await axeViolations(page), [], 'with a box open');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  test('each story spoken once after its press, purchases with the money left', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, {
      beforeScripts: [installFakeTimers, recordLiveRegions],
    });
    const referee = new Referee();
    try {
      await fireAllTimers(page);
      assert.deepEqual(await takeSpoken(page), [], 'spoken before any press');
      const press = byKeyboard();
      let seen = await look(page);
      // Presses until money is at hand; the same text twice in a row is spoken twice.
      for (let presses = 0; presses < 800 && !(Number(seen.money.slice(1)) >= 500 && !seen.b2Shown); presses++) {
        const skip = seen.b1 === 'Атаковать!';
        await press(page, skip ? 'BitBtn2' : 'BitBtn1', seen);
        await fireAllTimers(page);
        const now = await look(page);
        assert.deepEqual(skip ? referee.skip(seen, now) : referee.main(seen, now), []);
        assert.deepEqual(await takeSpoken(page), [now.message], `press ${presses + 1}`);
        seen = now;
      }
      // The shop: opening it and closing it speak no story again; a purchase is told.
      await page.click('#BitBtn8');
      await fireAllTimers(page);
      assert.deepEqual(await takeSpoken(page), [], 'opening the shop');
      const before = await look(page);
      await page.click('#BitBtn3');
      await fireAllTimers(page);
      const after = await look(page);
      assert.deepEqual(referee.buy('BitBtn3', before, after), []);
      assert.deepEqual(await takeSpoken(page), [`Вы купили ${OFFERS.BitBtn3.name}. Деньги: ${after.money}.`]);
      await page.click('#BitBtn7');
      await fireAllTimers(page);
      assert.deepEqual(await takeSpoken(page), [], 'closing the shop');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('figures read with their captions, buy buttons with their hints', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url);
    try {
      const text = await page.evaluate(readingText);
      for (const figure of ['Счет: 0', 'Добыча: $0', 'Стрелы: 0', 'Фляги с маслом: 0']) {
        assert.ok(text.includes(figure), `"${figure}" not read in: ${text}`);
        const caption = figure.split(' ').slice(0, -1).join(' ');
        assert.equal(text.split(caption).length - 1, 1, `"${caption}" read more than once`);
      }
      const described = await page.evaluate((buttons) => Object.fromEntries(buttons.map((id) => {
        const button = document.getElementById(id);
        const ids = (button.getAttribute('aria-describedby') ?? '').split(/\s+/).filter(Boolean);
        return [id, ids.map((d) => document.getElementById(d)?.textContent.trim()).join(' ') || button.getAttribute('aria-description')];
      })), Object.keys(HINTS));
      assert.deepEqual(described, HINTS);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
