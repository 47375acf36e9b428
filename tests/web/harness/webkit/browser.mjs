// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WebKit as the suites use a puppeteer Browser: createBrowserContext(), newPage() (in a default
// context) and close(). One WebDriver session serves all its contexts (windows.mjs), whose
// windows go to a private X server of its own; its driver and browser get a folder of their
// own for settings and caches, removed at close.
import { mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { WebKitContext } from './context.mjs';
import { Windows } from './windows.mjs';
import { startXvfb } from './xvfb.mjs';

export async function launchWebKit({ scriptsOff = false, storageOff = false, minimumFontSize = null, userStyle = null } = {}) {
  const folder = await mkdtemp(join(tmpdir(), 'gloamrun-webkit-'));
  let xvfb;
  try {
    xvfb = await startXvfb(folder);
  } catch (error) {
    await rm(folder, { recursive: true, force: true });
    throw error;
  }
  const env = { ...process.env, ...xvfb.env };
  // The browser's settings and caches in the folder, not the user's; no desktop buses.
  for (const [name, sub] of [['XDG_CONFIG_HOME', 'config'], ['XDG_CACHE_HOME', 'cache'], ['XDG_DATA_HOME', 'data']]) {
    env[name] = join(folder, sub);
    await mkdir(env[name]);
  }
  env.DBUS_SESSION_BUS_ADDRESS = 'disabled:';
  env.NO_AT_BRIDGE = '1';
  env.MESA_SHADER_CACHE_DISABLE = 'true';

  const windows = new Windows({ env, scriptsOff, storageOff, minimumFontSize, userStyle });
  const contexts = new Set();
  let defaultContext = null;
  const browser = {
    async createBrowserContext() {
      const context = new WebKitContext(windows);
      contexts.add(context);
      const close = context.close.bind(context);
      context.close = async () => {
        contexts.delete(context);
        await close();
      };
      return context;
    },
    async newPage() {
      defaultContext ??= await browser.createBrowserContext();
      return defaultContext.newPage();
    },
    async close() {
      for (const context of contexts) await context.close();
      await windows.close();
      await xvfb.stop();
      // The browser's helper processes may still be ending.
      await rm(folder, { recursive: true, force: true, maxRetries: 10 });
    },
  };
  return browser;
}
