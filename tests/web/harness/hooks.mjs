// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page with the game's test hooks: the files a server answers in place of the game's
// module (serve(pageDir(), { files: hookedFiles() })), and the hooks as a test calls them.
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { WEB_BUILD } from './site.mjs';

export function hookedFiles() {
  const built = join(WEB_BUILD, 'tests', 'web');
  const files = {
    'gloamrun.js': fileURLToPath(new URL('../hooks/hooked-gloamrun.js', import.meta.url)),
    'gloamrun-testing.js': join(built, 'gloamrun-testing.js'),
    'gloamrun.wasm': join(built, 'gloamrun-testing.wasm'),
  };
  for (const file of Object.values(files)) {
    if (!existsSync(file)) throw new Error(`no ${file}: build the web preset first`);
  }
  return files;
}

// Every reseed of the game from now on gives seed, so each step draws the same numbers.
export const pinSeed = (page, seed) => page.evaluate((s) => window.gloamrunHooks.pinSeed(s), seed);

// Sets the money as a win would, both money labels showing it.
export const setMoney = (page, money) => page.evaluate((m) => window.gloamrunHooks.setMoney(m), money);

// The whole game state, the pending encounter's figures too, which the page does not show.
export const gameState = (page) => page.evaluate(() => window.gloamrunHooks.state());
