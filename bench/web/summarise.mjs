// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One visit's figures: its times (ms from the start of the navigation) and its bytes.
//
// Bytes are the server's, as they went on the wire (status line, headers, body; gzip where
// the server compresses). A response belongs to the service worker when it is the worker's
// script or the worker asked for it (its Referer is the worker's script); every other one to
// the page. The page's responses are split by when the page had each in full (its Resource
// Timing responseEnd): by the first complete paint, and by the game's start.

const TEXT = ['lblScore', 'Label1', 'Label2', 'lblCredits', 'Label3', 'Label5', 'lblArrows', 'lblOil', 'BitBtn1', 'FloorLabel'];
// The files the first view is drawn from: the document, its stylesheet (in the document since
// the styles are inline), the face, the title picture (the JPEG, or a WebP of it) and the main
// button's glyph.
const FIRST_VIEW_FILES = ['/', '/text-floor.html', '/gloamrun.css', '/fonts/LiberationSans-Bold.woff2', '/glyphs/gem-green.png'];
const TITLE_PICTURE = /^\/pictures\/title(-\d+)?\.(jpg|webp)$/;
const isFirstView = (path) => FIRST_VIEW_FILES.includes(path) || TITLE_PICTURE.test(path);
const OWN_MODULES = /^\/(?!gloamrun\.js$|startup-check\.js$)[^/]+\.js$/;

const finite = (values) => values.filter((value) => Number.isFinite(value));
const latest = (values) => (finite(values).length ? Math.max(...finite(values)) : NaN);

// The worker's address may carry its version ("/sw.js?v=...").
export function fromServiceWorker(response) {
  return response.serviceWorkerScript || /\/sw\.js(\?|$)/.test(response.referer);
}

function bytes(marks, responses, paint, started) {
  const ends = new Map(marks.files.map((file) => [file.path, file.end]));
  ends.set('/', marks.document.end);
  ends.set('/text-floor.html', marks.document.end);
  const sum = (list) => list.reduce((total, response) => total + response.wire, 0);
  const page = responses.filter((response) => !fromServiceWorker(response));
  const by = (time) => page.filter((response) => (ends.get(response.path) ?? Infinity) <= time);
  return {
    firstView: sum(page.filter((response) => isFirstView(response.path))),
    firstPaint: sum(by(paint)),
    started: Number.isFinite(started) ? sum(by(started)) : NaN,
    page: sum(page),
    serviceWorker: sum(responses.filter(fromServiceWorker)),
    all: sum(responses),
  };
}

export function summarise({ kind, marks, responses }) {
  const file = (path) => marks.files.find((entry) => entry.path === path) ?? {};
  const wasmCalls = marks.wasm.filter((call) => call.name.startsWith('instantiate'));
  const started = marks.started ?? NaN;
  return {
    kind,
    paint: marks.complete,
    contentfulPaint: marks.paints['first-contentful-paint'] ?? NaN,
    textPainted: latest(Object.entries(marks.painted).filter(([id]) => TEXT.includes(id)).map(([, time]) => time)),
    picturePainted: marks.painted.Image1 ?? NaN,
    documentEnd: marks.document.end,
    styleEnd: file('/gloamrun.css').end ?? NaN,
    fontEnd: file('/fonts/LiberationSans-Bold.woff2').end ?? NaN,
    fontLoaded: marks.fontLoaded ?? NaN,
    pictureEnd: marks.files.find((entry) => TITLE_PICTURE.test(entry.path))?.end ?? NaN,
    mainEnd: file('/main.js').end ?? NaN,
    modulesEnd: latest(marks.files.filter((entry) => OWN_MODULES.test(entry.path)).map((entry) => entry.end)),
    glueEnd: file('/gloamrun.js').end ?? NaN,
    wasmStart: file('/gloamrun.wasm').start ?? NaN,
    wasmEnd: file('/gloamrun.wasm').end ?? NaN,
    instantiateStart: wasmCalls[0]?.start ?? NaN,
    instantiateEnd: wasmCalls[0]?.end ?? NaN,
    started,
    domContentLoaded: marks.domContentLoaded,
    firstPress: marks.presses[0] ?? NaN,
    presses: marks.presses.length,
    answered: marks.story ?? NaN,
    bytes: bytes(marks, responses, marks.complete, started),
    responses,
  };
}
