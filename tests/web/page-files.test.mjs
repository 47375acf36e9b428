// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built page's files hold to a strict Content-Security-Policy: everything from the page's
// own site, scripts only from its files and the WebAssembly compiler, its face only from the
// page itself (a data: URL in its styles) and pictures from the site or the page itself, no
// eval anywhere in the page, and a script or style in the page itself only by its hash: each
// such block's hash in the policy, and no other hash. (That browsers enforce it:
// suites/policy.mjs.)
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { pageDir } from './harness/site.mjs';

const files = (ext) => readdirSync(pageDir(), { recursive: true }).filter((f) => f.endsWith(ext)).map((f) => join(pageDir(), f));
const page = () => readFileSync(join(pageDir(), 'index.html'), 'utf8');

function policyOf(html) {
  const meta = /<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]*)"/i.exec(html);
  assert.ok(meta, 'no Content-Security-Policy in the page');
  return Object.fromEntries(meta[1].split(';').map((d) => d.trim().split(/\s+/)).filter((d) => d[0]).map(([name, ...sources]) => [name, sources]));
}

const isHash = (source) => /^'sha256-[A-Za-z0-9+/]+=*'$/.test(source);

test('the policy allows the page\'s own files, WebAssembly and the page\'s own blocks only', () => {
  const policy = policyOf(page());
  assert.deepEqual(policy['default-src'], ["'self'"]);
  assert.deepEqual(policy['script-src'].filter((s) => !isHash(s)).sort(), ["'self'", "'wasm-unsafe-eval'"]);
  assert.deepEqual(policy['font-src'], ['data:']);
  assert.deepEqual(policy['img-src'], ["'self'", 'data:']);
  const inPage = (name, source) => ['font-src', 'img-src'].includes(name) && source === 'data:';
  const loose = Object.entries(policy).flatMap(([name, sources]) => sources
    .filter((s) => !inPage(name, s))
    .filter((s) => ["'unsafe-inline'", "'unsafe-eval'", "'unsafe-hashes'", "'strict-dynamic'", '*', 'data:', 'blob:', 'http:', 'https:'].includes(s) || /^'nonce-/.test(s) || /\/\//.test(s))
    .map((s) => `${name} ${s}`));
  assert.deepEqual(loose, []);
  for (const name of Object.keys(policy).filter((n) => n.endsWith('-src') && n !== 'script-src')) {
    const hashesAllowed = name === 'style-src';
    assert.ok(policy[name].every((s) => ["'self'", "'none'"].includes(s) || (hashesAllowed && isHash(s)) || inPage(name, s)), `${name} ${policy[name]}`);
  }
});

test('a script or style in the page only by its hash, no eval', () => {
  const html = page();
  const policy = policyOf(html);
  const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
  for (const [tag, directive] of [['script', 'script-src'], ['style', 'style-src']]) {
    const blocks = [...html.matchAll(new RegExp(`<${tag}\\b(?![^>]*\\bsrc=)[^>]*>([\\s\\S]*?)</${tag}>`, 'gi'))];
    assert.deepEqual(blocks.map(([whole]) => whole.slice(0, whole.indexOf('>') + 1)).filter((open) => open !== `<${tag}>`), [], `${tag} blocks with attributes`);
    assert.deepEqual((policy[directive] ?? []).filter(isHash).sort(), blocks.map(([, text]) => hash(text)).sort(), `the hashes in ${directive}`);
  }
  const found = [];
  for (const file of files('.html')) {
    for (const [tag] of readFileSync(file, 'utf8').matchAll(/\sstyle="[^"]*"|\son[a-z]+="[^"]*"|href="javascript:/gi)) found.push(`${file}: ${tag}`);
  }
  const inline = [...html.matchAll(/<script>([\s\S]*?)<\/script>/gi)].map(([, code]) => ['index.html', code]);
  for (const [file, code] of [...files('.js').map((f) => [f, readFileSync(f, 'utf8')]), ...inline]) {
    for (const [call] of code.matchAll(/\beval\s*\(|\bnew\s+Function\s*\(|\bFunction\s*\(\s*['"`]|set(?:Timeout|Interval)\s*\(\s*['"`]/g)) found.push(`${file}: ${call}`);
  }
  assert.deepEqual(found, []);
});
