// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus is seen on every button of the window, the shop and a box: between the
// button focused by a key and the same button with no focus, at least the area of a 2-pixel
// ring around it changes by a contrast of 3:1 (harness/focus-ring.mjs). Also with forced
// colours, where the engine lets a test force them: Chromium emulates them (DevTools'
// Emulation.setEmulatedMedia), Firefox forces them with the setting "Override the colours
// specified by the page with your selections above: Always" in a browser of the test's own.
// WebKitGTK has no forced colours to ask for.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { WIDE, look, openGame } from '../harness/game-page.mjs';
import { look as lookAt, ringOf } from '../harness/focus-ring.mjs';
import { focused, shiftTab, tabTo } from '../harness/keys.mjs';
import { byKeyboard, playUntil } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { launch } from '../harness/browsers.mjs';
import { layoutOf } from '../harness/layouts.mjs';
import { inEachBrowser } from '../harness/site.mjs';

// Each button focused by a key and measured against the look just before, with the focus on
// the button before it: { id, changed, needed, visible }. The walks never leave the page (in
// headless Firefox a focus that comes back from the browser's own controls is drawn nowhere):
// the window's buttons with someone met, then the shop's from "Готово" back to the arrows and
// on to "Инвентарь", then OK of the inventory box against the box with no focus.
async function measureEveryButton(page) {
  const rows = [];
  let before = null;
  const step = async (press) => {
    await press();
    const now = await lookAt(page);
    rows.push(ringOf(now, before));
    before = now;
  };
  const back = () => shiftTab(page);
  const forward = () => page.keyboard.press('Tab');

  for (let presses = 0; !(await look(page)).b2Shown; presses++) {
    assert.ok(presses < 100, 'nobody met in 100 presses');
    await tabTo(page, 'BitBtn1', { backwards: true });
    await page.keyboard.press('Enter');
  }
  assert.equal(await focused(page), 'BitBtn2', 'the focus did not go to Пропустить');
  before = await lookAt(page);
  await step(back); // BitBtn1
  await step(forward); // BitBtn2
  await step(forward); // BitBtn8

  await tabTo(page, 'BitBtn1', { backwards: true });
  await playUntil(page, new Referee(), byKeyboard());
  await tabTo(page, 'BitBtn8');
  await page.keyboard.press('Enter');
  assert.ok((await look(page)).shopOpen, 'Enter on the shop button did not open the shop');
  before = await lookAt(page);
  for (let i = 0; i < 4; i++) await step(back); // BitBtn6, 5, 4, 3
  for (let i = 0; i < 5; i++) await step(forward); // BitBtn4, 5, 6, 7, 9

  await page.keyboard.press('Enter');
  assert.ok((await look(page)).box, 'Enter on Инвентарь raised no box');
  const boxed = await lookAt(page);
  assert.equal(boxed.focus, 'MessageOk');
  await page.evaluate(() => document.activeElement.blur());
  rows.push(ringOf(boxed, await lookAt(page)));

  const order = ['BitBtn1', 'BitBtn2', 'BitBtn8', 'BitBtn6', 'BitBtn5', 'BitBtn4', 'BitBtn3', 'BitBtn4',
    'BitBtn5', 'BitBtn6', 'BitBtn7', 'BitBtn9', 'MessageOk'];
  assert.deepEqual(rows.map((r) => r.id), order, 'the walk went astray');
  return rows;
}

function assertEverySeen(rows, engine) {
  console.log(`${engine}: ${rows.map((r) => `${r.id} ${r.changed}/${r.needed}`).join(', ')}`);
  const faint = rows.filter((r) => r.changed < r.needed || !r.visible);
  assert.deepEqual(faint, [], 'buttons whose focus is not seen (changed of needed pixels at 3:1)');
}

inEachBrowser('A focus seen from afar', (suite) => {
  // The window's layout, the column of a phone held upright and the sideways layout of one on
  // its side (a common size and the smallest), each played with a keyboard.
  const layouts = [
    ['the window\'s layout', WIDE, 'desktop'],
    ['the column', { width: 360, height: 740 }, 'column'],
    ['the sideways layout, 740x360', { width: 740, height: 360 }, 'sideways'],
    ['the sideways layout, 568x320', { width: 568, height: 320 }, 'sideways'],
  ];
  for (const [layout, viewport, shown] of layouts) {
    test(`on every button, the window's, the shop's and a box's, in ${layout}`, async () => {
      const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport });
      try {
        assert.equal(await layoutOf(page), shown, 'another layout shows');
        assertEverySeen(await measureEveryButton(page), `${suite.kind.name}, ${layout}`);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  if (suite.kind.browser === 'chrome') {
    test('on every button with forced colours (emulated)', async () => {
      const { page, errors, close } = await openGame(suite.browser, suite.server.url);
      try {
        const devTools = await page.createCDPSession();
        await devTools.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
        assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches));
        assertEverySeen(await measureEveryButton(page), `${suite.kind.name}, forced colours`);
        assert.deepEqual(errors, []);
      } finally {
        await close();
      }
    });
  }

  if (suite.kind.browser === 'firefox') {
    test('on every button with forced colours (the browser\'s setting)', async () => {
      const browser = await launch(suite.kind, { forcedColours: true });
      try {
        const { page, errors } = await openGame(browser, suite.server.url);
        assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches));
        assertEverySeen(await measureEveryButton(page), `${suite.kind.name}, forced colours`);
        assert.deepEqual(errors, []);
      } finally {
        await browser.close();
      }
    });
  }
});
