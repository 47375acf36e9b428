// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game a page keeps for its tab, as a test reads, edits and writes it back, and the page
// loaded again as a reload or a discarded tab brings it back.
import assert from 'node:assert/strict';
import { gameLoaded, look } from './game-page.mjs';
import { pendingOf } from './referee.mjs';

// { key, value } of the one game kept in the tab's storage, or null when none is.
export async function readKept(page) {
  const kept = await page.evaluate(() =>
    Object.keys(sessionStorage).map((key) => ({ key, value: sessionStorage.getItem(key) })));
  assert.ok(kept.length <= 1, `more than one game kept: ${kept.map((k) => k.key).join(', ')}`);
  return kept[0] ?? null;
}

export const writeKept = (page, { key, value }) =>
  page.evaluate((k, v) => sessionStorage.setItem(k, v), key, value);

// The kept value with the game's text edited.
export function editGame(value, edit) {
  const kept = JSON.parse(value);
  return JSON.stringify({ ...kept, game: edit(kept.game) });
}

// The game's text with the value of its line `name` replaced.
export function setLine(text, name, value) {
  const lines = text.split('\n');
  const at = lines.findIndex((line) => line.startsWith(`${name} `));
  assert.ok(at >= 0, `no ${name} line in\n${text}`);
  lines[at] = `${name} ${value}`;
  return lines.join('\n');
}

// The game's text with one number of its line `name` replaced: the index-th, from 0.
export function setNumber(text, name, index, value) {
  const line = text.split('\n').find((l) => l.startsWith(`${name} `));
  assert.ok(line, `no ${name} line in\n${text}`);
  const numbers = line.slice(name.length + 1).split(' ');
  assert.ok(index < numbers.length, `${name} holds no number ${index}`);
  numbers[index] = String(value);
  return setLine(text, name, numbers.join(' '));
}

// Reloads the page and waits for the game.
export async function reloadGame(page) {
  await page.reload({ waitUntil: 'load' });
  await gameLoaded(page);
}

// Presses the main button by mouse until the window is as wanted; an enemy is passed by (so
// that it may spot the player), a victim robbed. Returns the window. One that is never reached
// fails with the last window seen and how many different ones the presses showed (one alone:
// the presses did nothing).
export async function pressUntil(page, wanted, what, most = 200) {
  const windows = new Set();
  let seen;
  for (let presses = 0; presses < most; presses++) {
    seen = await look(page);
    if (wanted(seen)) return seen;
    windows.add(JSON.stringify(seen));
    await page.click(pendingOf(seen) === 'enemy' ? '#BitBtn2' : '#BitBtn1');
  }
  return assert.fail(`${what}: not reached in ${most} presses, which showed ${windows.size} different windows; the last: ${JSON.stringify(seen)}`);
}

// Lines the page wrote to the console about the game, since the array was last emptied.
export const gameLines = (consoleLines) => consoleLines.filter((line) => line.text.startsWith('Gloamrun'));

// The console's name for a warning differs between the browsers' protocols.
export const isWarning = (line) => line.type === 'warn' || line.type === 'warning';
