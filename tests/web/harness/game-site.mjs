// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as HTML game sites show it: several games in folders of one site, and a game inside
// a frame of a page from another site.
import { mkdir, mkdtemp, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { gameLoaded } from './game-page.mjs';
import { serve } from './server.mjs';
import { pageDir } from './site.mjs';

// A site with the built page in each of the folders named, and a parent page (frame.html) that
// holds the address given as ?game= in a frame the size of the window. `close` ends it.
export async function gameSite(folders) {
  const root = await mkdtemp(join(tmpdir(), 'gloamrun-site-'));
  for (const folder of folders) {
    await mkdir(dirname(join(root, folder)), { recursive: true });
    await symlink(pageDir(), join(root, folder));
  }
  await writeFile(join(root, 'frame.html'), PARENT_PAGE);
  await writeFile(join(root, 'frame.js'), PARENT_SCRIPT);
  const server = await serve(root);
  return {
    ...server,
    // The same site under another host name: another site to a browser, whose storage for
    // the frames it holds may be kept apart or refused.
    otherSiteUrl: server.url.replace('127.0.0.1', 'localhost'),
    async close() {
      await server.close();
      await rm(root, { recursive: true, force: true });
    },
  };
}

const PARENT_PAGE = `<!DOCTYPE html>
<html lang="en">
<head><meta charset="utf-8"><title>Games</title><link rel="icon" href="data:,"><script src="frame.js" defer></script></head>
<body style="margin: 0"><h1 style="font-size: 16px">More games</h1>
<iframe id="game" title="Gloamrun" width="720" height="660" allow="fullscreen"></iframe>
</body>
</html>
`;
const PARENT_SCRIPT = `document.getElementById('game').src = new URLSearchParams(location.search).get('game');
`;

// The game in the frame of the parent page, as the harness's helpers take a page: evaluate,
// waitForFunction and click act in the frame, and the keys go to the frame that has the
// focus. Waits for the game in the frame.
export async function gameInFrame(page, url) {
  await page.waitForFunction(() => document.getElementById('game')?.contentWindow !== null);
  let frame;
  for (let tries = 0; !frame; tries++) {
    frame = page.frames().find((f) => f.url().startsWith(url));
    if (!frame && tries > 600) throw new Error(`no frame of ${url}`);
    if (!frame) await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const framed = {
    evaluate: (...args) => frame.evaluate(...args),
    waitForFunction: (...args) => frame.waitForFunction(...args),
    click: (selector) => frame.click(selector),
    keyboard: page.keyboard,
  };
  await gameLoaded(framed);
  return framed;
}
