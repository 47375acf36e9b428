// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One first visit with a cold cache: a fresh browser context (its own empty HTTP cache,
// storage and service workers, and a renderer process of its own), the page loaded from the
// benchmark's server, the game's main button pressed at its first complete paint, then
// waited on until the page has answered and its service worker has filled its cache. Returns
// what the page saw and every response the server sent for it.
import { setTimeout as delay } from 'node:timers/promises';
import { collect, probe } from './probe.mjs';

const SIGNAL = '__benchSignal';
const FIRST_VIEW = ['Image1', 'lblScore', 'Label1', 'Label2', 'lblCredits', 'Label3', 'Label5', 'lblArrows', 'lblOil', 'BitBtn1'];

export const PAGES = {
  floor: { path: 'text-floor.html', probe: { tracked: ['FloorLabel'] } },
  game: {
    path: '',
    probe: { tracked: FIRST_VIEW, press: 'BitBtn1', story: 'lblMessage', started: 'BitBtn3', serviceWorker: true },
  },
};

const TIMEOUT_MS = 30_000;
const REPRESS_MS = 100; // a press not answered in this time is made again
const QUIET_MS = 400; // the server idle this long after the last signal: the visit is over

function signals(client) {
  const arrived = new Map();
  const waiting = new Map();
  client.on('Runtime.bindingCalled', ({ name, payload }) => {
    if (name !== SIGNAL) return;
    const message = JSON.parse(payload);
    arrived.set(message.what, message);
    waiting.get(message.what)?.(message);
  });
  return (what) =>
    arrived.has(what)
      ? Promise.resolve(arrived.get(what))
      : new Promise((resolve, reject) => {
          const timer = setTimeout(() => reject(new Error(`no '${what}' from the page in ${TIMEOUT_MS} ms`)), TIMEOUT_MS);
          waiting.set(what, (message) => {
            clearTimeout(timer);
            resolve(message);
          });
        });
}

async function quiet(server) {
  for (let seen = -1; seen !== server.logged; ) {
    seen = server.logged;
    await delay(QUIET_MS);
  }
}

// Paths as seen from the site's folder ('/0/main.js' is '/main.js').
function withinSite(site, marks, responses) {
  const inSite = (path) => (path.startsWith(site) ? path.slice(site.length - 1) : path);
  for (const file of marks.files) file.path = inSite(file.path);
  for (const response of responses) {
    response.path = inSite(response.path);
    response.referer = inSite(response.referer.replace(/^https?:\/\/[^/]*/, ''));
  }
}

// kind: 'floor' or 'game'; site: the page's folder on the server ('/0/'); network: CDP
// network conditions, or null for the raw loopback; trace: Chromium's trace categories to
// record during the visit, or null.
export async function visit(browser, server, kind, { site = '/0/', network = null, trace = null } = {}) {
  const { path, probe: config } = PAGES[kind];
  const url = server.origin + site + path;
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const client = await page.createCDPSession();
    const signal = signals(client);
    await client.send('Runtime.enable');
    await client.send('Runtime.addBinding', { name: SIGNAL });
    await page.evaluateOnNewDocument(probe, { ...config, signal: SIGNAL });
    if (network !== null) await page.emulateNetworkConditions(network);
    if (trace !== null) await page.tracing.start({ categories: trace });
    server.take();

    const loaded = page.goto(url, { waitUntil: 'load', timeout: TIMEOUT_MS });
    const complete = await signal('complete');
    if (config.press) {
      // As a player would: press, and press again while nothing happens.
      const story = signal('story');
      const answered = () => Promise.race([story.then(() => true), delay(REPRESS_MS).then(() => false)]);
      do await page.mouse.click(complete.x, complete.y);
      while (!(await answered()));
    }
    await loaded;
    const traced = trace !== null ? await page.tracing.stop() : null;
    if (config.serviceWorker) await signal('serviceWorker');
    await quiet(server);
    const marks = await page.evaluate(collect);
    const responses = server.take();
    withinSite(site, marks, responses);
    return { kind, url, marks, responses, trace: traced };
  } finally {
    await context.close();
  }
}
