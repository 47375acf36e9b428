// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page played blind: axe-core finds nothing wrong in either layout, with the shop closed
// and open and with a box open; each new story text is given to the screen reader once,
// after the press that brought it, and a purchase is told with the money left; the figures
// read with their captions; the buttons are buttons, and the buy buttons carry their hints.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeViolations } from '../harness/axe.mjs';
import { assertBoxShown } from '../harness/boxes.mjs';
import { fireAllTimers, installFakeTimers } from '../harness/fake-timers.mjs';
import { PHONE, WIDE, look, openGame } from '../harness/game-page.mjs';
import { tabTo } from '../harness/keys.mjs';
import { readingText, recordLiveRegions, takeSpoken } from '../harness/live-regions.mjs';
import { HINTS } from '../harness/pointer.mjs';
import { BY_MOUSE, byKeyboard, playUntil } from '../harness/player.mjs';
import { OFFERS, Referee, pendingOf } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';
import { mainWindow, shopPanel } from '../harness/ui-form.mjs';

inEachBrowser('Played blind', (suite) => {
  // One game seen in both layouts at each step. (The same device throughout: a browser
  // reloads the page when it turns into another, which starts a new game.)
  test('axe-core finds nothing in either layout; a purchase is told with the money left', async () => {
    const wide = { ...PHONE, ...WIDE };
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport: wide, beforeScripts: [recordLiveRegions] });
    const inBothLayouts = async (when) => {
      for (const [layout, viewport] of [['narrow', PHONE], ['wide', wide]]) {
        await page.setViewport(viewport);
        assert.deepEqual(await axeViolations(page), [], `${when}, ${layout}`);
      }
    };
    try {
      await inBothLayouts('at the start');
      const referee = new Referee();
      await playUntil(page, referee, BY_MOUSE);
      await inBothLayouts('in the street');
      await page.click('#BitBtn8');
      assert.ok((await look(page)).shopOpen);
      await inBothLayouts('in the shop');
      await takeSpoken(page);
      const before = await look(page);
      await page.click('#BitBtn3');
      const after = await look(page);
      assert.deepEqual(referee.buy('BitBtn3', before, after), []);
      const told = `Вы купили ${OFFERS.BitBtn3.name}. Деньги: ${after.money}.`;
      await page.waitForFunction((text) => window.__spoken.includes(text), {}, told);
      await page.click('#BitBtn9');
      assert.ok((await look(page)).box);
      await inBothLayouts('with a box open');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('each story spoken once after the press that brought it', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, {
      beforeScripts: [installFakeTimers, recordLiveRegions],
    });
    const referee = new Referee();
    try {
      await fireAllTimers(page);
      assert.deepEqual(await takeSpoken(page), [], 'spoken before any press');
      const press = byKeyboard();
      let seen = await look(page);
      // Every press speaks its story, also one that repeats the last; the walk ends with
      // nothing pending.
      for (let presses = 1; presses <= 30 || pendingOf(seen) !== 'none'; presses++) {
        assert.ok(presses < 60, 'something still pending after 60 presses');
        const skip = seen.b1 === 'Атаковать!';
        await press(page, skip ? 'BitBtn2' : 'BitBtn1', seen);
        await fireAllTimers(page);
        const now = await look(page);
        assert.deepEqual(skip ? referee.skip(seen, now) : referee.main(seen, now), []);
        assert.deepEqual(await takeSpoken(page), [now.message], `press ${presses}`);
        seen = now;
      }
      // A box speaks as an alert dialog, not through the live region.
      await tabTo(page, 'BitBtn8');
      await page.keyboard.press('Enter');
      await fireAllTimers(page);
      const boxed = await look(page);
      if (boxed.box) await assertBoxShown(page);
      else assert.ok(boxed.shopOpen, 'the shop button did nothing');
      assert.deepEqual(await takeSpoken(page), [], 'the shop button');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('real buttons; figures read with their captions, buy buttons with their hints', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url);
    try {
      const buttons = [...mainWindow().controls, ...shopPanel().controls].filter((c) => c.kind === 'QPushButton').map((c) => c.name);
      const tags = await page.evaluate((ids) => ids.map((id) => document.getElementById(id)?.tagName), buttons);
      assert.deepEqual(tags, buttons.map(() => 'BUTTON'));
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
