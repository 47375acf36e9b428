// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone held sideways (a screen wider than tall that the window does not fit):
// the whole window at once, with nothing to scroll, texts and buttons of a phone's sizes, and
// nothing for axe-core to find; a whole game by touch at each size, into the shop and out,
// turning the phone upright and back on the way (with someone met, in the shop, with a box
// open) without changing the game, the focus or the box. Where the whole window fits, the
// page is the desktop window.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { axeViolations } from '../harness/axe.mjs';
import { look, openGame } from '../harness/game-page.mjs';
import { layoutOf } from '../harness/layouts.mjs';
import { narrowBreaches, sidewaysBreaches } from '../harness/narrow-rules.mjs';
import { BY_TOUCH, buyEachByTouch, playUntil, tapOn } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';
import { longestStories } from '../harness/story.mjs';
import { mainWindow } from '../harness/ui-form.mjs';

const TOUCH = { hasTouch: true, isMobile: true };
// Phones on their side, in CSS pixels: the smallest (320 high), then three of today's.
const SIDEWAYS = [[568, 320], [740, 360], [844, 390], [915, 412]].map(([width, height]) => ({ width, height, ...TOUCH }));
const upright = ({ width, height, ...rest }) => ({ ...rest, width: height, height: width });
const sizeOf = (viewport) => `${viewport.width}x${viewport.height}`;
const { root: form } = mainWindow();

// Where each layout starts: the window's own size is the desktop window, a pixel less in
// either direction is sideways, a square screen counts as upright.
const BOUNDARIES = [
  [{ width: form.width, height: form.height }, 'desktop'],
  [{ width: form.width, height: form.height - 1 }, 'sideways'],
  [{ width: form.width - 1, height: form.height }, 'sideways'],
  [{ width: 1280, height: 600 }, 'sideways'],
  [{ width: form.height, height: form.height }, 'column'],
  [{ width: form.height + 1, height: form.height }, 'sideways'],
];

const windowState = ({ description, ...rest }) => rest;

// The whole window in view and nothing for axe-core to find.
async function assertInView(page, when) {
  assert.deepEqual(await sidewaysBreaches(page), [], when);
  assert.deepEqual(await axeViolations(page), [], `${when}: axe-core`);
}

// Turns the phone upright and back: the game, the focus and any box stay as they were, and
// each way the layout of that way shows.
async function turnAndBack(page, viewport, when) {
  const before = await look(page);
  await page.setViewport(upright(viewport));
  assert.deepEqual(windowState(await look(page)), windowState(before), `${when}, turned upright`);
  assert.equal(await layoutOf(page), 'column', `${when}, turned upright`);
  assert.deepEqual(await narrowBreaches(page), [], `${when}, turned upright`);
  await page.setViewport(viewport);
  assert.deepEqual(windowState(await look(page)), windowState(before), `${when}, turned back`);
  assert.deepEqual(await sidewaysBreaches(page), [], `${when}, turned back`);
}

// Presses by touch, as the player would, until someone waits for a decision.
async function untilSomeoneWaits(page, referee) {
  for (let presses = 0; presses < 60; presses++) {
    if ((await look(page)).b2Shown) return;
    await playUntil(page, referee, BY_TOUCH, { money: null, most: 1 });
  }
  assert.fail('nobody met in 60 presses');
}

inEachBrowser('A phone held sideways', (suite) => {
  for (const viewport of SIDEWAYS) {
    test(`${sizeOf(viewport)}: the longest stories in view with every button shown`, async () => {
      const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport });
      try {
        assert.equal(await layoutOf(page), 'sideways');
        await page.evaluate(() => {
          for (const id of ['BitBtn2', 'BitBtn8']) document.getElementById(id).hidden = false;
          document.getElementById('BitBtn2').textContent = 'Пропустить';
        });
        for (const story of longestStories(3)) {
          await page.evaluate((text) => { document.getElementById('lblMessage').textContent = text; }, story);
          assert.deepEqual(await sidewaysBreaches(page), [], story);
        }
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });

    test(`${sizeOf(viewport)}: a whole game by touch, into the shop and out, turned upright and back`, async () => {
      const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport });
      const referee = new Referee();
      try {
        await assertInView(page, 'at the start');
        await untilSomeoneWaits(page, referee);
        await assertInView(page, 'someone met');
        await turnAndBack(page, viewport, 'someone met');

        await playUntil(page, referee, BY_TOUCH);
        await tapOn(page, '#BitBtn8');
        assert.ok((await look(page)).shopOpen, 'a tap on the shop button did not open the shop');
        await assertInView(page, 'in the shop');
        await turnAndBack(page, viewport, 'in the shop');
        await buyEachByTouch(page, referee, async (when) => assert.deepEqual(await sidewaysBreaches(page), [], when));
        await tapOn(page, '#BitBtn9');
        assert.ok((await look(page)).box, 'a tap on the inventory button showed no box');
        await assertInView(page, 'with the inventory open');
        await turnAndBack(page, viewport, 'with the inventory open');
        await tapOn(page, '#MessageOk');
        assert.equal((await look(page)).focus, 'BitBtn9', 'the focus did not come back from the box');
        await tapOn(page, '#BitBtn7');
        const seen = await look(page);
        assert.equal(seen.shopOpen, false);
        assert.equal(seen.box, null);
        await assertInView(page, 'back in the street');
        await playUntil(page, referee, BY_TOUCH, { money: null, most: 3 });
        assert.deepEqual(await sidewaysBreaches(page), [], 'walking on');
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  for (const [viewport, layout] of BOUNDARIES) {
    test(`${sizeOf(viewport)} is ${layout === 'desktop' ? 'the desktop window' : `the ${layout} layout`}`, async () => {
      const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport });
      try {
        assert.equal(await layoutOf(page), layout);
        if (layout === 'sideways') assert.deepEqual(await sidewaysBreaches(page), []);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }
});
