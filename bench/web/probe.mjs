// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmark watches inside a page. probe() is handed to the browser as it is and runs
// in each new document before any of the page's own scripts, the same in the game page and in
// the text floor. It only looks: every time is the page's performance.now() (0 = the start of
// the navigation), taken from the browser's Performance APIs where they have it.
//
// config: { tracked: ids of the elements of the first view, stamped with `elementtiming`
// as they are parsed so that the browser reports when each is first painted (a picture when
// it is drawn, a text when it is drawn in its face); press: the button the benchmark presses
// once the first complete paint is reported; story: the label whose first text is the answer
// to that press; started: an element the game's start writes (its first text marks the game
// logic running); serviceWorker: whether to report when the page's service worker is active;
// signal: the name of the benchmark's binding }.
export function probe({ tracked, press, story, started, serviceWorker, signal }) {
  const marks = {
    painted: {}, // id -> first paint of that element (Element Timing)
    paints: {}, // first-paint, first-contentful-paint
    lcp: [], // largest contentful paint candidates: { id, time, size }
    complete: null, // the first paint by which every tracked element has been painted
    fontLoaded: null, // document.fonts' first 'loadingdone'
    wasm: [], // WebAssembly compile or instantiate calls: { name, start, end }
    started: null,
    presses: [], // each mousedown the page got: when its handling began
    story: null,
  };
  window.__benchMarks = marks;
  const send = (what, data = {}) => window[signal]?.(JSON.stringify({ what, ...data }));
  const wanted = new Set(tracked);
  const paintTime = (entry) => entry.renderTime || entry.loadTime || entry.startTime;

  const stamp = (element) => {
    if (wanted.has(element.id)) element.setAttribute('elementtiming', element.id);
  };
  const textOf = (element) => element.textContent.trim();
  new MutationObserver((records) => {
    const time = performance.now();
    for (const record of records) {
      for (const node of record.addedNodes) if (node.nodeType === Node.ELEMENT_NODE) stamp(node);
      const target = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement;
      if (target === null) continue;
      if (started && marks.started === null && target.id === started && textOf(target) !== '') marks.started = time;
      if (story && marks.story === null && target.closest(`#${story}`) !== null && textOf(target) !== '') {
        marks.story = time;
        send('story');
      }
    }
  }).observe(document, { childList: true, subtree: true, characterData: true });

  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (!(entry.identifier in marks.painted)) marks.painted[entry.identifier] = paintTime(entry);
    }
    if (marks.complete !== null || !tracked.every((id) => id in marks.painted)) return;
    marks.complete = Math.max(...tracked.map((id) => marks.painted[id]));
    const button = press && document.getElementById(press)?.getBoundingClientRect();
    send('complete', button ? { x: button.x + button.width / 2, y: button.y + button.height / 2 } : {});
  }).observe({ type: 'element', buffered: true });
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) marks.paints[entry.name] ??= entry.startTime;
  }).observe({ type: 'paint', buffered: true });
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      marks.lcp.push({ id: entry.id || entry.element?.id || '', time: paintTime(entry), size: entry.size });
    }
  }).observe({ type: 'largest-contentful-paint', buffered: true });

  document.fonts.addEventListener('loadingdone', () => {
    marks.fontLoaded ??= performance.now();
  });
  for (const name of ['compile', 'compileStreaming', 'instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      const call = { name, start: performance.now(), end: null };
      marks.wasm.push(call);
      const result = original.apply(this, args);
      result.then(() => {
        call.end = performance.now();
      }, () => {});
      return result;
    };
  }
  addEventListener(
    'mousedown',
    () => {
      marks.presses.push(performance.now());
    },
    { capture: true },
  );
  if (serviceWorker && 'serviceWorker' in navigator) navigator.serviceWorker.ready.then(() => send('serviceWorker'));
}

// Runs in the page once the visit is over: the marks and every file's timing.
export function collect() {
  const files = performance.getEntriesByType('resource').map((entry) => ({
    path: new URL(entry.name).pathname,
    start: entry.startTime,
    responseStart: entry.responseStart,
    end: entry.responseEnd,
    transferSize: entry.transferSize,
    renderBlocking: entry.renderBlockingStatus,
  }));
  const [navigation] = performance.getEntriesByType('navigation');
  return {
    ...window.__benchMarks,
    document: { responseStart: navigation.responseStart, end: navigation.responseEnd },
    domContentLoaded: navigation.domContentLoadedEventEnd,
    load: navigation.loadEventEnd,
    files,
  };
}
