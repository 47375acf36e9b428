// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window can be pressed from its first frame: a press made while the page's code or the
// game logic is still on its way acts, once, as soon as they have come. The server holds one
// file back until the press is made, so the press always comes first.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { gameLoaded, look, WIDE } from '../harness/game-page.mjs';
import { Referee } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';

const PRESSES = {
  Enter: (page) => page.keyboard.press('Enter'),
  Space: (page) => page.keyboard.press(' '),
  click: (page) => page.click('#BitBtn1'),
};

const CASES = [
  // Before any module has run: only the classic early-input script listens.
  { held: 'main.js', by: 'Enter' },
  { held: 'main.js', by: 'Space' },
  { held: 'main.js', by: 'click' },
  // The page's modules run, the game logic has not come.
  { held: 'gloamrun.wasm', by: 'Enter' },
  { held: 'gloamrun.wasm', by: 'click' },
];

async function until(condition, what) {
  for (let tries = 0; tries < 600; tries++) {
    if (condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`waited in vain for ${what}`);
}

inEachBrowser('Presses before the game has come', (suite) => {
  for (const { held, by } of CASES) {
    test(`${by} while ${held} is on its way: one press, made when it comes`, async () => {
      suite.server.fail(held, 'held');
      const context = await suite.browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.setViewport(WIDE);
        const loaded = page.goto(suite.server.url, { waitUntil: 'load', timeout: 60_000 });
        await until(() => suite.server.waiting(held), `the request for ${held}`);
        await page.waitForFunction(
          () => document.getElementById('BitBtn1')?.getBoundingClientRect().width > 0 && typeof window.gloamrunKeptInput === 'function',
        );
        const before = await look(page);
        assert.equal(before.focus, 'BitBtn1', 'the main button has the focus on the first frame');
        await PRESSES[by](page);
        assert.equal((await look(page)).message, '', 'the press acted before the game had come');

        suite.server.release(held);
        await loaded;
        await page
          .waitForFunction(() => document.getElementById('lblMessage').textContent.trim() !== '', { timeout: 20_000 })
          .catch(() => assert.fail(`the ${by} press made while ${held} was on its way was lost`));
        const after = await look(page);
        assert.deepEqual(new Referee().main(before, after), [], 'the press, made when the game came');
        // Once is once: nothing more comes after the first story.
        await look(page);
        assert.deepEqual(await look(page), after);
      } finally {
        suite.server.heal();
        await context.close();
      }
    });
  }

  // The keeping script is loaded without holding up the page, so it may come last of all: then
  // the player's input is already live and the script must leave the keys alone.
  test('the keeping script coming after the game: a press is one press', async () => {
    suite.server.fail('early-input.js', 'held');
    const context = await suite.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport(WIDE);
      const loaded = page.goto(suite.server.url, { waitUntil: 'load', timeout: 60_000 });
      await gameLoaded(page);
      suite.server.release('early-input.js');
      await loaded;
      await page.waitForFunction(() => window.gloamrunInputStarted === true);
      const before = await look(page);
      await page.keyboard.press('Enter');
      const after = await look(page);
      assert.deepEqual(new Referee().main(before, after), [], 'Enter after the late script came');
    } finally {
      suite.server.heal();
      await context.close();
    }
  });
});
