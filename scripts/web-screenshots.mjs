// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Retakes docs/browser.md's pictures of the browser edition: the page as the desktop window
// (686x621) and as a phone shows it, upright (360x740) and on its side (740x360), each with
// someone met on the street; and one sheet of a phone on its side at 740x360, 844x390 and
// 915x412, on the street and in the shop (ImageMagick's montage puts it together). Plays
// the real page in Debian's headless Chromium, served from build/web/page on the loopback
// address. Needs the page built (scripts/web.sh or the web preset) and the page tests'
// puppeteer-core installed from their committed package-lock.json:
//     (cd tests/web && npm ci --ignore-scripts) && node scripts/web-screenshots.mjs
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const fromPageTests = createRequire(path.join(root, 'tests/web/package.json'));
const { default: puppeteer } = await import(pathToFileURL(fromPageTests.resolve('puppeteer-core')).href);
const port = 8600 + Math.floor(Math.random() * 80);
const shots = [
  { file: 'docs/screenshot-web.png', viewport: { width: 686, height: 621 } },
  { file: 'docs/screenshot-web-phone.png', viewport: { width: 360, height: 740, isMobile: true, hasTouch: true } },
  { file: 'docs/screenshot-web-sideways.png', viewport: { width: 740, height: 360, isMobile: true, hasTouch: true } },
];
const sidewaysSheet = 'docs/screenshot-web-sideways-sizes.png';
const sidewaysSizes = [[740, 360], [844, 390], [915, 412]];

const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', 'build/web/page'], {
  cwd: root,
  stdio: 'ignore',
});
const profile = mkdtempSync(path.join(tmpdir(), 'gloamrun-shots-'));
const sheetParts = mkdtempSync(path.join(tmpdir(), 'gloamrun-sheet-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--no-first-run', '--lang=ru'],
});
// A new page at the viewport, with the game loaded.
async function openPage(viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  for (let tries = 0; ; tries += 1) {
    try {
      await page.goto(`http://127.0.0.1:${port}/`);
      break;
    } catch (error) {
      if (tries === 20) throw error; // the server is still starting
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }
  await page.waitForFunction(() => document.getElementById('BitBtn3').textContent !== '');
  return page;
}

// Presses the main button until done() holds in the page; fails after many presses.
async function pressUntil(page, done, what) {
  for (let press = 0; press < 2000; press += 1) {
    if (await page.evaluate(done)) return;
    // A box that a press showed is closed first.
    if (await page.evaluate(() => document.getElementById('MessageBox').open)) await page.click('#MessageOk');
    else await page.click('#BitBtn1');
  }
  throw new Error(`no ${what} after 2000 presses`);
}

const someoneWaits = () => !document.getElementById('BitBtn2').hidden;

// Waits until every picture and glyph in sight has come (the shop's come when it opens).
async function picturesShown(page) {
  await page.waitForFunction(() => [...document.images]
    .filter((image) => image.closest('[hidden]') === null)
    .every((image) => image.complete && image.naturalWidth > 0));
}

try {
  for (const shot of shots) {
    const page = await openPage(shot.viewport);
    // The main button until a victim or an enemy waits (the skip button shows).
    await pressUntil(page, someoneWaits, 'one met');
    await page.mouse.move(0, 0);
    await picturesShown(page);
    await page.screenshot({ path: path.join(root, shot.file), fullPage: true });
    await page.close();
  }

  const parts = [];
  for (const [width, height] of sidewaysSizes) {
    const page = await openPage({ width, height, isMobile: true, hasTouch: true });
    await pressUntil(page, someoneWaits, 'one met');
    await picturesShown(page);
    parts.push(path.join(sheetParts, `${width}x${height}-street.png`));
    await page.screenshot({ path: parts.at(-1) });
    // On until the shop button shows with the $500 the shop asks, then into the shop.
    await pressUntil(page, () => !document.getElementById('BitBtn8').hidden
      && Number(document.getElementById('lblCredits').textContent.replace(/\D/g, '')) >= 500, 'shop with $500');
    await page.click('#BitBtn8');
    await page.waitForFunction(() => !document.getElementById('ShopPanel').hidden);
    await picturesShown(page);
    parts.push(path.join(sheetParts, `${width}x${height}-shop.png`));
    await page.screenshot({ path: parts.at(-1) });
    await page.close();
  }
  execFileSync('montage', [...parts, '-tile', '2x3', '-geometry', '+8+8', '-background', '#404040',
    path.join(root, sidewaysSheet)]);
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
  rmSync(sheetParts, { recursive: true, force: true });
}
