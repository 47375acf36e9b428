// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's background, written once in its description (window/uGame.ui), is the page's
// wherever the built page names a colour for it: the stylesheet's background of the page and
// of the filled panels, the browser's theme colour, and the installed app's colours.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { pageDir } from './harness/site.mjs';
import { mainWindow } from './harness/ui-form.mjs';

const hex = (rgb) => `#${rgb.map((c) => c.toString(16).padStart(2, '0')).join('')}`;
const built = (file) => readFileSync(join(pageDir(), file), 'utf8');

test('the background of the window description is the page\'s', () => {
  const background = hex(mainWindow().root.background);
  const css = built('gloamrun.css');
  const defined = [...css.matchAll(/--window-background:\s*([^;]+);/g)].map((m) => m[1].trim());
  assert.deepEqual(defined, [background], 'the stylesheet defines --window-background once');
  const backgroundOf = (selector) =>
    new RegExp(`(^|\\n)${selector.replace('.', '\\.')} \\{[^}]*background(-color)?:\\s*var\\(--window-background\\)`).test(css);
  assert.ok(backgroundOf('html'), 'the page\'s background is not the window\'s');
  assert.ok(backgroundOf('.filled'), 'a filled panel\'s background is not the window\'s');

  const theme = /<meta name="theme-color" content="([^"]*)">/.exec(built('index.html'));
  assert.equal(theme?.[1], background);
  const manifest = JSON.parse(built('manifest.webmanifest'));
  assert.equal(manifest.background_color, background);
  assert.equal(manifest.theme_color, background);
});
