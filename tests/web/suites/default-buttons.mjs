// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default button of the area shown, the one its window description marks: while no
// button has the focus it is drawn as the default button and Enter presses it. In the street
// that is the skip button, in the shop "Готово".
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { look, openGame } from '../harness/game-page.mjs';
import { hookedFiles, setMoney } from '../harness/hooks.mjs';
import { pressUntil } from '../harness/kept-game.mjs';
import { focused } from '../harness/keys.mjs';
import { pendingOf } from '../harness/referee.mjs';
import { serve } from '../harness/server.mjs';
import { inEachBrowser, pageDir } from '../harness/site.mjs';

const AREAS = [
  {
    name: 'in the street with a victim met, the skip button: Enter passes by',
    reach: (page) => pressUntil(page, (s) => pendingOf(s) === 'victim', 'a victim'),
    drawn: 'BitBtn2',
    pressed: (now) => assert.match(now.message, /^Вы тактично пропустили /),
  },
  {
    name: 'in the shop, "Готово": Enter leaves the shop',
    reach: async (page) => {
      await pressUntil(page, (s) => pendingOf(s) === 'none', 'an empty street');
      await setMoney(page, 600);
      await page.click('#BitBtn8');
      assert.ok((await look(page)).shopOpen, 'the shop did not open');
    },
    drawn: 'BitBtn7',
    pressed: (now) => assert.equal(now.shopOpen, false, 'Enter left the shop open'),
  },
];

inEachBrowser('The default buttons', (suite) => {
  let hooked; // the page with the game's test hooks, to give the money the shop asks
  before(async () => {
    hooked = await serve(pageDir(), { files: hookedFiles() });
  });
  after(async () => {
    await hooked?.close();
  });

  for (const { name, reach, drawn, pressed } of AREAS) {
    test(`with no button focused, ${name}`, async () => {
      const { page, errors, close } = await openGame(suite.browser, hooked.url);
      try {
        await reach(page);
        await page.evaluate(() => document.activeElement.blur());
        assert.equal(await focused(page), '');
        const marked = await page.evaluate(() => [...document.querySelectorAll('#frmGame .is-default')].map((b) => b.id));
        assert.deepEqual(marked, [drawn]);
        await page.keyboard.press('Enter');
        pressed(await look(page));
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});
