// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as a player sends them: a press, a key held down long enough to repeat, Shift+Tab,
// and walking the focus with Tab until it reaches a control.
import assert from 'node:assert/strict';

export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');

export async function shiftTab(page) {
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
}

// The key goes down, repeats `repeats` times as a held key does, and comes up.
export async function hold(page, key, repeats = 3) {
  await page.keyboard.down(key);
  for (let i = 0; i < repeats; i++) await page.keyboard.down(key);
  await page.keyboard.up(key);
}

// Tabs (forwards, or backwards) until the named control has the focus, or fails.
export async function tabTo(page, id, { backwards = false, most = 12 } = {}) {
  const visited = [];
  for (let i = 0; i < most; i++) {
    const now = await focused(page);
    if (now === id) return visited;
    visited.push(now);
    if (backwards) await shiftTab(page);
    else await page.keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${id}; visited ${visited.join(', ')}`);
}

// The ids that `count` presses of Tab (or Shift+Tab) give the focus to, in order.
export async function tabWalk(page, count, { backwards = false } = {}) {
  const walk = [];
  for (let i = 0; i < count; i++) {
    if (backwards) await shiftTab(page);
    else await page.keyboard.press('Tab');
    walk.push(await focused(page));
  }
  return walk;
}

// The buttons of a walk in the order first met, with whatever is not one of `stops` (the
// document itself, between the last stop and the first) left out; fails on a focus that
// lands on a control outside `stops`.
export function stopsVisited(walk, stops, allowed = ['']) {
  const outside = walk.filter((id) => !stops.includes(id) && !allowed.includes(id));
  assert.deepEqual(outside, [], `the focus left ${stops.join(', ')}`);
  return walk.filter((id, i) => stops.includes(id) && id !== walk[i - 1]);
}

