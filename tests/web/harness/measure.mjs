// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the window's controls on the page, from the top left corner of the window
// (#frmGame): boxes, fonts, colours, the pictures as drawn and the glyphs beside captions.

// Runs in the page. ids: the controls to measure.
function measureControls(ids) {
  const frame = document.getElementById('frmGame').getBoundingClientRect();
  const px = (value) => Number.parseFloat(value);
  // Where an <img> draws its picture, by its object-fit and object-position.
  const drawn = (img, box, style) => {
    const natural = { width: img.naturalWidth, height: img.naturalHeight };
    const contain = Math.min(box.width / natural.width, box.height / natural.height);
    const cover = Math.max(box.width / natural.width, box.height / natural.height);
    const scale = { fill: null, none: 1, contain, cover, 'scale-down': Math.min(1, contain) }[style.objectFit];
    const size = scale === null ? { width: box.width, height: box.height }
      : { width: natural.width * scale, height: natural.height * scale };
    const [ox, oy] = style.objectPosition.split(' ');
    const offset = (value, free) => (value.endsWith('%') ? (px(value) / 100) * free : px(value));
    return {
      x: box.x - frame.x + offset(ox, box.width - size.width),
      y: box.y - frame.y + offset(oy, box.height - size.height),
      ...size,
      natural,
      file: new URL(img.currentSrc).pathname.split('/').pop(),
    };
  };
  const caption = (element) => {
    const text = [...element.childNodes].find((n) => n.nodeType === Node.TEXT_NODE && n.data.trim());
    if (!text) return null;
    const range = document.createRange();
    range.selectNodeContents(text);
    const r = range.getBoundingClientRect();
    return { left: r.left - frame.x, right: r.right - frame.x };
  };
  const result = {};
  for (const id of ids) {
    const element = document.getElementById(id);
    if (element === null) continue;
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    const before = getComputedStyle(element, '::before');
    result[id] = {
      x: box.x - frame.x, y: box.y - frame.y, width: box.width, height: box.height,
      fontSize: style.fontSize, fontWeight: style.fontWeight, fontFamily: style.fontFamily,
      color: style.color, background: style.backgroundColor, backgroundImage: style.backgroundImage,
      picture: element instanceof HTMLImageElement ? drawn(element, box, style) : null,
      glyph: { image: before.backgroundImage, width: before.width, height: before.height },
      caption: caption(element),
    };
  }
  return { frame: { width: frame.width, height: frame.height }, controls: result };
}

export const measure = (page, ids) => page.evaluate(measureControls, ids);

// What is drawn at a point of the window: the id of the topmost element there, or of its
// nearest ancestor with one; '' outside the window.
export function idAt(page, x, y) {
  return page.evaluate((wx, wy) => {
    const frame = document.getElementById('frmGame');
    const r = frame.getBoundingClientRect();
    const hit = document.elementFromPoint(r.x + wx, r.y + wy);
    if (hit === null || !frame.contains(hit)) return '';
    return hit.closest('[id]').id;
  }, x, y);
}
