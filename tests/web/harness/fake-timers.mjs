// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A recording setTimeout and clearTimeout, put in the page before its own scripts run, so
// that a test reads the delays the page asks for and runs the callbacks itself: nothing is
// left to the clock. Only what the test fires ever runs.

// Runs in the page (given to openGame's beforeScripts).
export function installFakeTimers() {
  const pending = new Map();
  const asked = []; // { id, delay }, in order
  let next = 1;
  window.setTimeout = (callback, delay = 0, ...args) => {
    const id = next++;
    pending.set(id, () => (typeof callback === 'function' ? callback(...args) : undefined));
    asked.push({ id, delay: Number(delay) || 0 });
    return id;
  };
  window.clearTimeout = (id) => pending.delete(id);
  window.__fakeTimers = {
    asked,
    pending: () => [...pending.keys()],
    fire(id) {
      const run = pending.get(id);
      if (!run) return false;
      pending.delete(id);
      run();
      return true;
    },
  };
}

// The timers asked for while `action` ran, as { id, delay, pending }.
export async function timersAskedDuring(page, action) {
  const mark = await page.evaluate(() => window.__fakeTimers.asked.length);
  await action();
  return page.evaluate((from) => {
    const pending = window.__fakeTimers.pending();
    return window.__fakeTimers.asked.slice(from).map((t) => ({ ...t, pending: pending.includes(t.id) }));
  }, mark);
}

export const fireTimer = (page, id) => page.evaluate((which) => window.__fakeTimers.fire(which), id);

// Fires every pending timer, and those they ask for, until none is left (at most `most`).
export async function fireAllTimers(page, most = 100) {
  for (let fired = 0; fired < most; fired++) {
    const [id] = await page.evaluate(() => window.__fakeTimers.pending());
    if (id === undefined) return;
    await fireTimer(page, id);
  }
  throw new Error('timers keep asking for more');
}
