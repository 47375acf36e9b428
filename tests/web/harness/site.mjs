// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the built page is (the web build's page folder, or GLOAMRUN_WEB_BUILD), and a test
// suite run once in each browser over its own server. A page that was not built fails.
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe } from 'node:test';
import { fileURLToPath } from 'node:url';
import { BROWSERS, launch } from './browsers.mjs';
import { serve } from './server.mjs';

export const WEB_BUILD = process.env.GLOAMRUN_WEB_BUILD ?? fileURLToPath(new URL('../../../build/web/', import.meta.url));

export function pageDir() {
  const dir = join(WEB_BUILD, 'page');
  if (!existsSync(join(dir, 'index.html'))) throw new Error(`no built page in ${dir}: build the web preset first`);
  return dir;
}

export function pageZip() {
  const zips = existsSync(WEB_BUILD) ? readdirSync(WEB_BUILD).filter((f) => /^gloamrun-.+-web\.zip$/.test(f)) : [];
  if (zips.length !== 1) throw new Error(`expected one gloamrun-*-web.zip in ${WEB_BUILD}, found ${zips.length}`);
  return join(WEB_BUILD, zips[0]);
}

// Declares `body(suite)` once for each browser; suite.browser and suite.server (the page at
// the site's root) are there while its tests run, and are ended after them.
export function inEachBrowser(title, body, { base = '/' } = {}) {
  for (const kind of BROWSERS) {
    describe(`${title} (${kind.name})`, () => {
      const suite = { kind };
      before(async () => {
        suite.server = await serve(pageDir(), { base });
        suite.browser = await launch(kind);
      });
      after(async () => {
        await suite.browser?.close();
        await suite.server?.close();
      });
      body(suite);
    });
  }
}
