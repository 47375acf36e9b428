// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a player on a slow phone sees in the first seconds: one cold first visit of each built
// page on an emulated network, in a phone-sized viewport of Debian's headless Chromium, with
// the frames Chromium's tracing captures as the page paints. Writes, for each page and each
// moment asked for, the last frame painted by then (counted from the navigation's start), as
// OUT/<page>-<seconds>s.jpg, and prints which frame each is; judges nothing.
//
// Usage: node bench/web/filmstrip.mjs PAGE_FOLDER... --out DIR [--at 1,2,4] [--profile slow-3g]
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { launchChromium, puppeteer } from './chromium.mjs';
import { serve } from './server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

const { values: options, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    out: { type: 'string' },
    at: { type: 'string', default: '1,2,4' },
    profile: { type: 'string', default: 'slow-3g' },
  },
});
if (positionals.length === 0 || !options.out) {
  console.error('usage: node bench/web/filmstrip.mjs PAGE_FOLDER... --out DIR [--at 1,2,4] [--profile slow-3g]');
  process.exit(2);
}
const NETWORKS = { 'slow-3g': 'Slow 3G', 'fast-4g': 'Fast 4G', '3g': 'Fast 3G' };
if (!(options.profile in NETWORKS)) throw new Error(`unknown profile ${options.profile}`);
const network = puppeteer.PredefinedNetworkConditions[NETWORKS[options.profile]];
const moments = options.at.split(',').map(Number);
if (moments.some((seconds) => !(seconds > 0))) throw new Error(`--at takes seconds above 0, not ${options.at}`);
// A mid-range phone upright, as Lighthouse's mobile run emulates one.
const PHONE = { width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true };
const WAIT_AFTER_LAST_MS = 500;

// The trace's frames, in order, as [microseconds after the navigation's start, JPEG bytes].
function frames(trace) {
  const events = JSON.parse(new TextDecoder().decode(trace)).traceEvents;
  const start = events.find((event) => event.name === 'navigationStart' && event.args?.data?.isLoadingMainFrame);
  if (!start) throw new Error('the trace has no navigation start of the main frame');
  return events
    .filter((event) => event.name === 'Screenshot' && event.ts >= start.ts)
    .map((event) => [event.ts - start.ts, Buffer.from(event.args.snapshot, 'base64')])
    .sort((a, b) => a[0] - b[0]);
}

const server = await serve(positionals.map((folder) => path.resolve(folder)), path.join(here, 'text-floor.html'));
const browser = await launchChromium({ protocolTimeout: 120_000 });
try {
  await mkdir(options.out, { recursive: true });
  console.log(`${NETWORKS[options.profile]} emulated, ${PHONE.width}×${PHONE.height} at ${PHONE.deviceScaleFactor}×; Chromium ${await browser.version()}`);
  for (const [index, folder] of positionals.entries()) {
    const name = path.basename(path.resolve(folder));
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await page.setViewport(PHONE);
      await page.emulateNetworkConditions(network);
      await page.tracing.start({ screenshots: true, categories: ['blink.user_timing', 'devtools.timeline', 'disabled-by-default-devtools.screenshot'] });
      const started = Date.now();
      await page.goto(server.origin + server.sites[index], { waitUntil: 'load', timeout: 120_000 });
      const last = Math.max(...moments) * 1000 + WAIT_AFTER_LAST_MS;
      if (Date.now() - started < last) await new Promise((resolve) => setTimeout(resolve, last - (Date.now() - started)));
      const strip = frames(await page.tracing.stop());
      for (const seconds of moments) {
        const shown = strip.filter(([at]) => at <= seconds * 1e6).at(-1);
        const file = path.join(options.out, `${name}-${seconds}s.jpg`);
        if (shown === undefined) {
          console.log(`${name} at ${seconds} s: nothing painted yet`);
          continue;
        }
        await writeFile(file, shown[1]);
        console.log(`${name} at ${seconds} s: the frame painted at ${(shown[0] / 1e6).toFixed(2)} s, ${path.basename(file)}`);
      }
    } finally {
      await context.close();
    }
  }
} finally {
  await browser.close();
  await server.close();
}
