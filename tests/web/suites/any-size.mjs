// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a player with poor sight sets the browser: zoomed to 400% (a 1280x800 window is
// then 320x200 CSS pixels), with a minimum font size of 24, or with the text spaced out by the
// user style of WCAG's text-spacing test; in each layout the setting leaves. In the street with
// the longest story and both buttons shown, in the shop with the richest figure and a
// description shown, and with a box open: every control whole and inside its box, none over
// another, nothing beyond the screen's sides, the box's title and first line in view. In the
// shop also with a buy button's tooltip shown (its wake-up fired by the test): whole, inside
// the screen, over neither that button nor "Готово". The
// desktop window's layout shows only where its face is at its designed size; there, as
// designed, the same check holds.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launch, userStyleOnPage } from '../harness/browsers.mjs';
import { fireTimer, installFakeTimers, timersAskedDuring } from '../harness/fake-timers.mjs';
import { fitBreaches, tooltipFitBreaches } from '../harness/fits.mjs';
import { look, openGame } from '../harness/game-page.mjs';
import { hookedFiles, setMoney } from '../harness/hooks.mjs';
import { pressUntil } from '../harness/kept-game.mjs';
import { layoutOf } from '../harness/layouts.mjs';
import { moveTo, pointOn } from '../harness/pointer.mjs';
import { pendingOf } from '../harness/referee.mjs';
import { serve } from '../harness/server.mjs';
import { inEachBrowser, pageDir } from '../harness/site.mjs';
import { longestStories } from '../harness/story.mjs';

const SPACING = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important }\n' +
  'p { margin-bottom: 2em !important }\n';

// The browser's settings, and the viewports (with the layout each shows) they are tried at.
const DESKTOP = { width: 1280, height: 800 };
const UPRIGHT = { width: 360, height: 740, hasTouch: true, isMobile: true };
const SIDEWAYS = { width: 740, height: 360, hasTouch: true, isMobile: true };
const SMALLEST_SIDEWAYS = { width: 568, height: 320, hasTouch: true, isMobile: true };
const SETTINGS = [
  {
    name: 'as the window was designed',
    launch: {},
    viewports: [[DESKTOP, 'desktop']],
  },
  {
    name: 'zoomed to 400%',
    launch: {},
    viewports: [
      [{ width: 320, height: 200, deviceScaleFactor: 4 }, 'column'],
      [{ width: 200, height: 320, deviceScaleFactor: 4 }, 'column'],
    ],
  },
  {
    name: 'a minimum font size of 24',
    launch: { minimumFontSize: 24 },
    viewports: [[DESKTOP, 'sideways'], [UPRIGHT, 'column'], [SIDEWAYS, 'sideways'], [SMALLEST_SIDEWAYS, 'sideways']],
  },
  {
    // One pixel above the window's smallest text: its boxes hold no more.
    name: 'a minimum font size of 12',
    launch: { minimumFontSize: 12 },
    viewports: [[DESKTOP, 'sideways']],
  },
  {
    name: 'the text spaced out',
    launch: { userStyle: SPACING },
    viewports: [[DESKTOP, 'sideways'], [UPRIGHT, 'column'], [SIDEWAYS, 'sideways'], [SMALLEST_SIDEWAYS, 'sideways']],
  },
];

// The longest story the game writes, with the highest sum it pays.
const LONGEST = longestStories(1)[0].replace('9999', '999');
const RICHEST = 11109;

async function assertWhole(page, when) {
  assert.deepEqual(await fitBreaches(page), [], when);
}

inEachBrowser('The page at any zoom, font size and spacing', (suite) => {
  let hooked;
  before(async () => {
    hooked = await serve(pageDir(), { files: hookedFiles() });
  });
  after(async () => {
    await hooked?.close();
  });

  for (const setting of SETTINGS) {
    describe(setting.name, () => {
      // A browser of the setting's own, where it has settings; the suites' browser otherwise.
      let own = null;
      const settled = Object.keys(setting.launch).length > 0;
      before(async () => {
        if (settled) own = await launch(suite.kind, setting.launch);
      });
      after(async () => {
        await own?.close();
      });

      for (const [viewport, layout] of setting.viewports) {
        test(`${viewport.width}x${viewport.height}: the ${layout} layout, whole in the street, the shop and a box`, async () => {
          const style = setting.launch.userStyle ?? null;
          const { page, errors, close } = await openGame(own ?? suite.browser, hooked.url, {
            viewport,
            beforeScripts: [installFakeTimers],
            prepare: (p) => userStyleOnPage(suite.kind, p, style, { loaded: false }),
          });
          try {
            await userStyleOnPage(suite.kind, page, style, { loaded: true });
            await look(page); // the page's next frames, drawn with the style
            assert.equal(await layoutOf(page), layout);

            await pressUntil(page, (s) => s.b2 === 'Пропустить' && pendingOf(s) === 'none', 'a street after someone');
            await setMoney(page, RICHEST);
            await page.evaluate((text) => {
              document.getElementById('BitBtn2').hidden = false;
              document.getElementById('lblMessage').textContent = text;
            }, LONGEST);
            await assertWhole(page, 'in the street, with the longest story');

            await page.click('#BitBtn8');
            assert.ok((await look(page)).shopOpen, 'the shop did not open');
            await page.evaluate(() => document.getElementById('BitBtn6').scrollIntoView({ block: 'center' }));
            const point = await pointOn(page, 'BitBtn6');
            const wakeUp = await timersAskedDuring(page, () => moveTo(page, point));
            await page.waitForFunction(() => document.getElementById('Label6').textContent.trim() !== '');
            await assertWhole(page, 'in the shop, a description shown');
            const rest = wakeUp.find((t) => t.pending);
            assert.ok(rest, 'no tooltip was asked for after the pointer rested');
            await fireTimer(page, rest.id);
            await look(page);
            assert.deepEqual(await tooltipFitBreaches(page, ['BitBtn6', 'BitBtn7']), [], 'in the shop, the tooltip shown');
            await assertWhole(page, 'in the shop, the tooltip shown');

            await page.click('#BitBtn9');
            assert.ok((await look(page)).box, 'the inventory showed no box');
            await assertWhole(page, 'with a box open');
            assert.deepEqual(errors, []);
          } finally {
            await close();
          }
        });
      }
    });
  }
});
