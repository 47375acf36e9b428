// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small classic script, written into the page's body by the build after the window, so that
// the first view (the page with its face and styles, the title picture, the page's module)
// has the network to itself: what that view does not need, the links of <template
// id="LaterFiles"> (the game logic's glue, the web app manifest), is put into the page only
// once the title picture is drawn. Drawn is: its largest contentful paint reported, where the
// browser reports those; else its decoding (or the page's load) done and two animation frames
// on (the first comes before that frame is drawn). A picture that fails, a page without one,
// a tab in the background or a picture that never answers wait no longer than its error, its
// coming or FIRST_VIEW_BOUND_MS. main.js loads the game logic (and fetches its wasm: WebKit
// would not use a preload of it, and ask twice) through gloamrunAfterFirstView(action), which
// runs the action then, or at once if that has passed.
// The icons stay in the page itself: Chromium, not finding the tab's icons there, asks for
// /favicon.ico; Firefox asks for the home-screen icon once the picture has come, and one put
// in later it asks for again on an offline visit, where the worker does not keep it.
(function () {
  'use strict';
  // Far beyond the picture's own time on a fast network; on a slow one the logic then comes
  // beside a picture that is late rather than after it.
  var FIRST_VIEW_BOUND_MS = 3000;
  var waiting = [];
  var drawn = false;

  function firstViewDrawn() {
    if (drawn) return;
    drawn = true;
    var later = document.getElementById('LaterFiles');
    if (later !== null && later.content) document.head.appendChild(later.content.cloneNode(true));
    waiting.splice(0).forEach(function (action) {
      action();
    });
  }

  window.gloamrunAfterFirstView = function (action) {
    if (drawn) action();
    else waiting.push(action);
  };

  // The picture is drawn in the frame after it has come (and the page's load is after it has).
  // A tab in the background draws nothing (and runs no frames): there is nothing to wait for.
  function afterTwoFrames() {
    if (document.visibilityState === 'hidden') {
      firstViewDrawn();
      return;
    }
    requestAnimationFrame(function () {
      requestAnimationFrame(firstViewDrawn);
    });
  }

  setTimeout(firstViewDrawn, FIRST_VIEW_BOUND_MS);
  window.addEventListener('load', afterTwoFrames);
  var picture = document.querySelector('img.picture[fetchpriority="high"]');
  if (picture === null) {
    firstViewDrawn();
    return;
  }
  picture.addEventListener('error', firstViewDrawn);

  var reportsPaints = typeof PerformanceObserver === 'function' &&
    (PerformanceObserver.supportedEntryTypes || []).indexOf('largest-contentful-paint') >= 0;
  if (reportsPaints) {
    new PerformanceObserver(function (list, observer) {
      list.getEntries().forEach(function (entry) {
        if (entry.element === picture || (entry.url && entry.url === picture.currentSrc)) {
          observer.disconnect();
          firstViewDrawn();
        }
      });
    }).observe({ type: 'largest-contentful-paint', buffered: true });
  }

  // Where no paint is reported, or the picture is not the view's largest (the narrow layout).
  if (typeof picture.decode === 'function') picture.decode().then(afterTwoFrames, firstViewDrawn);
  else if (picture.complete) afterTwoFrames();
  else picture.addEventListener('load', afterTwoFrames);
})();
