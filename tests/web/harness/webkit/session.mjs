// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A WebDriver session in WebKit: a WebKitWebDriver of its own (it serves one session at a time)
// on a free port, driving shell.py, the bare WebKitGTK browser, on the private X server. The
// lines from the browser ("gloamrun-harness {json}", see shell.py) go to `onRecord`;
// everything else the driver or the browser print is kept for error messages.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { createInterface } from 'node:readline';
import { setTimeout as sleep } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { Builder, Capabilities } from 'selenium-webdriver';

export const DRIVER = '/usr/bin/WebKitWebDriver';
const SHELL = fileURLToPath(new URL('shell.py', import.meta.url));
const RECORD = 'gloamrun-harness ';

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// Starts the driver and waits until it answers (at most 30 s); returns it with its output.
async function startDriver(env) {
  for (let attempt = 1; ; attempt++) {
    const port = await freePort();
    const driver = spawn(DRIVER, [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    const output = { lines: [], ended: null };
    const endWithNode = () => driver.kill();
    process.once('exit', endWithNode);
    driver.on('exit', (code, signal) => {
      output.ended = signal ?? code;
      process.off('exit', endWithNode);
    });
    driver.on('error', (error) => { output.ended = error.message; });
    const url = `http://127.0.0.1:${port}`;
    for (let tries = 0; tries < 300 && output.ended === null; tries++) {
      const ready = await fetch(`${url}/status`).then((r) => r.ok, () => false);
      if (ready) return { driver, url, output };
      await sleep(100);
    }
    driver.kill('SIGKILL');
    // Another program may have taken the port between its choice and the driver's start.
    if (attempt === 3) throw new Error(`${DRIVER} did not answer on ${url} (ended: ${output.ended})`);
  }
}

// Opens a session whose browser prints its records to onRecord(record). scriptsOff: the
// pages run none of their own scripts; storageOff: the browser refuses every cookie;
// minimumFontSize: the smallest font size in CSS pixels; userStyle: the user's style sheet.
export async function openSession({ env, scriptsOff = false, storageOff = false, minimumFontSize = null, userStyle = null, onRecord }) {
  const { driver, url, output } = await startDriver(env);
  for (const stream of [driver.stdout, driver.stderr]) {
    createInterface({ input: stream }).on('line', (line) => {
      if (line.startsWith(RECORD)) onRecord(JSON.parse(line.slice(RECORD.length)));
      else output.lines.push(line);
    });
  }
  const capabilities = new Capabilities({
    browserName: 'GloamrunWebKit',
    // Navigations return at once, and the harness waits for the load itself, so that a test
    // can act on a page that is still loading (a held file).
    pageLoadStrategy: 'none',
    // No timeout for scripts: with one, WebKit's driver arms it through the page's own
    // setTimeout, which a test may have replaced to count the page's timers.
    timeouts: { script: null },
    'webkitgtk:browserOptions': {
      binary: '/usr/bin/python3',
      args: [
        SHELL,
        ...(scriptsOff ? ['--scripts-off'] : []),
        ...(storageOff ? ['--cookies-off'] : []),
        ...(minimumFontSize !== null ? [`--minimum-font-size=${minimumFontSize}`] : []),
        ...(userStyle !== null ? [`--user-style=${userStyle}`] : []),
      ],
    },
  });
  let session;
  try {
    session = await new Builder().usingServer(url).withCapabilities(capabilities).build();
    const { script } = await session.manage().getTimeouts();
    if (script !== null) throw new Error(`the driver kept a script timeout of ${script} ms`);
  } catch (error) {
    driver.kill('SIGKILL');
    throw new Error(`WebKit did not start a session: ${error.message}\n${output.lines.slice(-20).join('\n')}`);
  }
  return {
    webDriver: session,
    output,
    // Ends the session and its browser; a driver that does not answer is ended all the same.
    async close() {
      await Promise.race([session.quit().catch(() => {}), sleep(15_000)]);
      if (driver.exitCode === null && driver.signalCode === null) {
        const ended = new Promise((resolve) => driver.once('exit', resolve));
        driver.kill();
        await Promise.race([ended, sleep(5_000).then(() => driver.kill('SIGKILL'))]);
      }
    },
  };
}
