// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page against the text floor under Lighthouse, in one run of Debian's headless
// Chromium: its mobile run (a mid-range phone: 4x slower processor, 150 ms round trips,
// 1.6 Mbit/s, simulated) and its desktop run, each page visited in turn (floor, game, floor,
// game...) so that both meet the same load of the machine, every visit in a fresh browser.
// Prints the first contentful paint, the largest contentful paint and the four categories'
// scores, medians of the rounds, with the game's ratio to the floor; judges nothing.
//
// Usage: node bench/web/lighthouse.mjs PAGE_FOLDER... [--rounds N] [--presets mobile,desktop]
//   PAGE_FOLDER  a built page (build/web/page); each is named by its folder's name
//   --rounds     visits of each page in each preset (5)
//   --presets    mobile, desktop, or both separated by a comma (both)
import * as chromeLauncher from 'chrome-launcher';
import lighthouse, { desktopConfig } from 'lighthouse';
import { LanternLargestContentfulPaint } from 'lighthouse/core/computed/metrics/lantern-largest-contentful-paint.js';
import { availableParallelism, loadavg } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { serve } from './server.mjs';
import { median } from './stats.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    rounds: { type: 'string', default: '5' },
    presets: { type: 'string', default: 'mobile,desktop' },
  },
});
if (positionals.length === 0) {
  console.error('usage: node bench/web/lighthouse.mjs PAGE_FOLDER... [--rounds N] [--presets mobile,desktop]');
  process.exit(2);
}
const PRESETS = { mobile: undefined, desktop: desktopConfig };
const presets = options.presets.split(',').map((name) => {
  if (!(name in PRESETS)) throw new Error(`unknown preset ${name}`);
  return name;
});
const rounds = Number(options.rounds);
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const CHROMIUM = process.env.CHROME_PATH ?? '/usr/bin/chromium';

// The requests the simulated largest contentful paint waits for: each network request in the
// simulation's pessimistic graph (the requests that had ended before the paint was observed),
// with its simulated start and end (a request that takes two of the preset's round trips
// rather than one was given a connection of its own, its TCP handshake being the first); the
// end of the last is the metric, or near it.
async function lcpRequests(result, origin) {
  const { artifacts, lhr } = result;
  const data = {
    trace: artifacts.Trace,
    devtoolsLog: artifacts.DevtoolsLog,
    gatherContext: artifacts.GatherContext,
    settings: lhr.configSettings,
    simulator: null,
    URL: artifacts.URL,
    SourceMaps: artifacts.SourceMaps,
  };
  const { pessimisticEstimate } = await LanternLargestContentfulPaint.request(data, { computedCache: new Map() });
  return [...pessimisticEstimate.nodeTimings.entries()]
    .filter(([node]) => node.type === 'network' && !node.request.url.startsWith('data:'))
    .sort(([, a], [, b]) => a.endTime - b.endTime)
    .map(([node, timing]) => ({
      path: node.request.url.replace(origin, '').replace(/^\/\d+\//, '').replace(/\?.*/, '') || 'index.html',
      start: timing.startTime,
      end: timing.endTime,
    }));
}

// One Lighthouse run of url in a browser of its own; its figures, and the audits it found
// wanting (score below 0.9) with what they say.
async function audit(url, preset) {
  const chrome = await chromeLauncher.launch({
    chromePath: CHROMIUM,
    // As root, Chromium's sandbox needs user namespaces that are not there.
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-background-networking', '--disable-component-update'],
  });
  try {
    const result = await lighthouse(url, { port: chrome.port, logLevel: 'error', onlyCategories: CATEGORIES }, PRESETS[preset]);
    const { audits, categories, runtimeError } = result.lhr;
    if (runtimeError) throw new Error(`${runtimeError.code}: ${runtimeError.message}`);
    const lcpElement = audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node?.snippet ?? '';
    return {
      fcp: audits['first-contentful-paint'].numericValue,
      lcp: audits['largest-contentful-paint'].numericValue,
      tbt: audits['total-blocking-time'].numericValue,
      cls: audits['cumulative-layout-shift'].numericValue,
      scores: Object.fromEntries(CATEGORIES.map((name) => [name, Math.round(categories[name].score * 100)])),
      lcpElement,
      roundTripMs: result.lhr.configSettings.throttling.rttMs,
      lcpRequests: await lcpRequests(result, new URL(url).origin),
      wanting: Object.values(audits)
        .filter((entry) => entry.score !== null && entry.score < 0.9 && entry.scoreDisplayMode !== 'informative')
        .map((entry) => `${entry.id}${entry.displayValue ? ` (${entry.displayValue})` : ''}`),
    };
  } finally {
    chrome.kill();
  }
}

const seconds = (ms) => (Number.isFinite(ms) ? `${(ms / 1000).toFixed(2)} s` : '-');
const pad = (text, width) => String(text).padEnd(width);
const row = (cells, widths) => cells.map((cell, index) => pad(cell, widths[index] ?? 0)).join('  ').trimEnd();
const range = (values, show) => {
  const sorted = [...values].sort((a, b) => a - b);
  return `${show(median(values))} [${show(sorted[0])}-${show(sorted.at(-1))}]`;
};

const waitsFor = (visit) =>
  visit.lcpRequests.map((r) => `${r.path} ${seconds(r.start)}-${seconds(r.end)}`).join(', ');

function printPreset(preset, floor, builds) {
  const widths = [22, 26, 26, 44];
  console.log(`\n== Lighthouse ${preset} (${floor.length} visits of each page): median [lowest-highest]`);
  console.log(row(['', 'first contentful paint', 'largest contentful paint', 'Lighthouse (median of each category)'], widths));
  const scores = (visits) =>
    CATEGORIES.map((name) => `${name.replace('best-practices', 'best practices')} ${median(visits.map((v) => v.scores[name]))}`).join(', ');
  const line = (name, visits) =>
    console.log(row([name, range(visits.map((v) => v.fcp), seconds), range(visits.map((v) => v.lcp), seconds), scores(visits)], widths));
  line('text floor', floor);
  for (const { name, visits } of builds) line(name, visits);
  for (const { name, visits } of builds) {
    // Each visit against the floor's visit of the same round, then the median of those.
    const ratio = (key) => median(visits.map((visit, index) => visit[key] / floor[index][key])).toFixed(2);
    console.log(row([`${name} ÷ floor`, `${ratio('fcp')}×`, `${ratio('lcp')}×`, '(medians of the rounds\' own ratios)'], widths));
  }
  console.log(`simulated round trip ${floor[0].roundTripMs} ms`);
  console.log(`text floor: its largest contentful paint's simulation waits for (last visit): ${waitsFor(floor.at(-1))}`);
  for (const { name, visits } of builds) {
    const last = visits.at(-1);
    console.log(`${name}: total blocking time ${range(visits.map((v) => v.tbt), (ms) => `${ms.toFixed(0)} ms`)}, layout shift ${range(visits.map((v) => v.cls), (v) => v.toFixed(3))}`);
    console.log(`  largest contentful paint (last visit): ${last.lcpElement || '-'}`);
    console.log(`  its simulation waits for (last visit): ${waitsFor(last)}`);
    const wanting = new Map();
    for (const visit of visits) for (const entry of visit.wanting) wanting.set(entry.replace(/ \(.*/, ''), entry);
    console.log(`  audits below 0.9 in any visit: ${[...wanting.values()].join('; ') || 'none'}`);
  }
}

const server = await serve(positionals.map((folder) => path.resolve(folder)), path.join(here, 'text-floor.html'));
const builds = positionals.map((folder, index) => ({ name: path.basename(path.resolve(folder)), site: server.sites[index] }));
const load = [];
const results = Object.fromEntries(presets.map((preset) => [preset, { floor: [], games: builds.map(() => []) }]));
try {
  console.log(`Lighthouse against ${CHROMIUM}: ${builds.map((build) => build.name).join(', ')} and the text floor, ${rounds} rounds of ${presets.join(' and ')}`);
  console.log(`Served from ${server.origin} (gzip, ETag and Last-Modified, no Cache-Control)`);
  for (const preset of presets) {
    for (let round = 0; round < rounds; round += 1) {
      load.push(loadavg()[0]);
      process.stderr.write(`\r${preset}: round ${round + 1} of ${rounds}`);
      results[preset].floor.push(await audit(`${server.origin}/0/text-floor.html`, preset));
      for (const [index, build] of builds.entries()) results[preset].games[index].push(await audit(server.origin + build.site, preset));
    }
    process.stderr.write('\n');
  }
  load.push(loadavg()[0]);
  const sorted = [...load].sort((a, b) => a - b);
  console.log(`Load average (1 min) during the run: ${sorted[0].toFixed(2)} to ${sorted.at(-1).toFixed(2)}, median ${median(load).toFixed(2)}, on ${availableParallelism()} cores`);
  for (const preset of presets) {
    const { floor, games } = results[preset];
    printPreset(preset, floor, builds.map((build, index) => ({ ...build, visits: games[index] })));
  }
} finally {
  await server.close();
}
