// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a page's renderer spends its time, from one Chromium trace: the busy time of the
// page's main thread, and of its other threads together, split into kinds of work, from the
// start of the navigation up to a time of the page's (its performance.now(): the trace's
// 'navigationStart' mark is 0). Each complete event's own time (less the events nested in
// it) goes to its kind, or to the kind of the nearest event around it that has one, as the
// browser's own performance panel counts; what has none is "other".

export const CATEGORIES = [
  '-*',
  'toplevel',
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'v8',
  'v8.execute',
  'v8.wasm',
  'blink.user_timing',
  'loading',
];

const KINDS = [
  ['page set-up', /^(DocumentLoader::CommitNavigation|LocalWindowProxy::Initialize)$/],
  ['network data', /^(ResourceReceivedData|ResourceReceiveResponse|ResourceFinish|ResourceSendRequest|URLLoader::.*|ResponseBodyLoader::.*)$/],
  ['parse HTML', /^ParseHTML$/],
  ['style and layout', /^(UpdateLayoutTree|ParseAuthorStyleSheet|Layout|PrePaint|HitTest)$/],
  ['paint', /^(Paint|PaintImage|Layerize|Commit|RasterTask)$/],
  ['image decode', /^(ImageDecodeTask|Decode Image|Decode LazyPixelRef)$/],
  ['WebAssembly', /^wasm\./],
  ['script compile', /^(v8\.compile|v8\.compileModule|v8\.parseOnBackground.*|v8\.produce.*Cache)$/],
  ['script run', /^(EvaluateScript|v8\.evaluateModule|v8\.run|v8\.callFunction|FunctionCall|RunMicrotasks|TimerFire|EventDispatch|FireAnimationFrame)$/],
];
export const KIND_NAMES = [...KINDS.map(([name]) => name), 'other'];

const kindOf = (name) => KINDS.find(([, pattern]) => pattern.test(name))?.[0] ?? null;

// Own time per kind on one thread's complete events, clipped to [from, to] (µs).
function ownTimes(events, from, to, into) {
  const stack = []; // { end, kind, child: time taken by nested events }
  const close = (upTo) => {
    while (stack.length && stack.at(-1).end <= upTo) {
      const done = stack.pop();
      const own = Math.max(0, done.clipped - done.child);
      into[done.kind] = (into[done.kind] ?? 0) + own;
      if (stack.length) stack.at(-1).child += done.clipped;
    }
  };
  for (const event of events) {
    close(event.ts);
    const parent = stack.at(-1);
    const end = event.ts + event.dur;
    const clipped = Math.max(0, Math.min(end, to) - Math.max(event.ts, from));
    stack.push({ end, clipped, child: 0, kind: kindOf(event.name) ?? parent?.kind ?? 'other' });
  }
  close(Infinity);
}

// trace: the trace's JSON text; url: the page's address; until: a time of the page (ms).
// Returns { main: { kind: ms }, others: { kind: ms } }, or null if the page is not found.
export function busyTimes(trace, url, until) {
  const { traceEvents: events } = JSON.parse(trace);
  const start = events.find(
    (event) => event.name === 'navigationStart' && event.args?.data?.documentLoaderURL === url && event.args.data.isOutermostMainFrame,
  );
  if (start === undefined) return null;
  const from = start.ts;
  const to = from + until * 1000;
  const threads = new Map();
  for (const event of events) {
    if (event.pid !== start.pid || event.ph !== 'X' || !(event.dur >= 0)) continue;
    if (!threads.has(event.tid)) threads.set(event.tid, []);
    threads.get(event.tid).push(event);
  }
  const main = {};
  const others = {};
  for (const [tid, list] of threads) {
    list.sort((a, b) => a.ts - b.ts || b.dur - a.dur);
    ownTimes(list, from, to, tid === start.tid ? main : others);
  }
  const inMs = (times) => Object.fromEntries(Object.entries(times).map(([kind, us]) => [kind, us / 1000]));
  return { main: inMs(main), others: inMs(others) };
}
