// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the built page is (the web build's page folder, or GLOAMRUN_WEB_BUILD), and the
// suites of tests run in each browser. A page that was not built fails.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe } from 'node:test';
import { fileURLToPath } from 'node:url';
import { serve } from './server.mjs';

export const WEB_BUILD = process.env.GLOAMRUN_WEB_BUILD ?? fileURLToPath(new URL('../../../build/web/', import.meta.url));

export function pageDir() {
  const dir = join(WEB_BUILD, 'page');
  if (!existsSync(join(dir, 'index.html'))) throw new Error(`no built page in ${dir}: build the web preset first`);
  return dir;
}

// The page as built before it was published (its files naming each other without versions),
// and the names of the published files; web/tools/publish_page.py makes the one from the other.
export function stageDir() {
  return join(WEB_BUILD, 'page-stage');
}

export function publishedFiles() {
  return readFileSync(join(WEB_BUILD, 'page-files.txt'), 'utf8').split('\n').filter(Boolean);
}

export function pageZip() {
  const zips = existsSync(WEB_BUILD) ? readdirSync(WEB_BUILD).filter((f) => /^gloamrun-.+-web\.zip$/.test(f)) : [];
  if (zips.length !== 1) throw new Error(`expected one gloamrun-*-web.zip in ${WEB_BUILD}, found ${zips.length}`);
  return join(WEB_BUILD, zips[0]);
}

// The suites of the browsers' run, in the order declared: each a title and a body that
// declares its tests with `suite` at hand.
export const SUITES = [];

// Declares a suite of tests to be run in each browser (by browsers.test.mjs). While its tests
// run, suite.kind is the browser's kind, suite.browser the browser (shared by the suites, one
// browser at a time), and suite.server a server of the suite's own with the page at its root.
export function inEachBrowser(title, body) {
  SUITES.push({ title, body });
}

// Declares every suite under the running browser of `kind`, each with a server of its own.
export function declareSuites(kind, shared) {
  for (const { title, body } of SUITES) {
    describe(title, () => {
      const suite = { kind, get browser() { return shared.browser; } };
      before(async () => {
        suite.server = await serve(pageDir());
      });
      after(async () => {
        await suite.server?.close();
      });
      body(suite);
    });
  }
}
