// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's suites (suites/), run in Chromium, then in Firefox ESR, then in WebKit: one
// browser at a time, started once for all the suites and ended after them; each test in a
// browser context of its own.
import { after, before, describe } from 'node:test';
import { BROWSERS, launch } from './harness/browsers.mjs';
import { declareSuites } from './harness/site.mjs';
import './suites/wide-layout.mjs';
import './suites/keyboard-game.mjs';
import './suites/default-buttons.mjs';
import './suites/mouse-game.mjs';
import './suites/focus-ring.mjs';
import './suites/narrow-touch.mjs';
import './suites/sideways-touch.mjs';
import './suites/accessibility.mjs';
import './suites/offline.mjs';
import './suites/serving.mjs';
import './suites/policy.mjs';
import './suites/faults.mjs';
import './suites/early-presses.mjs';
import './suites/first-paint.mjs';
import './suites/first-visit.mjs';
import './suites/updates.mjs';
import './suites/kept-game.mjs';
import './suites/kept-game-refusals.mjs';
import './suites/game-sites.mjs';
import './suites/contexts.mjs';
import './suites/any-size.mjs';

for (const kind of BROWSERS) {
  describe(kind.name, () => {
    const shared = {};
    before(async () => {
      shared.browser = await launch(kind);
    });
    after(async () => {
      await shared.browser?.close();
    });
    declareSuites(kind, shared);
  });
}
