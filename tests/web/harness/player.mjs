// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A player who walks the streets until the money reaches a sum: robs every victim, passes
// every enemy by and fights the ones that spot him, pressing by keyboard, mouse or touch.
// Each press is judged by the referee; the first fault ends the game with the last presses.
import assert from 'node:assert/strict';
import { look } from './game-page.mjs';
import { HINTS } from './pointer.mjs';
import { OFFERS, pendingOf } from './referee.mjs';

// Ways to press a window button. Each takes the page, the button's name and the window as
// last seen, and presses the button once.
export const BY_MOUSE = async (page, name) => page.click(`#${name}`);
export const BY_TOUCH = async (page, name) => tapOn(page, `#${name}`);

// Taps the element and waits for the click the tap brings: a browser may send it a little
// after the touch has ended.
export async function tapOn(page, selector) {
  const clicks = await page.evaluate(() => {
    if (window.__clicks === undefined) {
      window.__clicks = 0;
      document.addEventListener('click', () => window.__clicks++, true);
    }
    return window.__clicks;
  });
  await page.tap(selector);
  await page.waitForFunction((before) => window.__clicks > before, {}, clicks);
}

// The keyboard reaches the button along the tab order, then presses it with Enter and Space
// in turn.
export function byKeyboard() {
  const keys = ['Enter', ' '];
  let turn = 0;
  return async (page, name, seen) => {
    const order = ['BitBtn1', 'BitBtn2', 'BitBtn8'].filter((b) => b !== 'BitBtn2' || seen.b2Shown);
    const from = order.indexOf(seen.focus);
    assert.ok(from >= 0, `the focus is on ${JSON.stringify(seen.focus)}, not on a window button`);
    const to = order.indexOf(name);
    for (let i = from; i < to; i++) await page.keyboard.press('Tab');
    for (let i = from; i > to; i--) await page.keyboard.down('Shift').then(() => page.keyboard.press('Tab')).then(() => page.keyboard.up('Shift'));
    const reached = await page.evaluate(() => document.activeElement?.id);
    assert.equal(reached, name, `tab order: ${order.join(', ')} from ${seen.focus}`);
    await page.keyboard.press(keys[turn++ % keys.length]);
  };
}

// Plays until the money reaches `money`, which must happen within `most` presses; returns
// the window. Without a sum, plays `most` presses.
export async function playUntil(page, referee, press, { money = 500, most = 800, log = [] } = {}) {
  let seen = await look(page);
  for (let presses = 0; presses < most; presses++) {
    if (money !== null && Number(seen.money.slice(1)) >= money && pendingOf(seen) === 'none') return seen;
    const pending = pendingOf(seen);
    const skip = pending === 'enemy';
    await press(page, skip ? 'BitBtn2' : 'BitBtn1', seen);
    const now = await look(page);
    const problems = skip ? referee.skip(seen, now) : referee.main(seen, now);
    log.push(`${skip ? 'skip' : 'main'}: ${now.message} [${now.money}, score ${now.score}]`);
    assert.deepEqual(problems, [], `after:\n${log.slice(-8).join('\n')}`);
    seen = now;
  }
  if (money === null) return seen;
  assert.fail(`$${money} not reached in ${most} presses:\n${log.slice(-8).join('\n')}`);
}

// In the shop: taps each offer in turn, judging each purchase by the referee. A touch points
// at the button as the mouse does, so its description shows. check(when) runs after each tap
// with any box still open; the box is then closed with OK.
export async function buyEachByTouch(page, referee, check) {
  for (const button of Object.keys(OFFERS)) {
    const before = await look(page);
    await tapOn(page, `#${button}`);
    const after = await look(page);
    assert.deepEqual(referee.buy(button, before, after), []);
    assert.equal(after.description, HINTS[button].slice(0, -1));
    await check(`after a tap on ${button}${after.box ? ', with a box open' : ''}`);
    if (after.box) await tapOn(page, '#MessageOk');
  }
}
