// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page works from any plain static web server, from a sub-folder of a site, and from
// its zip unpacked on such a server: the game plays, and its service worker keeps to the
// page's folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { openGame } from '../harness/game-page.mjs';
import { BY_MOUSE, playUntil } from '../harness/player.mjs';
import { pythonServer } from '../harness/python-server.mjs';
import { Referee } from '../harness/referee.mjs';
import { serve } from '../harness/server.mjs';
import { inEachBrowser, pageDir, pageZip } from '../harness/site.mjs';

async function playsAt(browser, url) {
  const { page, errors, close } = await openGame(browser, url);
  try {
    await playUntil(page, new Referee(), BY_MOUSE, { money: null, most: 6 });
    const scope = await page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.scope));
    assert.equal(scope, url);
    assert.deepEqual(errors, []);
  } finally {
    await close();
  }
}

inEachBrowser('Served', (suite) => {
  // The zip unpacked into a sub-folder of a site.
  let site;
  before(() => {
    site = mkdtempSync(join(tmpdir(), 'gloamrun-site-'));
    execFileSync('python3', ['-m', 'zipfile', '-e', pageZip(), join(site, 'games', 'gloamrun')]);
  });
  after(() => rmSync(site, { recursive: true, force: true }));

  test('from a sub-folder of a site', async () => {
    const server = await serve(pageDir(), { base: '/some/folder/' });
    try {
      await playsAt(suite.browser, server.url);
    } finally {
      await server.close();
    }
  });

  test('from the zip, unpacked on another server', async () => {
    const server = await pythonServer(site);
    try {
      await playsAt(suite.browser, `${server.url}games/gloamrun/`);
    } finally {
      await server.close();
    }
  });
});
