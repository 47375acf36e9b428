// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A classic script, written at the end of the page's body by the build, run where module
// scripts are not: opened as a file (file://) the browser loads no module and no WebAssembly,
// an old browser may have neither, and a frame sandboxed without allow-same-origin gives the
// page an opaque origin, for which the page's own server is another site: the module is
// refused as such. It then hides the window and shows the sentence that
// says why; <html data-fault> tells main.js not to start.
// It also watches the page's module (main.js) come: one that fails to come (a 404, a lost
// connection) or comes cut fires no event the module itself could hear, so here, once the page
// is parsed and its modules have had their turn, or after a bound for one that never comes,
// a module that has not started (main.js sets gloamrunPageStarted) leaves the sentence that
// the game's code did not load, not a window whose buttons do nothing.
(function () {
  'use strict';
  var MODULE_BOUND_MS = 20000;

  function fail(fault) {
    document.documentElement.setAttribute('data-fault', fault);
    document.getElementById('frmGame').hidden = true;
    document.getElementById(fault).hidden = false;
  }

  var fault = null;
  if (location.protocol === 'file:') {
    fault = 'FaultFileUrl';
  } else if (typeof WebAssembly !== 'object' || !('noModule' in document.createElement('script'))) {
    fault = 'FaultNoWasm';
  } else if (self.origin === 'null') {
    fault = 'FaultSandboxedFrame';
  }
  if (fault !== null) {
    fail(fault);
    return;
  }

  function moduleStarted() {
    if (window.gloamrunPageStarted !== true && !document.documentElement.hasAttribute('data-fault')) {
      fail('FaultLoad');
    }
  }
  // The module, deferred, has run (or failed) by the time the parsed page is announced.
  document.addEventListener('DOMContentLoaded', moduleStarted);
  setTimeout(moduleStarted, MODULE_BOUND_MS);
})();
