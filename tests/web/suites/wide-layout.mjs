// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen wide enough the page is the desktop window, control for control: each at the
// place and size of the window descriptions (window/*.ui), in Arial's metric twin Liberation
// Sans Bold from the page's own font file, in the described colours over a transparent
// background; the pictures drawn as the desktop draws them; the glyphs beside the captions;
// the game's icon as the page's icon.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { WIDE, openGame } from '../harness/game-page.mjs';
import { idAt, measure } from '../harness/measure.mjs';
import { inEachBrowser } from '../harness/site.mjs';
import { mainWindow, shopPanel } from '../harness/ui-form.mjs';

const RESOURCES = new URL('../../../resources/', import.meta.url);
const sha = (bytes) => createHash('sha256').update(bytes).digest('hex');
// Whether a background image is the game's glyph of that name: its file, or its bytes in the
// page itself as a data: URL.
function isGlyph(image, name) {
  const inPage = /^url\("?data:image\/png;base64,([^")]*)"?\)$/.exec(image);
  if (inPage === null) return image.includes(`/glyphs/${name}.png`);
  return sha(Buffer.from(inPage[1], 'base64')) === sha(readFileSync(new URL(`glyphs/${name}.png`, RESOURCES)));
}

// The heights of the desktop's labels that fit their text (Qt's size hint for Liberation Sans
// Bold at these pixel sizes).
const FIT_HEIGHT = { 21: 24, 16: 18 };
// The pictures as the desktop draws them: the title fitted to its box with its proportions
// kept, from the top left; the shop unscaled from the top left, cut off at its box. On a screen
// of one device pixel to the CSS pixel the page shows each as the WebP of the size it is drawn
// at (shown, natural), made from the game's JPEG (file).
const PICTURES = {
  Image1: { file: 'title.jpg', shown: 'title-569.webp', natural: { width: 569, height: 426 }, drawn: { x: 120, y: 0, width: 569, height: 426 } },
  Image2: { file: 'shop.jpg', shown: 'shop-708.webp', natural: { width: 708, height: 530 }, drawn: { x: 0, y: 0, width: 708, height: 530 } },
};
const CAPTIONS_WITH_GLYPHS = { BitBtn2: 'Пропустить' }; // given to the skip button when shown

const window = mainWindow();
const panel = shopPanel();
const controls = [...window.controls, panel.root, ...panel.controls];

// Runs in the page: for each WebP in the srcset of each picture, its size and its mean
// difference from the picture's JPEG (0-255 a channel), both drawn at the WebP's size.
async function compareVariants(ids) {
  const bitmap = async (url) => createImageBitmap(await (await fetch(url)).blob());
  const pixels = (image, width, height) => {
    const context = new OffscreenCanvas(width, height).getContext('2d');
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, 0, 0, width, height);
    return context.getImageData(0, 0, width, height).data;
  };
  const found = [];
  for (const id of ids) {
    const img = document.getElementById(id);
    const jpeg = await bitmap(img.src);
    for (const entry of img.parentElement.querySelector('source').srcset.split(',')) {
      const url = new URL(entry.trim().split(/\s+/)[0], document.baseURI);
      const webp = await bitmap(url);
      const [a, b] = [pixels(webp, webp.width, webp.height), pixels(jpeg, webp.width, webp.height)];
      let sum = 0;
      for (let i = 0; i < a.length; i += 4) sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      found.push({ file: url.pathname.split('/').pop(), width: webp.width, height: webp.height, difference: sum / ((a.length / 4) * 3) });
    }
  }
  return found;
}

// Every difference between the page's control and the description, as sentences.
function differences(c, m) {
  const found = [];
  const differ = (what, actual, expected) => {
    if (actual !== expected) found.push(`${c.name}: ${what} ${actual}, not ${expected}`);
  };
  const round = (v) => Math.round(v * 100) / 100;
  differ('top', round(m.y), c.y);
  if (c.fitText) {
    if (c.rightEdge) differ('right edge', round(m.x + m.width), c.rightEdge);
    else differ('left', round(m.x), c.x);
    differ('height', Math.round(m.height), FIT_HEIGHT[c.pixelSize]);
  } else {
    const size = PICTURES[c.name]?.file === 'title.jpg' ? PICTURES[c.name].drawn : c;
    differ('left', round(m.x), size.x);
    differ('width', round(m.width), size.width);
    differ('height', round(m.height), size.height);
  }
  if (c.pixelSize) {
    differ('font size', m.fontSize, `${c.pixelSize}px`);
    differ('font weight', m.fontWeight, '700');
    differ('font', m.fontFamily.split(',')[0].replaceAll('"', '').trim(), 'Liberation Sans');
  }
  if (c.colour) differ('colour', m.color, c.colour);
  if (c.kind === 'QLabel' && !PICTURES[c.name]) {
    differ('background', m.background, 'rgba(0, 0, 0, 0)');
    differ('background image', m.backgroundImage, 'none');
  }
  if (PICTURES[c.name]) {
    const { shown, natural, drawn } = PICTURES[c.name];
    const p = m.picture;
    if (!p) found.push(`${c.name}: not a picture element`);
    else {
      differ('picture file', p.file, shown);
      differ('picture', `${p.natural.width}x${p.natural.height}`, `${natural.width}x${natural.height}`);
      differ('picture drawn at', `${round(p.x)},${round(p.y)} ${round(p.width)}x${round(p.height)}`,
        `${drawn.x},${drawn.y} ${drawn.width}x${drawn.height}`);
    }
  }
  if (c.glyph) {
    if (!isGlyph(m.glyph.image, c.glyph)) found.push(`${c.name}: glyph ${m.glyph.image.slice(0, 80)}`);
    differ('glyph size', `${m.glyph.width}x${m.glyph.height}`, '16pxx16px');
    // The 16-pixel glyph stands 4 pixels left of the caption, the two centred together.
    if (!m.caption) found.push(`${c.name}: no caption`);
    else {
      const middle = (m.caption.left - 20 + m.caption.right) / 2;
      if (Math.abs(middle - (m.x + m.width / 2)) > 1) found.push(`${c.name}: glyph and caption centred at ${middle}`);
    }
  }
  return found;
}

inEachBrowser('The wide layout', (suite) => {
  test('each control at its place and size, in its font and colour', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport: WIDE });
    try {
      // Every control shown, to be measured: the ones hidden at start too.
      await page.evaluate((captions) => {
        for (const id of ['BitBtn2', 'BitBtn8', 'ShopPanel']) document.getElementById(id).hidden = false;
        for (const [id, text] of Object.entries(captions)) document.getElementById(id).textContent = text;
      }, CAPTIONS_WITH_GLYPHS);
      await page.evaluate(() => document.fonts.ready);
      // The shop's picture is fetched once the shop is shown.
      await page.waitForFunction(() => [...document.querySelectorAll('img.picture')].every((img) => img.complete && img.naturalWidth > 0));
      const { frame, controls: measured } = await measure(page, controls.map((c) => c.name));
      assert.deepEqual(frame, { width: window.root.width, height: window.root.height });
      const missing = controls.filter((c) => !measured[c.name]).map((c) => c.name);
      assert.deepEqual(missing, [], 'controls missing from the page');
      assert.deepEqual(controls.flatMap((c) => differences(c, measured[c.name])), []);

      const faces = await page.evaluate(() =>
        [...document.fonts].filter((f) => f.status === 'loaded').map((f) => `${f.family.replaceAll('"', '')} ${f.weight}`));
      assert.ok(faces.includes('Liberation Sans bold') || faces.includes('Liberation Sans 700'), `faces loaded: ${faces}`);

      // The shop panel and its picture are cut off at the window's edges; below the title
      // picture a black strip.
      assert.equal(await idAt(page, 10, 10), 'Image2');
      assert.equal(await idAt(page, 687.5, 10), '', 'the panel shows past the right edge');
      assert.equal(await idAt(page, 10, 622.5), '', 'the panel shows past the bottom edge');
      await page.evaluate(() => { document.getElementById('ShopPanel').hidden = true; });
      assert.notEqual(await idAt(page, 300, 429), 'Image1', 'the title picture reaches into the strip below it');
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });

  test('the pictures and the icon are the game\'s own', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { viewport: WIDE });
    try {
      const served = await page.evaluate(async () => {
        const digest = async (url) => {
          const response = await fetch(url);
          const bytes = await response.arrayBuffer();
          const hash = await crypto.subtle.digest('SHA-256', bytes);
          return { type: response.headers.get('content-type'), sha: [...new Uint8Array(hash)].map((b) => b.toString(16).padStart(2, '0')).join('') };
        };
        const icons = [...document.querySelectorAll('link[rel~="icon"]')];
        return {
          icons: await Promise.all(icons.map(async (l) => ({ sizes: l.sizes.value, file: l.href.split('/').pop(), ...(await digest(l.href)) }))),
          pictures: await Promise.all(['Image1', 'Image2'].map((id) => digest(document.getElementById(id).src))),
        };
      });
      assert.ok(served.icons.some((i) => i.sizes === '16x16') && served.icons.some((i) => i.sizes === '32x32'), JSON.stringify(served.icons));
      for (const icon of served.icons) {
        const size = icon.sizes.split('x')[0];
        assert.equal(icon.sha, sha(readFileSync(new URL(`icons/gloamrun-${size}.png`, RESOURCES))), `the ${icon.sizes} icon`);
      }
      assert.deepEqual(served.pictures.map((p) => p.sha), ['title.jpg', 'shop.jpg'].map((f) => sha(readFileSync(new URL(`pictures/${f}`, RESOURCES)))));
      // Each WebP the page may show instead is the same picture: its pixels beside the JPEG's
      // drawn at its size differ by little more than lossy coding does.
      const variants = await page.evaluate(compareVariants, ['Image1', 'Image2']);
      assert.deepEqual(variants.map(({ file, width, height }) => `${file} ${width}x${height}`),
        ['title-569.webp 569x426', 'title-800.webp 800x600', 'shop-708.webp 708x530']);
      for (const { file, difference } of variants) assert.ok(difference < 4, `${file} differs from its JPEG by ${difference} a channel`);
      assert.deepEqual(errors, []);
    } finally {
      await close();
    }
  });
});
