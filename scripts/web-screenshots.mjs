// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Retakes the README's pictures of the browser edition: the page as the desktop window
// (686x621) and as a phone shows it, upright (360x740) and on its side (740x360), each with
// someone met on the street. Plays
// the real page in Debian's headless Chromium, served from build/web/page on the loopback
// address. Needs the page built (scripts/web.sh or the web preset) and the page tests'
// puppeteer-core installed from their committed package-lock.json:
//     (cd tests/web && npm ci --ignore-scripts) && node scripts/web-screenshots.mjs
import { spawn } from 'node:child_process';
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

const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', 'build/web/page'], {
  cwd: root,
  stdio: 'ignore',
});
const profile = mkdtempSync(path.join(tmpdir(), 'gloamrun-shots-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--no-first-run', '--lang=ru'],
});
try {
  for (const shot of shots) {
    const page = await browser.newPage();
    await page.setViewport(shot.viewport);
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
    // The main button until a victim or an enemy waits (the skip button shows).
    for (let press = 0; press < 50; press += 1) {
      await page.click('#BitBtn1');
      if (await page.$eval('#BitBtn2', (button) => !button.hidden)) break;
    }
    await page.mouse.move(0, 0);
    await page.screenshot({ path: path.join(root, shot.file), fullPage: true });
    await page.close();
  }
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
