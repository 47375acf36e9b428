// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a phone's screen asks of the page: no sideways scrolling, every text at least 16 CSS
// pixels, every button at least 44 by 44 and inside the screen, and the window in one column
// (its pictures, story and buttons one under the other).

const COLUMN = ['Image1', 'lblMessage', 'BitBtn1', 'BitBtn2', 'BitBtn8', 'Image2', 'Label6',
  'BitBtn3', 'BitBtn4', 'BitBtn5', 'BitBtn6', 'BitBtn9', 'BitBtn7'];
// Over the column, inside the screen too.
const OVERLAYS = ['MessageBox'];

// Runs in the page: every breach of the rules, as sentences.
function breaches(column, overlays) {
  const found = [];
  const width = document.documentElement.clientWidth;
  if (document.documentElement.scrollWidth > width) {
    found.push(`the page scrolls sideways: ${document.documentElement.scrollWidth} in ${width}`);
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
  for (const e of document.body.querySelectorAll('*')) {
    if (!drawn(e)) continue;
    const ownText = [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim());
    const size = Number.parseFloat(getComputedStyle(e).fontSize);
    if (ownText && size < 16) found.push(`${name(e)}: text of ${size}px`);
    const r = e.getBoundingClientRect();
    if (e instanceof HTMLButtonElement && (r.width < 44 || r.height < 44)) {
      found.push(`${name(e)}: a button of ${r.width}x${r.height}`);
    }
    if ((e instanceof HTMLButtonElement || column.includes(e.id) || overlays.includes(e.id)) && (r.left < -0.5 || r.right > width + 0.5)) {
      found.push(`${name(e)}: from ${r.left} to ${r.right}, outside the screen`);
    }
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
  return found;
}

export const narrowBreaches = (page) => page.evaluate(breaches, COLUMN, OVERLAYS);
