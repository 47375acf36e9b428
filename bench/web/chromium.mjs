// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's headless Chromium for the page's benchmarks, driven by the puppeteer-core the page
// tests pin (tests/web/package-lock.json), so the benches and the tests drive one version.
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const fromPageTests = createRequire(path.join(here, '../../tests/web/package.json'));
export const puppeteer = await import(pathToFileURL(fromPageTests.resolve('puppeteer-core')).href);

// options: puppeteer's launch options beside these (a viewport, a protocol timeout).
export function launchChromium(options = {}) {
  return puppeteer.default.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // As root, Chromium's sandbox needs user namespaces that are not there.
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update', '--no-first-run', '--disable-sync'],
    ...options,
  });
}
