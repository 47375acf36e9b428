// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How much a button's keyboard focus changes on screen, as a player with poor sight needs it:
// the pixels of the button's box and a margin around it whose colour, focused and with no
// focus, stands 3:1 or more apart in relative luminance, against the area of a 2-pixel ring
// around the button (4 x (w + h)), which they must at least reach. The viewport is
// photographed by the browser itself and decoded here (pngjs). The look with no focus on the
// button is the one before a key gave it the focus: a blur() would take the focus out of the
// document in headless Firefox, where it then draws no focus at all.
import { PNG } from 'pngjs';

// CSS pixels around the button that its focus may draw on: less than half the narrowest gap
// between two buttons (7), so that the focus of a neighbour never counts.
const MARGIN = 3;

// Relative luminance of an sRGB colour.
function luminance(r, g, b) {
  const linear = (c) => {
    const v = c / 255;
    return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// The viewport as decoded pixels, once the last change has been drawn.
async function photograph(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  return PNG.sync.read(Buffer.from(await page.screenshot()));
}

// Pixels of `box` (device pixels) that stand 3:1 or more apart between two photographs.
function changedAtThreeToOne(one, other, box) {
  let changed = 0;
  for (let y = Math.max(0, box.top); y < Math.min(one.height, box.bottom); y++) {
    for (let x = Math.max(0, box.left); x < Math.min(one.width, box.right); x++) {
      const at = (y * one.width + x) * 4;
      const a = luminance(one.data[at], one.data[at + 1], one.data[at + 2]) + 0.05;
      const b = luminance(other.data[at], other.data[at + 1], other.data[at + 2]) + 0.05;
      if (Math.max(a, b) / Math.min(a, b) >= 3) changed++;
    }
  }
  return changed;
}

// What the player sees now: the viewport's pixels, the button that holds the focus, whether
// the browser shows that focus (:focus-visible), and the box of every button.
export async function look(page) {
  const seen = await page.evaluate(() => ({
    focus: document.activeElement?.id ?? '',
    visible: document.activeElement?.matches(':focus-visible') ?? false,
    boxes: Object.fromEntries([...document.querySelectorAll('button')].map((button) => {
      const { x, y, width, height } = button.getBoundingClientRect();
      return [button.id, { x, y, width, height }];
    })),
    width: innerWidth,
  }));
  const photo = await photograph(page);
  return { ...seen, photo, scale: photo.width / seen.width };
}

// The focus on the button that holds it in `focused`, against `before`, a look with the focus
// elsewhere: { id, changed, needed, visible }, in device pixels.
export function ringOf(focused, before) {
  const id = focused.focus;
  if (!(id in focused.boxes)) throw new Error(`the focus is on ${JSON.stringify(id)}, no button (before: ${before.focus})`);
  if (before.focus === id) throw new Error(`${id} held the focus in both looks`);
  const { x, y, width, height } = focused.boxes[id];
  const scale = focused.scale;
  const box = {
    left: Math.floor((x - MARGIN) * scale), top: Math.floor((y - MARGIN) * scale),
    right: Math.ceil((x + width + MARGIN) * scale), bottom: Math.ceil((y + height + MARGIN) * scale),
  };
  return {
    id,
    changed: changedAtThreeToOne(focused.photo, before.photo, box),
    needed: Math.round(4 * (width + height) * scale * scale),
    visible: focused.visible,
  };
}
