// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three engines the page is proved in, as Debian ships them: Chromium and Firefox ESR
// driven by puppeteer-core, WebKit (WebKitGTK, the engine of Safari and of every browser on an
// iPhone) by selenium-webdriver through WebKitWebDriver, behind the same part of puppeteer's
// API (webkit/). Each launch gets a profile of its own, removed when it closes; nothing is
// downloaded. A browser that is not installed fails the test that asked for it.
import { mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';
import { launchWebKit } from './webkit/browser.mjs';

const ALL = [
  { name: 'chromium', browser: 'chrome', executablePath: '/usr/bin/chromium' },
  { name: 'firefox-esr', browser: 'firefox', executablePath: '/usr/bin/firefox-esr' },
  // WebKitGTK's WebDriver delivers a touch as a mouse: pointer events of pointerType "mouse"
  // and no touch events, whatever the viewport (see webkit/input.mjs). With every cookie
  // blocked, WebKitGTK still lets pages use their storage (see webkit/shell.py). A script in a
  // frame of another site moves the focus only once the player has used the frame.
  {
    name: 'webkit',
    browser: 'webkit',
    tapsArriveAs: 'mouse',
    blockedCookiesLeaveStorage: true,
    crossSiteFrameFocusWaitsForPlayer: true,
  },
];

// GLOAMRUN_BROWSERS (names, comma-separated) runs the suites in those engines only.
const chosen = process.env.GLOAMRUN_BROWSERS?.split(',').map((name) => name.trim()).filter(Boolean);
const unknown = chosen?.filter((name) => !ALL.some((kind) => kind.name === name)) ?? [];
if (unknown.length > 0) throw new Error(`GLOAMRUN_BROWSERS names no engine: ${unknown.join(', ')} (there are ${ALL.map((k) => k.name).join(', ')})`);
export const BROWSERS = chosen?.length ? ALL.filter((kind) => chosen.includes(kind.name)) : ALL;

// scriptsOff: the browser runs no script of any page, as with scripts turned off in its
// settings. storageOff: cookies blocked for every site in its settings, which keeps every page
// from storing anything as well. forcedColours (Firefox): the page's colours overridden by the
// browser's own, always, as its colour settings allow. minimumFontSize: the smallest font size
// in CSS pixels, as the browser's setting of that name. userStyle: a style sheet of the user's
// for every page (Firefox's userContent.css, WebKitGTK's user style sheet); Chromium has none,
// and a test adds it to each page as an extension would (userStyleOnPage).
export async function launch(
  kind,
  { scriptsOff = false, storageOff = false, forcedColours = false, minimumFontSize = null, userStyle = null } = {},
) {
  if (kind.browser === 'webkit') {
    return launchWebKit({ scriptsOff, storageOff, minimumFontSize, userStyle }).catch((error) => {
      throw new Error(`${kind.name} did not start: ${error.message}`);
    });
  }
  const profile = await mkdtemp(join(tmpdir(), `gloamrun-${kind.name}-`));
  const args = [];
  if (kind.browser === 'chrome' && (storageOff || minimumFontSize !== null)) {
    await mkdir(join(profile, 'Default'));
    const settings = {};
    if (storageOff) settings.profile = { default_content_setting_values: { cookies: 2 } };
    if (minimumFontSize !== null) {
      settings.webkit = { webprefs: { minimum_font_size: minimumFontSize, minimum_logical_font_size: minimumFontSize } };
    }
    await writeFile(join(profile, 'Default', 'Preferences'), JSON.stringify(settings));
  }
  if (kind.browser === 'firefox' && userStyle !== null) {
    await mkdir(join(profile, 'chrome'));
    await writeFile(join(profile, 'chrome', 'userContent.css'), userStyle);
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
        ...(forcedColours ? { 'browser.display.document_color_use': 2 } : {}),
        ...(minimumFontSize !== null
          ? { 'font.minimum-size.x-cyrillic': minimumFontSize, 'font.minimum-size.x-western': minimumFontSize }
          : {}),
        ...(userStyle !== null ? { 'toolkit.legacyUserProfileCustomizations.stylesheets': true } : {}),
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

// Where the browser takes no user style sheet (Chromium), adds userStyle to the page as an
// extension does, past the page's policy; call it before the page is loaded and again after.
export async function userStyleOnPage(kind, page, userStyle, { loaded }) {
  if (kind.browser !== 'chrome' || userStyle === null) return;
  if (!loaded) await page.setBypassCSP(true);
  else await page.addStyleTag({ content: userStyle });
}
