// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Updates never mix two builds. The page is served as many static hosts serve it: Last-Modified
// and no Cache-Control, the files a month old, so that browsers keep them "fresh" for days;
// and the new build's files keep the old build's times, so that asking whether a file has
// changed since gets "no". Build 1 is the built page; build 2 is the same with a module, the
// wasm, a picture and a glyph changed, published as the build publishes. A returning player
// who reloads after build 2 has come runs build 2, all of it; a page open while it comes plays
// on, into the shop, on build 1's files, its late ones too.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, existsSync, mkdtempSync, readFileSync, rmSync, utimesSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { gameLoaded, look, openGame } from '../harness/game-page.mjs';
import { BY_MOUSE, playUntil } from '../harness/player.mjs';
import { Referee } from '../harness/referee.mjs';
import { CLEAR_CACHE, serve } from '../harness/server.mjs';
import { inEachBrowser, pageDir, publishedFiles, stageDir } from '../harness/site.mjs';

const ROOT = fileURLToPath(new URL('../../../', import.meta.url));
const A_MONTH_AGO = new Date(Date.now() - 30 * 24 * 3600 * 1000);
const sha = (bytes) => createHash('sha256').update(bytes).digest('hex');

// Build 2: the stage with main.js marking the page it runs in, the wasm with a section more
// (which changes nothing it does), the shop's picture coded anew and the inventory's glyph
// another, published as the build does.
function makeSecondBuild(folder) {
  const stage = join(folder, 'stage');
  const files = publishedFiles().filter((name) => name !== 'sw.js');
  for (const name of files) cpSync(join(stageDir(), name), join(stage, name));
  appendFileSync(join(stage, 'main.js'), '\nglobalThis.gloamrunBuild = 2;\n');
  // A custom section: id 0, size, the name's length, the name, the contents.
  appendFileSync(join(stage, 'gloamrun.wasm'), Buffer.from([0, 8, 5, ...Buffer.from('build'), ...Buffer.from('2.')]));
  const shop = files.find((name) => /^pictures\/shop-\d+\.webp$/.test(name));
  execFileSync('cwebp', ['-quiet', '-q', '30', join(ROOT, 'resources/pictures/shop.jpg'), '-o', join(stage, shop)]);
  cpSync(join(stageDir(), 'glyphs/gem-red.png'), join(stage, 'glyphs/chest-yellow.png'));
  const page = join(folder, 'build-2');
  execFileSync('python3', [join(ROOT, 'web/tools/publish_page.py'), stage, page, join(ROOT, 'web/page/sw.template.js'), join(folder, 'build-2.txt'), ...files],
    { env: { ...process.env, PYTHONDONTWRITEBYTECODE: '1' } });
  return page;
}

// Puts a build's files into the site's folder, every file dated a month ago.
function putInPlace(build, site) {
  for (const name of publishedFiles()) {
    cpSync(join(build, name), join(site, name));
    utimesSync(join(site, name), A_MONTH_AGO, A_MONTH_AGO);
    utimesSync(dirname(join(site, name)), A_MONTH_AGO, A_MONTH_AGO);
  }
}

// Runs in the page: every file it has loaded (its address; the test's emptying of the HTTP
// cache left out, and the service worker's script, which WebKit lists among the page's
// resources though the browser loads it for the worker), and the bytes' SHA-256 of each as the
// page gets it now (through its service worker).
async function filesLoaded(clearCache) {
  const folder = new URL('./', location.href).href;
  const worker = new URL(document.querySelector('meta[name="gloamrun-service-worker"]').content, document.baseURI).href;
  const addresses = [...new Set(performance.getEntriesByType('resource').map((entry) => entry.name))]
    .filter((address) => address.startsWith(folder) && address !== folder + clearCache && address !== worker);
  const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
  return Promise.all(addresses.map(async (address) => {
    const response = await fetch(address);
    return { address: address.slice(new URL('./', location.href).href.length), sha: hex(await crypto.subtle.digest('SHA-256', await response.arrayBuffer())) };
  }));
}

// Each file the page loaded that is not the build's own: its address names another version
// than the build's file has, or its bytes are not the build's.
function strangers(loaded, build) {
  return loaded.flatMap(({ address, sha: bytes }) => {
    const [name, query] = address.split('?');
    if (!existsSync(join(build, name))) return [`${address}: no file of this build`];
    const own = readFileSync(join(build, name));
    const version = new URLSearchParams(query ?? '').get('v');
    const found = [];
    if (version !== sha(own).slice(0, 16)) found.push(`${address}: not this build's address of ${name}`);
    if (bytes !== sha(own)) found.push(`${address}: not this build's bytes`);
    return found;
  });
}

// Runs in the page: waits until the worker that this page names (of its build) has installed.
function ownWorkerInstalled() {
  const address = new URL(document.querySelector('meta[name="gloamrun-service-worker"]').content, document.baseURI).href;
  return new Promise((resolve) => {
    const look = async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      if ([registration?.waiting, registration?.active].some((worker) => worker?.scriptURL === address)) resolve();
      else setTimeout(look, 50);
    };
    look();
  });
}

async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

inEachBrowser('Updates', (suite) => {
  let folder;
  let second;
  before(() => {
    folder = mkdtempSync(join(tmpdir(), 'gloamrun-updates-'));
    second = makeSecondBuild(folder);
  });
  after(() => rmSync(folder, { recursive: true, force: true }));

  // A site of its own for each test, with build 1 in place.
  async function site(name) {
    const root = join(folder, `${name}-${suite.kind.name}`);
    putInPlace(pageDir(), root);
    return { root, server: await serve(root, { lastModified: true }) };
  }

  test('the visit after an update runs the new build, all of it', async (t) => {
    const { root, server } = await site('reload');
    const { page, errors, close } = await openGame(suite.browser, server.url);
    try {
      await controlled(page);
      assert.deepEqual(strangers(await page.evaluate(filesLoaded, CLEAR_CACHE), pageDir()), [], 'the first visit ran build 1');
      const visited = server.answers.length;
      putInPlace(second, root);
      await page.reload({ waitUntil: 'load' });
      await gameLoaded(page);
      assert.equal(await page.evaluate(() => globalThis.gloamrunBuild), 2, 'the reloaded page ran build 1\'s main.js');
      await playUntil(page, new Referee(), BY_MOUSE, { money: null, most: 6 });
      assert.deepEqual(strangers(await page.evaluate(filesLoaded, CLEAR_CACHE), second), []);
      t.diagnostic(`asked of the server after the update: ${server.answers.slice(visited).map((a) => `${a.path}${a.search} ${a.status}`).join(', ')}`);
      assert.deepEqual(errors, []);
    } finally {
      await close();
      await server.close();
    }
  });

  test('a page open while an update comes plays on its own build, into the shop', async () => {
    const { root, server } = await site('open');
    const open = await openGame(suite.browser, server.url);
    try {
      await controlled(open.page);
      // Nothing of build 1 left in the browser's HTTP cache: only the page's own caches have it.
      await open.page.evaluate((address) => fetch(address).then(() => undefined), CLEAR_CACHE);
      const before = server.answers.length;
      putInPlace(second, root);
      // Another visit in the same browser brings build 2, and the worker of build 2 with it.
      const other = await open.context.newPage();
      await other.goto(server.url, { waitUntil: 'load' });
      await gameLoaded(other);
      assert.equal(await other.evaluate(() => globalThis.gloamrunBuild), 2);
      await other.evaluate(ownWorkerInstalled);

      await open.page.bringToFront();
      await playUntil(open.page, new Referee(), BY_MOUSE);
      await open.page.click('#BitBtn8');
      assert.ok((await look(open.page)).shopOpen, 'the shop did not open');
      // Every picture and glyph shown, drawn.
      await open.page.waitForFunction(() => [...document.querySelectorAll('img.picture')].every((img) => img.complete && img.naturalWidth > 0))
        .catch(() => assert.fail('a picture was not drawn: its build\'s file did not come'));
      const glyphs = await open.page.evaluate(() => [...document.querySelectorAll('#ShopPanel .glyph')]
        .filter((button) => !button.hidden)
        .map((button) => getComputedStyle(button, '::before').backgroundImage));
      assert.ok(glyphs.some((image) => image.includes('chest-yellow.png')), glyphs.join(', '));
      const glyphFiles = glyphs.map((image) => /url\("?([^")]*)"?\)/.exec(image)[1]).filter((address) => !address.startsWith('data:'));
      await open.page.evaluate((addresses) => Promise.all(addresses.map((address) => fetch(address))), glyphFiles);
      const loaded = await open.page.evaluate(filesLoaded, CLEAR_CACHE);
      assert.ok(loaded.some(({ address }) => /^pictures\/shop-\d+\.webp\?/.test(address)), 'the shop\'s picture was not loaded');
      assert.ok(loaded.some(({ address }) => address.startsWith('glyphs/chest-yellow.png?')), 'the inventory\'s glyph was not loaded');
      assert.deepEqual(strangers(loaded, pageDir()), []);
      // The server, which has build 2 only, was never asked for a file of build 1 that build 2
      // changed (it would have answered with build 2's bytes).
      const changed = loaded.map(({ address }) => address).filter((address) => {
        const [name, query] = address.split('?');
        return new URLSearchParams(query).get('v') !== sha(readFileSync(join(second, name))).slice(0, 16);
      });
      assert.ok(changed.some((address) => address.startsWith('pictures/shop-')), `build 2 changed ${changed.join(', ')}`);
      const asked = server.answers.slice(before).map(({ path, search }) => `${path.slice(1)}${search}`);
      assert.deepEqual(asked.filter((address) => changed.includes(address)), []);
      assert.equal(await open.page.evaluate(() => globalThis.gloamrunBuild), undefined);
      assert.deepEqual(open.errors, []);
    } finally {
      await open.close();
      await server.close();
    }
  });
});
