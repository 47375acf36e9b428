// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A plain static web server for one test: the built page under a folder of the site, on
// 127.0.0.1 at a free port. Like any simple host it adds no headers of its own beyond the
// content type, so the page must bring its own policy. Single files can be made to fail or
// to wait until released, and the whole server can be stopped, to play a broken, a slow or a
// lost network.
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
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
  '.svg': 'image/svg+xml',
  '.ico': 'image/vnd.microsoft.icon',
  '.txt': 'text/plain; charset=utf-8',
};

// root: the folder served; base: the site's folder it appears under ("/" or "/games/x/");
// files: names (a path's last part) answered with another file than the folder's.
export async function serve(root, { base = '/', files = {} } = {}) {
  const faults = new Map(); // file name -> 'missing' | 'cut' | 'held'
  const held = new Map(); // file name -> the answers waiting for release(name)
  const requests = [];
  const sockets = new Set();

  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requests.push(path);
    const notFound = () => {
      response.writeHead(404, { 'content-type': 'text/plain' });
      response.end('not found');
    };
    if (!path.startsWith(base)) return notFound();
    let file = normalize(join(root, path.slice(base.length)));
    if (file !== root && !file.startsWith(root + sep)) return notFound();
    if (Object.hasOwn(files, basename(file))) file = files[basename(file)];
    const [faulty, fault] = [...faults].find(([name]) => file.endsWith(sep + name)) ?? [];
    if (fault === 'held') {
      await new Promise((resume) => held.set(faulty, [...(held.get(faulty) ?? []), resume]));
    }
    if (fault === 'missing') return notFound();
    if (fault === 'cut') return request.socket.destroy();
    try {
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      const { size } = await stat(file);
      response.writeHead(200, {
        'content-type': TYPES[extname(file)] ?? 'application/octet-stream',
        'content-length': size,
      });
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
    // The named file (its last path part) answers 404, its connection is cut, or (held) its
    // answer waits until release(name).
    fail(name, how = 'missing') {
      faults.set(name, how);
    },
    // Whether a request for the held file is waiting.
    waiting(name) {
      return (held.get(name) ?? []).length > 0;
    },
    // Answers the held file's waiting requests, and the later ones at once.
    release(name) {
      faults.delete(name);
      for (const resume of held.get(name) ?? []) resume();
      held.delete(name);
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
