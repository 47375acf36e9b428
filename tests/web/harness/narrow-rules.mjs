// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a phone's screen asks of the page: no sideways scrolling, every text at least 16 CSS
// pixels, every button at least 44 by 44 and inside the screen. Held upright, the window in
// one column (its pictures, story and buttons one under the other). Held sideways, the whole
// window at once: nothing scrolls down either, and every control and figure that the moment
// shows is drawn inside the screen, over no other, with its text inside its box; the picture
// at least a third of the screen high.
import { mainWindow, shopPanel } from './ui-form.mjs';

const COLUMN = ['Image1', 'lblMessage', 'BitBtn1', 'BitBtn2', 'BitBtn8', 'Image2', 'Label6',
  'BitBtn3', 'BitBtn4', 'BitBtn5', 'BitBtn6', 'BitBtn9', 'BitBtn7'];
// Over the window, inside the screen too.
const OVERLAYS = ['MessageBox'];
// Every control of the window and of its panels, areas left out.
const CONTROLS = [...mainWindow().controls, ...shopPanel().controls]
  .filter((c) => c.kind !== 'QWidget')
  .map((c) => c.name);

// Runs in the page: every breach of the rules, as sentences. column: the controls that must
// stand one under the other; whole: the controls that must all be in view at once.
function breaches({ column, overlays, whole }) {
  const found = [];
  const width = document.documentElement.clientWidth;
  const height = document.documentElement.clientHeight;
  if (document.documentElement.scrollWidth > width) {
    found.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} in ${width}`);
  }
  if (whole.length > 0 && document.documentElement.scrollHeight > height) {
    found.push(`the page scrolls down: ${document.documentElement.scrollHeight} in ${height}`);
  }
  // Inside an element of a pixel or less that clips what overflows it (a part out of sight
  // but still there for screen readers), an element is not drawn, whatever its own box.
  const clippedAway = (e) => {
    for (let outer = e.parentElement; outer !== null; outer = outer.parentElement) {
      const r = outer.getBoundingClientRect();
      if ((r.width <= 1 || r.height <= 1) && getComputedStyle(outer).overflow !== 'visible') return true;
    }
    return false;
  };
  const drawn = (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 1 && r.height > 1 && e.closest('[hidden]') === null && getComputedStyle(e).visibility !== 'hidden' &&
      !clippedAway(e);
  };
  const name = (e) => e.id || `${e.tagName.toLowerCase()} in ${e.closest('[id]')?.id}`;
  const outside = (r, tall) => r.left < -0.5 || r.right > width + 0.5 || (tall && (r.top < -0.5 || r.bottom > height + 0.5));
  const at = (r) => `${Math.round(r.left)},${Math.round(r.top)} to ${Math.round(r.right)},${Math.round(r.bottom)}`;
  for (const e of document.body.querySelectorAll('*')) {
    if (!drawn(e)) continue;
    const ownText = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim());
    const size = Number.parseFloat(getComputedStyle(e).fontSize);
    if (ownText && size < 16) found.push(`${name(e)}: text of ${size}px`);
    const r = e.getBoundingClientRect();
    if (e instanceof HTMLButtonElement && (r.width < 44 || r.height < 44)) {
      found.push(`${name(e)}: a button of ${r.width}x${r.height}`);
    }
    const checked = e instanceof HTMLButtonElement || column.includes(e.id) || overlays.includes(e.id) || whole.includes(e.id);
    if (checked && outside(r, whole.length > 0)) found.push(`${name(e)}: at ${at(r)}, outside the screen`);
  }
  const stacked = column.map((id) => document.getElementById(id)).filter((e) => e && drawn(e));
  for (const [i, a] of stacked.entries()) {
    for (const b of stacked.slice(i + 1)) {
      if (a.contains(b) || b.contains(a)) continue;
      const ra = a.getBoundingClientRect();
      const rb = b.getBoundingClientRect();
      if (ra.top < rb.bottom - 0.5 && rb.top < ra.bottom - 0.5) found.push(`${a.id} beside ${b.id}`);
    }
  }

  // The controls the game shows now (not hidden, nor inside a hidden area).
  const shown = whole.map((id) => document.getElementById(id))
    .filter((e) => e && e.closest('[hidden]') === null && getComputedStyle(e).display !== 'none');
  // Where a control's text is drawn: its text nodes', leaving out those drawn for screen
  // readers only (in a box of a pixel).
  const textBox = (e) => {
    const boxes = [];
    const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.data.trim() || !drawn(node.parentElement)) continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      boxes.push(range.getBoundingClientRect());
    }
    if (boxes.length === 0) return null;
    return {
      left: Math.min(...boxes.map((b) => b.left)), right: Math.max(...boxes.map((b) => b.right)),
      top: Math.min(...boxes.map((b) => b.top)), bottom: Math.max(...boxes.map((b) => b.bottom)),
    };
  };
  for (const e of shown) {
    const r = e.getBoundingClientRect();
    const text = textBox(e);
    if (!drawn(e)) {
      if (text !== null || e instanceof HTMLImageElement) found.push(`${e.id}: shown, but drawn in ${r.width}x${r.height}`);
      continue;
    }
    if (e instanceof HTMLImageElement && r.height < height / 3) found.push(`${e.id}: a picture ${r.height} high`);
    if (text && (text.left < r.left - 1 || text.right > r.right + 1 || text.top < r.top - 1 || text.bottom > r.bottom + 1)) {
      found.push(`${e.id}: text at ${at(text)} beyond its box at ${at(r)}`);
    }
  }
  const placed = shown.filter(drawn);
  for (const [i, a] of placed.entries()) {
    for (const b of placed.slice(i + 1)) {
      const ra = a.getBoundingClientRect();
      const rb = b.getBoundingClientRect();
      const across = Math.min(ra.right, rb.right) - Math.max(ra.left, rb.left);
      const down = Math.min(ra.bottom, rb.bottom) - Math.max(ra.top, rb.top);
      if (across > 0.5 && down > 0.5) found.push(`${a.id} over ${b.id}`);
    }
  }
  return found;
}

export const narrowBreaches = (page) => page.evaluate(breaches, { column: COLUMN, overlays: OVERLAYS, whole: [] });
export const sidewaysBreaches = (page) => page.evaluate(breaches, { column: [], overlays: OVERLAYS, whole: CONTROLS });
