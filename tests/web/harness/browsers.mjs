// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two browsers the page is proved in, as Debian ships them, driven by puppeteer-core.
// Each launch gets a profile of its own, removed when it closes; nothing is downloaded.
// A browser that is not installed fails the test that asked for it.
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const BROWSERS = [
  { name: 'chromium', browser: 'chrome', executablePath: '/usr/bin/chromium' },
  { name: 'firefox-esr', browser: 'firefox', executablePath: '/usr/bin/firefox-esr' },
];

// scriptsOff: the browser runs no script of any page, as with scripts turned off in its
// settings. storageOff: cookies blocked for every site in its settings, which keeps every page
// from storing anything as well.
export async function launch(kind, { scriptsOff = false, storageOff = false } = {}) {
  const profile = await mkdtemp(join(tmpdir(), `gloamrun-${kind.name}-`));
  const args = [];
  if (kind.browser === 'chrome' && storageOff) {
    await mkdir(join(profile, 'Default'));
    const settings = { profile: { default_content_setting_values: { cookies: 2 } } };
    await writeFile(join(profile, 'Default', 'Preferences'), JSON.stringify(settings));
  }
  if (kind.browser === 'chrome') {
    // The sandbox needs user namespaces that a root CI run does not have.
    args.push('--no-sandbox', '--no-first-run', '--no-default-browser-check');
    if (scriptsOff) args.push('--blink-settings=scriptEnabled=false');
  }
  let browser;
  try {
    browser = await puppeteer.launch({
      browser: kind.browser,
      executablePath: kind.executablePath,
      headless: true,
      userDataDir: profile,
      args,
      protocolTimeout: 60_000,
      extraPrefsFirefox: {
        ...(scriptsOff ? { 'javascript.enabled': false } : {}),
        ...(storageOff ? { 'network.cookie.cookieBehavior': 2 } : {}),
      },
    });
  } catch (error) {
    await rm(profile, { recursive: true, force: true });
    throw new Error(`${kind.name} did not start: ${error.message}`);
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close().catch(() => {});
    await rm(profile, { recursive: true, force: true });
  };
  return browser;
}
