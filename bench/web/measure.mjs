// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page against the text floor, side by side in one run of Debian's headless Chromium:
// rounds of first visits, floor then game, for each network profile in turn (ABAB...), so
// that both meet the same load of the machine; then a few traced visits. Prints figures;
// judges nothing. Given more than one build of the page (a change, before and after), each
// round visits the floor and then each of them (ABCABC...).
//
// Usage: node bench/web/measure.mjs PAGE_FOLDER... [--rounds N] [--traces N] [--profiles LIST]
//   PAGE_FOLDER  a built page (build/web/page); each is named by its folder's name
//   --rounds     rounds of each profile (20)
//   --traces     traced visits of each page, on the loopback (3; 0 for none)
//   --profiles   loopback, fast-4g or slow-3g, several separated by commas (loopback,fast-4g)
import { availableParallelism, loadavg } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { launchChromium, puppeteer } from './chromium.mjs';
import { printBytes, printPhases, printTimes, printTrace } from './report.mjs';
import { serve } from './server.mjs';
import { median } from './stats.mjs';
import { summarise } from './summarise.mjs';
import { busyTimes, CATEGORIES } from './trace.mjs';
import { visit } from './visit.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    rounds: { type: 'string', default: '20' },
    traces: { type: 'string', default: '3' },
    profiles: { type: 'string', default: 'loopback,fast-4g' },
  },
});
if (positionals.length === 0) {
  console.error('usage: node bench/web/measure.mjs PAGE_FOLDER... [--rounds N] [--traces N] [--profiles LIST]');
  process.exit(2);
}
// Fast 4G as Chromium's own developer tools emulate it (9 Mbit/s down, 1.5 up, 165 ms of
// added latency), for the page's requests; the service worker's later fetches are not slowed.
// Slow 3G (400 kbit/s down, 2 s of latency): chosen by name only, for what a slow phone
// shows first (the text's first paint beside the picture's).
const PROFILES = {
  loopback: { label: 'raw loopback', network: null },
  'fast-4g': { label: 'Fast 4G emulated', network: puppeteer.PredefinedNetworkConditions['Fast 4G'] },
  'slow-3g': { label: 'Slow 3G emulated', network: puppeteer.PredefinedNetworkConditions['Slow 3G'] },
};
const profiles = options.profiles.split(',').map((name) => {
  if (!(name in PROFILES)) throw new Error(`unknown profile ${name}`);
  return { name, ...PROFILES[name] };
});
const rounds = Number(options.rounds);
const traces = Number(options.traces);

const server = await serve(positionals.map((folder) => path.resolve(folder)), path.join(here, 'text-floor.html'));
const builds = positionals.map((folder, index) => ({ name: path.basename(path.resolve(folder)), site: server.sites[index] }));
const browser = await launchChromium({ defaultViewport: { width: 1024, height: 768 }, protocolTimeout: 60_000 });
const load = [];
const failures = [];
const results = Object.fromEntries(profiles.map(({ name }) => [name, { floor: [], games: builds.map(() => []) }]));
try {
  console.log(`Gloamrun's page (${builds.map((build) => build.name).join(', ')}) against the text floor: ${rounds} rounds, each a cold first visit of the floor, then of the game, for each of: ${profiles.map((p) => p.label).join(', ')}`);
  console.log(`Served from ${server.origin}; Chromium ${await browser.version()}`);
  for (let round = 0; round < rounds; round += 1) {
    load.push(loadavg()[0]);
    for (const profile of profiles) {
      const { network } = profile;
      let floor;
      const games = [];
      try {
        floor = summarise(await visit(browser, server, 'floor', { network }));
        for (const { site } of builds) games.push(summarise(await visit(browser, server, 'game', { site, network })));
      } catch (error) {
        failures.push(`round ${round + 1}, ${profile.label}: ${error.message}`);
        continue;
      }
      results[profile.name].floor.push(floor);
      games.forEach((game, index) => results[profile.name].games[index].push(game));
    }
    process.stderr.write(`\rround ${round + 1} of ${rounds}`);
  }
  process.stderr.write('\n');

  const traced = { floorPaint: [], gamePaint: [], gameStart: [] };
  for (let count = 0; count < traces; count += 1) {
    for (const kind of ['floor', 'game']) {
      const { url, marks, trace } = await visit(browser, server, kind, { trace: CATEGORIES });
      const add = (list, until) => {
        const busy = busyTimes(new TextDecoder().decode(trace), url, until);
        if (busy !== null) list.push({ until, ...busy });
      };
      add(kind === 'floor' ? traced.floorPaint : traced.gamePaint, marks.complete);
      if (kind === 'game' && marks.started !== null) add(traced.gameStart, marks.started);
    }
  }
  load.push(loadavg()[0]);

  const sorted = [...load].sort((a, b) => a - b);
  console.log(`Load average (1 min) during the run: ${sorted[0].toFixed(2)} to ${sorted.at(-1).toFixed(2)}, median ${median(load).toFixed(2)}, on ${
    (await import('node:os')).availableParallelism()} cores`);
  const named = (games) => builds.map((build, index) => ({ ...build, visits: games[index] }));
  const first = results[profiles[0].name];
  if (first.floor.length > 0) printBytes(named(first.games), first.floor, server.files);
  for (const profile of profiles) {
    const { floor, games } = results[profile.name];
    if (floor.length === 0) continue;
    printTimes(profile.label, named(games), floor);
    printPhases(profile.label, named(games), floor);
  }
  if (traces > 0) printTrace(traced, builds[0].name);
  if (failures.length > 0) console.log(`\nVisits that failed (left out above):\n${failures.join('\n')}`);
} finally {
  await browser.close();
  await server.close();
}
