// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A classic script, written at the end of the page's body by the build, run where module
// scripts are not: opened as a file (file://) the browser loads no module and no WebAssembly,
// and an old browser may have neither. It then hides the window and shows the sentence that
// says why; <html data-fault> tells main.js not to start.
(function () {
  'use strict';
  var fault = null;
  if (location.protocol === 'file:') {
    fault = 'FaultFileUrl';
  } else if (typeof WebAssembly !== 'object' || !('noModule' in document.createElement('script'))) {
    fault = 'FaultNoWasm';
  }
  if (fault === null) return;
  document.documentElement.setAttribute('data-fault', fault);
  document.getElementById('frmGame').hidden = true;
  document.getElementById(fault).hidden = false;
})();
