// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain static web server for one test: the built page under a folder of the site, on
// 127.0.0.1 at a free port. Like any simple host it adds no headers of its own beyond the
// content type, so the page must bring its own policy; asked to, it also sends each file's
// time as Last-Modified and answers If-Modified-Since, as Python's http.server and nginx do
// by default (and no Cache-Control, so that browsers keep files "fresh" for a while). Single
// files can be made to fail, to wait until released or to be something else, and the whole
// server can be stopped, to play a broken, a slow or a lost network.
import { createReadStream } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { basename, extname, join, normalize, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.svg': 'image/svg+xml',
  '.ico': 'image/vnd.microsoft.icon',
  '.txt': 'text/plain; charset=utf-8',
};

// Fetched from a page of the site, empties the browser's HTTP cache of it.
export const CLEAR_CACHE = 'clear-http-cache';

// root: the folder served; base: the site's folder it appears under ("/" or "/games/x/");
// lastModified: send Last-Modified and answer If-Modified-Since; files: names (a path's last
// part) answered with another file than the folder's.
export async function serve(root, { base = '/', lastModified = false, files = {} } = {}) {
  const faults = new Map(); // file name or pattern -> 'missing' | 'cut' | 'truncated' | 'held' | { body }
  const held = new Map(); // file name -> the answers waiting for release(name)
  const heldWatchers = new Map(); // file name -> those told when a request for it is held
  const requests = [];
  const answers = [];
  const sockets = new Set();
  // Whether the file (its path in the folder) is the named one: a name is its last part, a
  // pattern is tested against the whole path.
  const named = (file, name) => (name instanceof RegExp ? name.test(file.slice(root.length + 1).split(sep).join('/')) : file.endsWith(sep + name));

  const server = createServer(async (request, response) => {
    const url = new URL(request.url, 'http://x');
    const path = decodeURIComponent(url.pathname);
    requests.push(path);
    const answer = (status) => answers.push({ path, search: url.search, status });
    const notFound = () => {
      answer(404);
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found');
    };
    if (!path.startsWith(base)) return notFound();
    if (path === `${base}${CLEAR_CACHE}`) {
      // As a host may, to empty the browser's HTTP cache of the site (not the page's own
      // caches): then only those can answer for a file the server no longer has.
      answer(204);
      response.writeHead(204, { 'clear-site-data': '"cache"' });
      return response.end();
    }
    let file = normalize(join(root, path.slice(base.length)));
    if (file !== root && !file.startsWith(root + sep)) return notFound();
    try {
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
    } catch {
      // A missing file: found missing below, unless a fault answers for it first.
    }
    if (Object.hasOwn(files, basename(file))) file = files[basename(file)];
    let [faulty, fault] = [...faults].find(([name]) => named(file, name)) ?? [];
    if (fault === 'held') {
      const resumed = new Promise((resume) => held.set(faulty, [...(held.get(faulty) ?? []), resume]));
      for (const tell of heldWatchers.get(faulty) ?? []) tell();
      heldWatchers.delete(faulty);
      await resumed;
      // Released, it is answered as the file is now: whole, or failing (failHeld).
      fault = faults.get(faulty);
    }
    if (fault === 'missing') return notFound();
    if (fault === 'cut') {
      answer('cut');
      return request.socket.destroy();
    }
    const type = TYPES[extname(file)] ?? 'application/octet-stream';
    if (fault === 'truncated') {
      // The headers promise the whole file; half of it comes, then the connection is lost.
      let bytes;
      try {
        bytes = await readFile(file);
      } catch {
        return notFound();
      }
      answer('truncated');
      response.writeHead(200, { 'content-type': type, 'content-length': bytes.length });
      return response.write(bytes.subarray(0, Math.floor(bytes.length / 2)), () => request.socket.destroy());
    }
    if (fault?.body !== undefined) {
      answer(200);
      response.writeHead(200, { 'content-type': type, 'content-length': Buffer.byteLength(fault.body) });
      return response.end(fault.body);
    }
    try {
      const { size, mtime } = await stat(file);
      const headers = { 'content-type': type, 'content-length': size };
      if (lastModified) {
        headers['last-modified'] = mtime.toUTCString();
        const since = Date.parse(request.headers['if-modified-since'] ?? '');
        if (Math.floor(mtime.getTime() / 1000) * 1000 <= since) {
          answer(304);
          response.writeHead(304, { 'last-modified': headers['last-modified'] });
          return response.end();
        }
      }
      answer(200);
      response.writeHead(200, headers);
      createReadStream(file).pipe(response);
    } catch {
      notFound();
    }
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

  return {
    url: `http://127.0.0.1:${server.address().port}${base}`,
    requests,
    // Each answer: { path, search (the query, with its "?"), status (a number, or 'cut') }.
    answers,
    // The named file (its last path part, or a RegExp tested against its path in the folder)
    // answers 404, its connection is cut before any answer, half of it comes before the
    // connection is lost (truncated), or (held) its answer waits until release(name).
    fail(name, how = 'missing') {
      faults.set(name, how);
    },
    // The named file is answered with this text instead of its own bytes.
    serveInstead(name, body) {
      faults.set(name, { body });
    },
    // Whether a request for the held file is waiting.
    waiting(name) {
      return (held.get(name) ?? []).length > 0;
    },
    // Resolves once a request for the held file is waiting (what: what the failure, after 30 s
    // without one, says was waited for).
    heldRequest(name, what = `the request for ${name}`) {
      if (this.waiting(name)) return Promise.resolve();
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`waited in vain for ${what}`)), 30_000);
        heldWatchers.set(name, [...(heldWatchers.get(name) ?? []), () => (clearTimeout(timer), resolve())]);
      });
    },
    // Answers the held file's waiting requests, and the later ones at once.
    release(name) {
      faults.delete(name);
      for (const resume of held.get(name) ?? []) resume();
      held.delete(name);
    },
    // The held file's waiting requests, and the later ones, fail in the way named (as fail()).
    failHeld(name, how) {
      faults.set(name, how);
      for (const resume of held.get(name) ?? []) resume();
      held.delete(name);
    },
    // The network lost: every open connection is cut, the held answers' too (they never come).
    dropConnections() {
      held.clear();
      for (const socket of sockets) socket.destroy();
    },
    heal() {
      for (const name of held.keys()) this.release(name);
      faults.clear();
    },
    async close() {
      for (const socket of sockets) socket.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}
