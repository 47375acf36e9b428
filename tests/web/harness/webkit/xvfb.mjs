// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server for WebKit's windows, never the user's display: Xvfb picks a free display
// number itself (-displayfd), listens on no network, and lets in only clients holding its own
// random cookie.
import { execFile, spawn } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);
// Big enough for any window a test asks for.
const SCREEN = '2560x1600x24';

// Starts the server with its authority file in `folder`; returns the environment its clients
// need and stop().
export async function startXvfb(folder) {
  const authority = join(folder, 'Xauthority');
  const cookie = randomBytes(16).toString('hex');
  // The server takes every cookie of its file; the entry's display number does not matter to it.
  await run('xauth', ['-f', authority, 'add', ':0', 'MIT-MAGIC-COOKIE-1', cookie]);
  const server = spawn('Xvfb', ['-displayfd', '3', '-auth', authority, '-nolisten', 'tcp', '-screen', '0', SCREEN], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  // Should this Node end without stop(), the server ends with it, and so do the browsers on it.
  const endWithNode = () => server.kill();
  process.once('exit', endWithNode);
  let said = '';
  server.stderr.on('data', (chunk) => { said += chunk; });
  const display = await new Promise((resolve, reject) => {
    let number = '';
    server.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve(`:${number.trim()}`);
    });
    server.on('error', (error) => reject(new Error(`Xvfb did not start: ${error.message}`)));
    server.on('exit', (code) => reject(new Error(`Xvfb ended with ${code} before it took a display: ${said.trim()}`)));
  });
  await run('xauth', ['-f', authority, 'add', display, 'MIT-MAGIC-COOKIE-1', cookie]);
  return {
    env: { DISPLAY: display, XAUTHORITY: authority },
    stop: () => new Promise((resolve) => {
      process.off('exit', endWithNode);
      if (server.exitCode !== null || server.signalCode !== null) return resolve();
      server.once('exit', resolve);
      server.kill();
    }),
  };
}
