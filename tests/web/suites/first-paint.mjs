// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The captions and figures are readable from the page's first paint, however slowly the rest
// comes: while the page's code, any font file and the glyph files are held back by the
// server, the main button's caption, its glyph and the figures are drawn (their pixels
// photographed stand apart from the box's background), and once everything has come no control
// has moved or changed its size, and the page keeps the layout it chose at first.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { PNG } from 'pngjs';
import { PHONE, WIDE } from '../harness/game-page.mjs';
import { layoutOf } from '../harness/layouts.mjs';
import { inEachBrowser } from '../harness/site.mjs';

// What the first paint shows in text: the main button's caption, the figures and their names.
const TEXTS = ['BitBtn1', 'Label1', 'lblScore', 'Label2', 'lblCredits', 'Label3', 'lblArrows', 'Label5', 'lblOil'];
// Held back: the page's code (so the look is the first paint's, before any script of the
// page's files has run), every font file the page might ask for, and the glyphs' files.
const HELD = ['main.js', /\.woff2$/, /^glyphs\//];
// The control whose glyph the first paint shows, left of its caption.
const GLYPH = 'BitBtn1';
const VIEWPORTS = [
  { name: 'the window', viewport: WIDE, layout: 'desktop' },
  { name: 'a phone', viewport: PHONE, layout: 'column' },
];

// Runs in the page: for each control, its box and the box of the text it shows (its last
// text that is not only for screen readers), in CSS pixels of the viewport.
function textBoxes(ids) {
  const rect = (r) => ({ x: r.x, y: r.y, width: r.width, height: r.height });
  const shown = (element) => {
    const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT, {
      acceptNode: (node) => (node.data.trim() && !node.parentElement.closest('.sr-only') ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_SKIP),
    });
    let last = null;
    for (let node = walker.nextNode(); node; node = walker.nextNode()) last = node;
    return last;
  };
  return Object.fromEntries(ids.map((id) => {
    const element = document.getElementById(id);
    const range = document.createRange();
    range.selectNodeContents(shown(element));
    return [id, { box: rect(element.getBoundingClientRect()), text: rect(range.getBoundingClientRect()) }];
  }));
}

function luminance(data, at) {
  const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * linear(data[at]) + 0.7152 * linear(data[at + 1]) + 0.0722 * linear(data[at + 2]) + 0.05;
}

// The pixels of a text's box that stand 3:1 or more apart from the box's most common colour
// (its background): the text's own strokes, drawn or not.
function textPixels(photo, scale, { x, y, width, height }) {
  const at = [];
  for (let py = Math.floor(y * scale); py < Math.ceil((y + height) * scale); py++) {
    for (let px = Math.floor(x * scale); px < Math.ceil((x + width) * scale); px++) at.push((py * photo.width + px) * 4);
  }
  const counts = new Map();
  for (const i of at) {
    const colour = photo.data.readUInt32BE(i);
    counts.set(colour, (counts.get(colour) ?? 0) + 1);
  }
  const background = [...counts].sort((a, b) => b[1] - a[1])[0][0];
  const ground = Buffer.alloc(4);
  ground.writeUInt32BE(background);
  const base = luminance(ground, 0);
  return at.filter((i) => {
    const l = luminance(photo.data, i);
    return Math.max(l, base) / Math.min(l, base) >= 3;
  }).length;
}

// The pixels left of the button's caption, across its height clear of its border and focus
// frame, that are green (the gem's colour, which neither the face nor the frame has): the
// glyph's, drawn or not.
function glyphPixels(photo, scale, { box, text }) {
  const inset = 6;
  let green = 0;
  for (let py = Math.floor((box.y + inset) * scale); py < Math.ceil((box.y + box.height - inset) * scale); py++) {
    for (let px = Math.floor((box.x + inset) * scale); px < Math.floor(text.x * scale); px++) {
      const at = (py * photo.width + px) * 4;
      const [r, g, b] = [photo.data[at], photo.data[at + 1], photo.data[at + 2]];
      if (g > r + 48 && g > b + 48) green += 1;
    }
  }
  return green;
}

// What the texts look like now, drawn: each one's boxes and text pixels, and the glyph's pixels.
async function photographTexts(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const boxes = await page.evaluate(textBoxes, TEXTS);
  const photo = PNG.sync.read(Buffer.from(await page.screenshot()));
  const scale = photo.width / (await page.evaluate(() => innerWidth));
  const texts = Object.fromEntries(TEXTS.map((id) => [id, { ...boxes[id], pixels: textPixels(photo, scale, boxes[id].text) }]));
  return { ...texts, glyph: glyphPixels(photo, scale, boxes[GLYPH]) };
}

inEachBrowser('Captions from the first paint', (suite) => {
  for (const { name, viewport, layout } of VIEWPORTS) {
    test(`on ${name}, the captions and figures drawn before the rest has come, and nothing moves when it comes`, async () => {
      for (const file of HELD) suite.server.fail(file, 'held');
      const context = await suite.browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.setViewport(viewport);
        const loaded = page.goto(suite.server.url, { waitUntil: 'load', timeout: 60_000 });
        await suite.server.heldRequest('main.js');
        await page.waitForFunction(() => document.readyState !== 'loading' && document.getElementById('BitBtn1')?.getBoundingClientRect().width > 0);
        const first = await photographTexts(page);
        const firstLayout = await layoutOf(page);

        suite.server.heal();
        await loaded;
        await page.waitForFunction(() => document.fonts.status === 'loaded' && [...document.fonts].some((f) => f.family.replaceAll('"', '') === 'Liberation Sans' && f.status === 'loaded'));
        const last = await photographTexts(page);

        assert.equal(firstLayout, layout, 'the layout of the first paint');
        assert.equal(await layoutOf(page), firstLayout, 'the layout once everything has come');
        const unread = TEXTS.filter((id) => first[id].pixels * 2 < last[id].pixels).map((id) => `${id}: ${first[id].pixels} text pixels at first, ${last[id].pixels} at last`);
        assert.deepEqual(unread, [], 'texts not drawn while the rest was on its way');
        assert.ok(TEXTS.every((id) => last[id].pixels > 0), 'every text drawn at last');
        assert.ok(last.glyph > 0, `${GLYPH}'s glyph drawn at last`);
        assert.ok(first.glyph * 2 >= last.glyph, `${GLYPH}'s glyph while the rest was on its way: ${first.glyph} of its pixels at first, ${last.glyph} at last`);
        const moved = TEXTS.filter((id) => JSON.stringify({ ...first[id], pixels: 0 }) !== JSON.stringify({ ...last[id], pixels: 0 }))
          .map((id) => `${id}: ${JSON.stringify({ box: first[id].box, text: first[id].text })} at first, ${JSON.stringify({ box: last[id].box, text: last[id].text })} at last`);
        assert.deepEqual(moved, [], 'controls or texts that moved once everything had come');
      } finally {
        suite.server.heal();
        await context.close();
      }
    });
  }
});
