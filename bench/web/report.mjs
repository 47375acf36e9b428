// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the benchmark's tables. Times are ms from the start of the navigation, written
// "median [25th-75th percentile]" over the rounds; ratios are the medians of each round's
// own ratio, game over the text floor of the same round and profile. KB: 1000 bytes.
import { brotliCompressSync, constants } from 'node:zlib';
import { KIND_NAMES } from './trace.mjs';
import { median, spread } from './stats.mjs';
import { fromServiceWorker } from './summarise.mjs';

const kb = (bytes) => (Number.isFinite(bytes) ? `${(bytes / 1000).toFixed(1)} KB` : '-');
const pad = (text, width) => String(text).padEnd(width);
const row = (cells, widths) => cells.map((cell, index) => pad(cell, widths[index] ?? 0)).join('  ').trimEnd();

// builds: [{ name, site, visits }], the game's visits of each build of the page.
export function printBytes(builds, floors, files) {
  const take = (visits, key) => median(visits.map((visit) => visit.bytes[key]));
  const widths = [56, ...builds.map(() => 14), 12];
  console.log('\n== Bytes of a first visit (on the wire: headers and body, gzip level 6 for text types)');
  console.log(row(['', ...builds.map((build) => build.name), 'text floor'], widths));
  for (const [key, label] of [
    ['firstView', 'the first view\'s files (HTML, CSS, face, picture, glyph)'],
    ['firstPaint', 'the page had by its first complete paint'],
    ['started', 'the page had by the game logic\'s start'],
    ['page', 'the page\'s own requests'],
    ['serviceWorker', 'the service worker (its script, its cache)'],
    ['all', 'all'],
  ]) {
    const floor = key === 'started' ? '' : kb(take(floors, key));
    console.log(row([label, ...builds.map((build) => kb(take(build.visits, key))), floor], widths));
  }

  for (const { name, site, visits } of builds) {
    const file = (response) => files.get(site + response.path.slice(1));
    const last = visits.at(-1).responses;
    let saved = 0;
    for (const response of last.filter((entry) => entry.gzip)) {
      const { body, gzip } = file(response);
      saved += gzip.length - brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    }
    console.log(`\n${name}: with brotli (quality 11) instead of gzip, ${kb(take(visits, 'all') - saved)} in all.`);
    console.log('Its responses, in the order the server sent them (one visit):');
    const fileWidths = [30, 8, 6, 10, 10];
    console.log(row(['file', 'for', 'status', 'sent', 'size'], fileWidths));
    for (const response of last) {
      const who = fromServiceWorker(response) ? 'worker' : 'page';
      console.log(row([response.path, who, response.status, kb(response.wire), kb(file(response)?.body.length)], fileWidths));
    }
  }
}

export function printTimes(profile, builds, floors) {
  const widths = [34, 20, 20, 18];
  const paired = (visits, key) => visits.map((visit, index) => visit[key] / floors[index].paint);
  console.log(`\n== Times, ${profile} (${floors.length} rounds)`);
  console.log(row(['', 'text floor', 'game', 'game / floor paint'], widths));
  console.log(row(['first contentful paint', spread(floors.map((v) => v.contentfulPaint))], widths));
  console.log(row(['first complete paint', spread(floors.map((v) => v.paint))], widths));
  for (const { name, visits } of builds) {
    console.log(`${name}:`);
    for (const [key, label] of [
      ['contentfulPaint', 'first contentful paint'],
      ['paint', 'first complete paint'],
      ['started', 'game logic started'],
      ['answered', 'first press answered'],
    ]) {
      console.log(row([`  ${label}`, '', spread(visits.map((v) => v[key])), spread(paired(visits, key), 2)], widths));
    }
    const count = (test) => visits.filter(test).length;
    console.log(`  The game logic had started by the first paint in ${count((v) => v.started <= v.contentfulPaint)} of ${visits.length} visits, by the first complete paint in ${count((v) => v.started <= v.paint)}.`);
    console.log(`  Pressed once when the page reported its first complete paint: pressed at ${spread(visits.map((v) => v.firstPress))} ms, presses seen by the page ${spread(visits.map((v) => v.presses))}, answered ${spread(visits.map((v) => v.answered - v.firstPress))} ms after the press.`);
    console.log(`  The press came before the page's modules had run (DOMContentLoaded), kept until they had, in ${count((v) => v.firstPress < v.domContentLoaded)} of ${visits.length} visits.`);
  }
}

const PHASES = [
  ['documentEnd', 'the HTML received'],
  ['styleEnd', 'gloamrun.css received (blocks rendering)'],
  ['fontEnd', 'the face received'],
  ['fontLoaded', 'the face loaded (document.fonts)'],
  ['textPainted', 'all first-view text painted in the face'],
  ['pictureEnd', 'the title picture received'],
  ['picturePainted', 'title picture painted'],
  ['paint', 'first complete paint'],
  ['mainEnd', 'main.js received'],
  ['modulesEnd', 'the last of the page\'s modules received'],
  ['domContentLoaded', 'DOMContentLoaded (the modules have run)'],
  ['glueEnd', 'gloamrun.js (the logic\'s glue) received'],
  ['wasmStart', 'gloamrun.wasm requested'],
  ['wasmEnd', 'gloamrun.wasm received'],
  ['instantiateStart', 'WebAssembly.instantiate called'],
  ['instantiateEnd', 'WebAssembly.instantiate done'],
  ['started', 'the game logic started'],
  ['firstPress', 'the first press'],
  ['answered', 'the first press answered'],
];

export function printPhases(profile, builds, floors) {
  const widths = [46, 20, ...builds.map(() => 20)];
  console.log(`\n== Where the time goes, ${profile}: when each step was done (median [25th-75th percentile])`);
  console.log(row(['', 'text floor', ...builds.map((build) => build.name)], widths));
  for (const [key, label] of PHASES) {
    const floor = floors.some((visit) => Number.isFinite(visit[key])) ? spread(floors.map((visit) => visit[key])) : '';
    console.log(row([label, floor, ...builds.map((build) => spread(build.visits.map((visit) => visit[key])))], widths));
  }
}

// traced: { floor: [busy], game: [busy] } where busy is { until, main, others }.
export function printTrace(traced, name) {
  const widths = [18, 22, 22, 22];
  console.log(`\n== Busy time of the page's renderer (${name}; traced visits, loopback; tracing slows the page, so`);
  console.log('   read the shares, not the totals): ms, median of the traced visits');
  console.log(row(['', 'floor to its paint', 'game to its paint', 'game to its start'], widths));
  const cell = (list, thread, kind) => {
    const values = list.map((busy) => busy[thread][kind] ?? 0);
    return values.length ? median(values).toFixed(1) : '-';
  };
  for (const thread of ['main', 'others']) {
    console.log(thread === 'main' ? 'main thread:' : 'other threads (compositor, workers):');
    for (const kind of KIND_NAMES) {
      console.log(row([`  ${kind}`, cell(traced.floorPaint, thread, kind), cell(traced.gamePaint, thread, kind), cell(traced.gameStart, thread, kind)], widths));
    }
  }
  const until = (list) => (list.length ? median(list.map((busy) => busy.until)).toFixed(0) : '-');
  console.log(row(['  (window)', until(traced.floorPaint), until(traced.gamePaint), until(traced.gameStart)], widths));
}
