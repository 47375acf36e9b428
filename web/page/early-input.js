// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small classic script, written into the page's head by the build, so that it runs before
// the window's first frame while the page's modules may still be on their way: it keeps the
// clicks on buttons and the Enter and Space keys that come before the player's input
// (player-input.js) has started, which takes them over with gloamrunKeptInput() and replays
// them in order. So a press on the first frame is never lost. It decides nothing itself.
(function () {
  'use strict';
  var types = ['click', 'keydown', 'keyup'];
  var kept = [];

  function keep(event) {
    if (event.type === 'click') {
      var button = event.target && event.target.closest ? event.target.closest('button') : null;
      if (button !== null) kept.push({ type: 'click', id: button.id });
      return;
    }
    if (event.key !== 'Enter' && event.key !== ' ') return;
    // The browser's own press of the focused button would come on top of the replayed one.
    event.preventDefault();
    kept.push({
      type: event.type,
      key: event.key,
      repeat: event.repeat,
      isComposing: event.isComposing,
      altKey: event.altKey,
      ctrlKey: event.ctrlKey,
      metaKey: event.metaKey,
    });
  }

  types.forEach(function (type) {
    document.addEventListener(type, keep, true);
  });

  // Stops keeping, and hands over what was kept, oldest first.
  window.gloamrunKeptInput = function () {
    types.forEach(function (type) {
      document.removeEventListener(type, keep, true);
    });
    return kept.splice(0);
  };
})();
