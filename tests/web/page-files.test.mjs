// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built page's files hold to a strict Content-Security-Policy: everything from the page's
// own site, scripts only from its files and the WebAssembly compiler, no inline script or
// style and no eval anywhere in the page. (That browsers enforce it: suites/policy.mjs.)
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { pageDir } from './harness/site.mjs';

const files = (ext) => readdirSync(pageDir(), { recursive: true }).filter((f) => f.endsWith(ext)).map((f) => join(pageDir(), f));

function policyOf(html) {
  const meta = /<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"/i.exec(html);
  assert.ok(meta, 'no Content-Security-Policy in the page');
  return Object.fromEntries(meta[1].split(';').map((d) => d.trim().split(/\s+/)).filter((d) => d[0]).map(([name, ...sources]) => [name, sources]));
}

test('the policy allows the page\'s own files and WebAssembly only', () => {
  const policy = policyOf(readFileSync(join(pageDir(), 'index.html'), 'utf8'));
  assert.deepEqual(policy['default-src'], ["'self'"]);
  assert.deepEqual([...policy['script-src']].sort(), ["'self'", "'wasm-unsafe-eval'"]);
  const loose = Object.entries(policy).flatMap(([name, sources]) => sources
    .filter((s) => ["'unsafe-inline'", "'unsafe-eval'", "'unsafe-hashes'", '*', 'data:', 'blob:', 'http:', 'https:'].includes(s) || /^'(nonce|sha\d+)-/.test(s) || /\/\//.test(s))
    .map((s) => `${name} ${s}`));
  assert.deepEqual(loose, []);
  for (const name of Object.keys(policy).filter((n) => n.endsWith('-src') && n !== 'script-src')) {
    assert.ok(policy[name].every((s) => ["'self'", "'none'"].includes(s)), `${name} ${policy[name]}`);
  }
});

test('no inline script or style, no eval', () => {
  const found = [];
  for (const file of files('.html')) {
    const html = readFileSync(file, 'utf8');
    for (const [tag] of html.matchAll(/<script\b(?![^>]*\bsrc=)[^>]*>/gi)) found.push(`${file}: ${tag}`);
    for (const [tag] of html.matchAll(/<style\b[^>]*>|\sstyle="[^"]*"|\son[a-z]+="[^"]*"|href="javascript:/gi)) found.push(`${file}: ${tag}`);
  }
  for (const file of files('.js')) {
    const code = readFileSync(file, 'utf8');
    for (const [call] of code.matchAll(/\beval\s*\(|\bnew\s+Function\s*\(|\bFunction\s*\(\s*['"`]|set(?:Timeout|Interval)\s*\(\s*['"`]/g)) found.push(`${file}: ${call}`);
  }
  assert.deepEqual(found, []);
});

