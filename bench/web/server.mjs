// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's static server on 127.0.0.1: each built page given under a folder of its
// own (/0/, /1/, ...), and the text floor beside the first (/0/text-floor.html), its face
// carried as that page carries it (floor.mjs). It answers as a typical static host does: gzip (level 6, zlib's default)
// for text types when the browser accepts it, ETag and Last-Modified, no Cache-Control; the
// other types (WOFF2, JPEG, PNG) are sent as they are. Every file is read and compressed once,
// up front, so that compressing costs the loaded machine nothing during a visit. Each response
// is logged with the bytes it put on the wire (status line, headers and body).
import { createHash } from 'node:crypto';
import { readdir, readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, relative, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { floorBeside } from './floor.mjs';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.jpg': 'image/jpeg',
  '.png': 'image/png',
  '.webp': 'image/webp',
};
// What nginx's or Apache's usual gzip set-up compresses: text, JSON and wasm; never a
// format that is compressed already.
const COMPRESSED = new Set(['.html', '.js', '.css', '.webmanifest', '.wasm']);

async function filesUnder(root) {
  const entries = await readdir(root, { recursive: true, withFileTypes: true });
  return entries.filter((entry) => entry.isFile()).map((entry) => join(entry.parentPath ?? entry.path, entry.name));
}

// file: the file served; body: its bytes, where they are not the file's own.
async function prepare(file, path, body = null) {
  body ??= await readFile(file);
  const { mtime } = await stat(file);
  const extension = extname(path);
  return {
    path,
    type: TYPES[extension] ?? 'application/octet-stream',
    body,
    gzip: COMPRESSED.has(extension) ? gzipSync(body, { level: 6 }) : null,
    etag: `"${createHash('sha1').update(body).digest('hex').slice(0, 16)}"`,
    modified: mtime.toUTCString(),
  };
}

// roots: the built pages' folders; floor: the text floor's HTML file.
export async function serve(roots, floor) {
  const files = new Map();
  for (const [index, root] of roots.entries()) {
    for (const file of await filesUnder(root)) {
      const path = `/${index}/${relative(root, file).split(sep).join('/')}`;
      files.set(path, await prepare(file, path));
    }
    files.set(`/${index}/`, files.get(`/${index}/index.html`));
  }
  const floorText = await floorBeside(floor, join(roots[0], 'index.html'));
  files.set('/0/text-floor.html', await prepare(floor, '/0/text-floor.html', Buffer.from(floorText)));

  let log = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const socket = request.socket;
    const before = socket.bytesWritten;
    const entry = {
      path,
      referer: request.headers.referer ?? '',
      serviceWorkerScript: request.headers['service-worker'] === 'script',
      status: 0,
      gzip: false,
      body: 0,
      wire: 0,
    };
    log.push(entry);
    response.on('finish', () => {
      entry.wire = socket.bytesWritten - before;
    });
    const file = files.get(path);
    if (file === undefined) {
      entry.status = 404;
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found');
      return;
    }
    const headers = { 'content-type': file.type, etag: file.etag, 'last-modified': file.modified };
    if (request.headers['if-none-match'] === file.etag) {
      entry.status = 304;
      response.writeHead(304, headers);
      response.end();
      return;
    }
    let body = file.body;
    if (file.gzip !== null) {
      headers.vary = 'Accept-Encoding';
      if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        headers['content-encoding'] = 'gzip';
        body = file.gzip;
        entry.gzip = true;
      }
    }
    headers['content-length'] = body.length;
    entry.status = 200;
    entry.body = body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    sites: roots.map((root, index) => `/${index}/`),
    files,
    // How many responses the log holds.
    get logged() {
      return log.length;
    },
    // The responses since the last call, and a fresh log.
    take() {
      const taken = log;
      log = [];
      return taken;
    },
    close: () =>
      new Promise((resolve) => {
        server.closeAllConnections();
        server.close(resolve);
      }),
  };
}
