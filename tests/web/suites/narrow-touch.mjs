// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone held upright (360 by 740 CSS pixels, touch): one column with no
// sideways scrolling, big enough texts and buttons, a whole game by taps through the shop
// and its boxes, and turning the phone sideways and back keeps the game as it is. From the
// window's width on (on a screen as high as the window) it is the desktop window again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PHONE, look, openGame } from '../harness/game-page.mjs';
import { layoutOf } from '../harness/layouts.mjs';
import { narrowBreaches, sidewaysBreaches } from '../harness/narrow-rules.mjs';
import { BY_TOUCH, buyEachByTouch, playUntil, tapOn } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';
import { mainWindow } from '../harness/ui-form.mjs';

const LANDSCAPE = { ...PHONE, width: PHONE.height, height: PHONE.width };
const { root: form } = mainWindow();

const windowState = ({ description, ...rest }) => rest;

inEachBrowser('A phone held upright', (suite) => {
  test('a whole game by touch, turned over and back', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport: PHONE });
    const referee = new Referee();
    try {
      assert.equal(await page.evaluate(() => innerWidth), PHONE.width);
      assert.deepEqual(await narrowBreaches(page), []);
      assert.equal(await layoutOf(page), 'column');
      await playUntil(page, referee, BY_TOUCH, { money: 1, most: 400 });
      assert.deepEqual(await narrowBreaches(page), [], 'with a story and the shop button');

      // Turned: the sideways layout (360 is lower than the window), with the game unchanged.
      const upright = await look(page);
      await page.setViewport(LANDSCAPE);
      assert.deepEqual(windowState(await look(page)), windowState(upright));
      assert.equal(await layoutOf(page), 'sideways');
      assert.deepEqual(await sidewaysBreaches(page), []);
      await page.setViewport(PHONE);
      assert.deepEqual(windowState(await look(page)), windowState(upright));
      assert.deepEqual(await narrowBreaches(page), []);

      await playUntil(page, referee, BY_TOUCH);
      await tapOn(page, '#BitBtn8');
      let seen = await look(page);
      assert.ok(seen.shopOpen, 'a tap on the shop button did not open the shop');
      assert.deepEqual(await narrowBreaches(page), [], 'in the shop');
      await buyEachByTouch(page, referee, async (when) => assert.deepEqual(await narrowBreaches(page), [], when));
      await tapOn(page, '#BitBtn9');
      seen = await look(page);
      assert.ok(seen.box, 'a tap on the inventory button showed no box');
      assert.deepEqual(await narrowBreaches(page), [], 'with the inventory open');
      await tapOn(page, '#MessageOk');
      await tapOn(page, '#BitBtn7');
      seen = await look(page);
      assert.equal(seen.shopOpen, false);
      assert.equal(seen.box, null);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  // The window's own width is the desktop window; a pixel less is the phone's column.
  for (const [width, layout] of [[form.width, 'desktop'], [form.width - 1, 'column']]) {
    test(`${width} pixels wide is ${layout === 'desktop' ? 'the desktop window' : 'one column'}`, async () => {
      const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport: { ...PHONE, width } });
      try {
        assert.equal(await layoutOf(page), layout);
        if (layout === 'column') assert.deepEqual(await narrowBreaches(page), []);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});
