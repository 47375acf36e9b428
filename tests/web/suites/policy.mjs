// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's Content-Security-Policy in force: a visit to the shop and a box breaks none of
// it, and the browser does enforce it. (Its wording: page-files.test.mjs.)
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { look, openGame } from '../harness/game-page.mjs';
import { BY_MOUSE, playUntil } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { inEachBrowser } from '../harness/site.mjs';

// Runs in the page before its scripts: every breach of the policy, as the browser reports it.
function recordViolations() {
  window.__violations = [];
  document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(`${e.effectiveDirective} ${e.blockedURI}`));
}

inEachBrowser('The policy in force', (suite) => {
  test('a game and a box break nothing, and an inline script and a face from a file are refused', async () => {
    const { page, errors, close } = await openGame(suite.browser, suite.server.url, { beforeScripts: [recordViolations] });
    try {
      await page.click('#BitBtn1');
      await page.click('#BitBtn8'); // with no money yet: a box
      assert.ok((await look(page)).box);
      await page.click('#MessageOk');
      await playUntil(page, new Referee(), BY_MOUSE, { money: null, most: 10 });
      assert.deepEqual(await page.evaluate(() => window.__violations), []);
      assert.deepEqual(errors, []);
      const ran = await page.evaluate(async () => {
        const script = document.createElement('script');
        script.textContent = 'window.__inlineRan = true;';
        document.head.append(script);
        await new Promise((resolve) => requestAnimationFrame(resolve));
        return window.__inlineRan === true;
      });
      assert.equal(ran, false, 'an inline script ran');
      await page.waitForFunction(() => window.__violations.some((v) => v.startsWith('script-src')));
      // The face comes in the page itself: even a font file of the page's own site is refused.
      const faceFromFile = await page.evaluate(() => new FontFace('Other', `url(${new URL('index.html', document.baseURI)})`).load().then(() => 'loaded', () => 'refused'));
      assert.equal(faceFromFile, 'refused', 'a face from a file of the site');
      await page.waitForFunction(() => window.__violations.some((v) => v.startsWith('font-src')));
    } finally {
      await close();
    }
  });
});
