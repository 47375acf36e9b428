// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's background, written once in its description (window/uGame.ui), is the page's
// wherever the built page names a colour for it: the styles' background of the page and
// of the filled panels, the browser's theme colour, and the installed app's colours.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { pageDir } from './harness/site.mjs';
import { mainWindow } from './harness/ui-form.mjs';

const hex = (rgb) => `#${rgb.map((c) => c.toString(16).padStart(2, '0')).join('')}`;
// A colour as the minifier may write it (#000 for #000000), in six digits.
const sixDigits = (colour) => colour.replace(/^#([0-9a-f])([0-9a-f])([0-9a-f])$/i, '#$1$1$2$2$3$3').toLowerCase();
const built = (file) => readFileSync(join(pageDir(), file), 'utf8');

test('the background of the window description is the page\'s', () => {
  const background = hex(mainWindow().root.background);
  const page = built('index.html');
  const css = [...page.matchAll(/<style>([^<]*)<\/style>/g)].map((m) => m[1]).join('\n');
  const defined = [...css.matchAll(/--window-background:\s*([^;}]+)[;}]/g)].map((m) => sixDigits(m[1].trim()));
  assert.deepEqual(defined, [background], 'the styles define --window-background once');
  const backgroundOf = (selector) =>
    new RegExp(`(^|[}\\s])${selector.replace('.', '\\.')}\\s*\\{[^}]*background(-color)?:\\s*var\\(--window-background\\)`).test(css);
  assert.ok(backgroundOf('html'), 'the page\'s background is not the window\'s');
  assert.ok(backgroundOf('.filled'), 'a filled panel\'s background is not the window\'s');

  const theme = /<meta name="theme-color" content="([^"]*)">/.exec(page);
  assert.equal(theme?.[1], background);
  const manifest = JSON.parse(built('manifest.webmanifest'));
  assert.equal(manifest.background_color, background);
  assert.equal(manifest.theme_color, background);
});
