// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window can be pressed from its first frame: a press made while the page's code or the
// game logic is still on its way acts, once, as soon as they have come; more presses made
// then were aimed at the same "Начать игру" and are dropped, never replayed onto the
// encounter that the start brings. The server holds one file back until the presses are
// made, so they always come first.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { look, WIDE } from '../harness/game-page.mjs';
import { Referee } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';

const PRESSES = {
  Enter: (page) => page.keyboard.press('Enter'),
  Space: (page) => page.keyboard.press(' '),
  click: (page) => page.click('#BitBtn1'),
};

// clicks: the clicks that reach a button while the file is held back, for each press. Before
// the page's modules have run, a key is only kept, so the browser's own press of the focused
// button must not come (it would be a second press once the kept one is made); once they run,
// the player's input presses the button itself, once, and the press waits for the game.
// times: how many presses are made while the file is held back; one start comes of them.
const CASES = [
  // Before any module has run: only the classic early-input script in the page listens.
  { held: 'main.js', by: 'Enter', clicks: [], times: 1 },
  { held: 'main.js', by: 'Space', clicks: [], times: 1 },
  { held: 'main.js', by: 'click', clicks: ['BitBtn1'], times: 1 },
  { held: 'main.js', by: 'Enter', clicks: [], times: 3 },
  { held: 'main.js', by: 'click', clicks: ['BitBtn1'], times: 3 },
  // The page's modules run, the game logic has not come.
  { held: 'gloamrun.wasm', by: 'Enter', clicks: ['BitBtn1'], times: 1 },
  { held: 'gloamrun.wasm', by: 'click', clicks: ['BitBtn1'], times: 1 },
  { held: 'gloamrun.wasm', by: 'Enter', clicks: ['BitBtn1'], times: 3 },
  { held: 'gloamrun.wasm', by: 'Space', clicks: ['BitBtn1'], times: 3 },
  // The page's modules run, the title picture has not come: the logic waits for it (or for
  // its bound), the presses with it.
  { held: /^pictures\/title-\d+\.webp$/, by: 'Enter', clicks: ['BitBtn1'], times: 3 },
];

// Runs in the page before its scripts: the clicks that reach a button, and whether each key
// event whose default presses the focused button (Enter going down, Space going down and
// coming up) was taken from the browser, as seen after the page's own listeners.
function watchPresses() {
  window.__presses = { clicks: [], keys: [] };
  addEventListener('click', (event) => {
    const button = event.target.closest?.('button');
    if (button) window.__presses.clicks.push(button.id);
  });
  for (const type of ['keydown', 'keyup']) {
    addEventListener(type, (event) => {
      if (event.key === ' ' || (event.key === 'Enter' && type === 'keydown')) {
        window.__presses.keys.push(`${type} ${JSON.stringify(event.key)}${event.defaultPrevented ? '' : ' left to the browser'}`);
      }
    });
  }
}

inEachBrowser('Presses before the game has come', (suite) => {
  for (const { held, by, clicks, times } of CASES) {
    const presses = times === 1 ? by : `${by} ${times} times`;
    const file = held instanceof RegExp ? 'the title picture' : held;
    test(`${presses} while ${file} is on its way: one press, made when it comes`, async () => {
      suite.server.fail(held, 'held');
      const context = await suite.browser.createBrowserContext();
      try {
        const page = await context.newPage();
        await page.setViewport(WIDE);
        await page.evaluateOnNewDocument(watchPresses);
        const loaded = page.goto(suite.server.url, { waitUntil: 'load', timeout: 60_000 });
        await suite.server.heldRequest(held);
        await page.waitForFunction(
          (modules) => document.getElementById('BitBtn1')?.getBoundingClientRect().width > 0 && typeof window.gloamrunKeptInput === 'function'
            && (!modules || window.gloamrunPageStarted === true),
          {},
          held !== 'main.js',
        );
        const before = await look(page);
        assert.equal(before.focus, 'BitBtn1', 'the main button has the focus on the first frame');
        for (let i = 0; i < times; i++) await PRESSES[by](page);
        await look(page);
        const seen = await page.evaluate(() => window.__presses);
        assert.deepEqual(seen.clicks, Array(times).fill(clicks).flat(), 'the clicks on buttons while the file was held back');
        assert.equal(seen.keys.length, { Enter: 1, Space: 2, click: 0 }[by] * times, seen.keys.join(', '));
        assert.ok(seen.keys.every((key) => !key.endsWith('left to the browser')), seen.keys.join(', '));

        suite.server.release(held);
        await loaded;
        await page
          .waitForFunction(() => document.getElementById('lblMessage').textContent.trim() !== '', { timeout: 20_000 })
          .catch(() => assert.fail(`the ${presses} made while ${file} was on its way were lost`));
        const after = await look(page);
        assert.deepEqual(new Referee().main(before, after), [], 'one press, made when the game came');
        // Once is once: nothing more comes after the first story, nothing met is settled.
        await look(page);
        assert.deepEqual(await look(page), after);
      } finally {
        suite.server.heal();
        await context.close();
      }
    });
  }
});
