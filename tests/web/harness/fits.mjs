// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What any layout owes a player at any zoom, font size and text spacing: every control that
// the moment shows drawn whole (its text inside its box, its box inside whatever clips it),
// none over another, none beyond the screen's sides, and the page never scrolling sideways;
// an open box with its title and its first line in view, and within the screen's height,
// scrolling inside itself where it must. Scrolling down the page is allowed. A picture may be
// cut off at the window's edge, and lie under the controls drawn after it, as the desktop
// window draws its pictures; beside them, nowhere else.
import { mainWindow, shopPanel } from './ui-form.mjs';

const CONTROLS = [...mainWindow().controls, ...shopPanel().controls]
  .filter((c) => c.kind !== 'QWidget')
  .map((c) => c.name);
const BOX_PARTS = ['MessageTitle', 'MessageText', 'MessageOk'];

// Runs in the page: every breach, as sentences. (A text drawn for screen readers only, in
// a box of a pixel, is left out.)
function breaches({ controls, boxParts }) {
  const found = [];
  const root = document.documentElement;
  const width = root.clientWidth;
  const height = root.clientHeight;
  if (root.scrollWidth > width) found.push(`the page scrolls sideways: ${root.scrollWidth} in ${width}`);
  const at = (r) => `${Math.round(r.left)},${Math.round(r.top)} to ${Math.round(r.right)},${Math.round(r.bottom)}`;
  const beyond = (inner, outer) =>
    inner.left < outer.left - 1 || inner.right > outer.right + 1 || inner.top < outer.top - 1 || inner.bottom > outer.bottom + 1;
  // Shown: not hidden, nor inside something hidden or drawn for screen readers only.
  const shown = (e) => e !== null && e.closest('[hidden], .sr-only') === null && getComputedStyle(e).display !== 'none' &&
    getComputedStyle(e).visibility !== 'hidden';
  const textBox = (e) => {
    const boxes = [];
    const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.data.trim() || node.parentElement.closest('.sr-only') !== null) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const r of range.getClientRects()) if (r.width > 0) boxes.push(r);
    }
    if (boxes.length === 0) return null;
    return {
      left: Math.min(...boxes.map((b) => b.left)), right: Math.max(...boxes.map((b) => b.right)),
      top: Math.min(...boxes.map((b) => b.top)), bottom: Math.max(...boxes.map((b) => b.bottom)),
    };
  };
  // The nearest element around e that cuts off what overflows it (rather than scrolling to
  // it), or null.
  const clipper = (e) => {
    for (let outer = e.parentElement; outer !== null && outer !== document.body; outer = outer.parentElement) {
      if (/hidden|clip/.test(getComputedStyle(outer).overflow)) return outer;
    }
    return null;
  };
  const check = (e) => {
    const r = e.getBoundingClientRect();
    if (r.width < 1 || r.height < 1) {
      found.push(`${e.id}: shown, but drawn in ${r.width}x${r.height}`);
      return null;
    }
    if (r.left < -0.5 || r.right > width + 0.5) found.push(`${e.id}: at ${at(r)}, beyond the screen's ${width}`);
    const text = textBox(e);
    if (text !== null && beyond(text, r)) found.push(`${e.id}: text at ${at(text)} beyond its box at ${at(r)}`);
    const outer = e instanceof HTMLImageElement ? null : clipper(e);
    if (outer !== null && beyond(r, outer.getBoundingClientRect())) {
      found.push(`${e.id}: at ${at(r)}, cut off by ${outer.id || outer.tagName} at ${at(outer.getBoundingClientRect())}`);
    }
    return r;
  };

  // The drawing order of a picture placed under the controls, or null for one in the flow.
  const drawnUnder = (e) => {
    const style = getComputedStyle(e);
    return e instanceof HTMLImageElement && style.position !== 'static' ? Number(style.zIndex) : null;
  };
  const zOf = (id) => Number(getComputedStyle(document.getElementById(id)).zIndex);
  const dialog = document.getElementById('MessageBox');
  const placed = [];
  for (const id of controls) {
    const e = document.getElementById(id);
    if (!shown(e)) continue;
    const r = check(e);
    if (r !== null) placed.push({ id, r, under: drawnUnder(e) });
  }
  for (const [i, a] of placed.entries()) {
    for (const b of placed.slice(i + 1)) {
      const across = Math.min(a.r.right, b.r.right) - Math.max(a.r.left, b.r.left);
      const down = Math.min(a.r.bottom, b.r.bottom) - Math.max(a.r.top, b.r.top);
      const beneath = (p, q) => p.under !== null && p.under < zOf(q.id);
      if (across > 0.5 && down > 0.5 && !beneath(a, b) && !beneath(b, a)) found.push(`${a.id} over ${b.id}`);
    }
  }

  if (dialog.open) {
    const box = dialog.getBoundingClientRect();
    if (box.top < -0.5 || box.bottom > height + 0.5 || box.left < -0.5 || box.right > width + 0.5) {
      found.push(`the box at ${at(box)}, beyond the screen of ${width}x${height}`);
    }
    for (const id of boxParts) check(document.getElementById(id));
    const title = document.getElementById('MessageTitle').getBoundingClientRect();
    const first = document.createRange();
    const text = document.getElementById('MessageText');
    first.selectNodeContents(text.firstChild ?? text);
    const line = first.getClientRects()[0] ?? text.getBoundingClientRect();
    for (const [what, r] of [['title', title], ['first line', line]]) {
      if (r.top < -0.5 || r.bottom > height + 0.5) found.push(`the box's ${what} at ${at(r)}, out of view in ${height}`);
    }
    if (dialog.scrollHeight > dialog.clientHeight + 1 && !/auto|scroll/.test(getComputedStyle(dialog).overflowY)) {
      found.push(`the box holds ${dialog.scrollHeight} in ${dialog.clientHeight} and does not scroll`);
    }
  }
  return found;
}

export const fitBreaches = (page) => page.evaluate(breaches, { controls: CONTROLS, boxParts: BOX_PARTS });

// Runs in the page: a shown tooltip's breaches, as sentences: drawn whole (its text inside its
// box), inside the screen, and over none of the controls `uncovered` (the button it describes
// and those a player reaches for next).
function tooltipBreaches({ uncovered }) {
  const tip = document.getElementById('Tooltip');
  if (tip.hidden || getComputedStyle(tip).display === 'none') return ['no tooltip shown'];
  const found = [];
  const root = document.documentElement;
  const at = (r) => `${Math.round(r.left)},${Math.round(r.top)} to ${Math.round(r.right)},${Math.round(r.bottom)}`;
  const r = tip.getBoundingClientRect();
  if (r.left < -0.5 || r.top < -0.5 || r.right > root.clientWidth + 0.5 || r.bottom > root.clientHeight + 0.5) {
    found.push(`the tooltip at ${at(r)}, beyond the screen of ${root.clientWidth}x${root.clientHeight}`);
  }
  if (tip.scrollWidth > tip.clientWidth + 1 || tip.scrollHeight > tip.clientHeight + 1) {
    found.push(`the tooltip's text of ${tip.scrollWidth}x${tip.scrollHeight} beyond its box of ${tip.clientWidth}x${tip.clientHeight}`);
  }
  const range = document.createRange();
  range.selectNodeContents(tip);
  for (const line of range.getClientRects()) {
    if (line.left < r.left - 1 || line.right > r.right + 1 || line.top < r.top - 1 || line.bottom > r.bottom + 1) {
      found.push(`the tooltip's text at ${at(line)} beyond its box at ${at(r)}`);
      break;
    }
  }
  for (const id of uncovered) {
    const c = document.getElementById(id).getBoundingClientRect();
    const across = Math.min(r.right, c.right) - Math.max(r.left, c.left);
    const down = Math.min(r.bottom, c.bottom) - Math.max(r.top, c.top);
    if (across > 0.5 && down > 0.5) found.push(`the tooltip at ${at(r)} over ${id} at ${at(c)}`);
  }
  return found;
}

export const tooltipFitBreaches = (page, uncovered) => page.evaluate(tooltipBreaches, { uncovered });
