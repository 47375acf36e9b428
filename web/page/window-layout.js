// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small classic script, written into the page's head by the build right after the styles,
// so that it decides before the first frame: the desktop window's layout (its controls at
// their places and sizes) is kept only while the window's face is drawn at its designed size.
// Its boxes are made for that size: a larger minimum font size, a zoom of the text alone, or
// a user style that spaces the text out would overfill them. Then the page takes the layout
// that flows (the column, or sideways on a screen wider than tall), whatever the viewport.
//
// The styles choose a layout by the viewport alone (the media query of the window's size,
// named by the meta element gloamrun-window-layout, and its negation); this script switches
// the two rules' media off and on. Its probe, a text in the face at the smallest size that
// the window descriptions give (the meta element's data-face: "SIZE LINE-HEIGHT"), tells it
// the face's size; the probe stays on the page, so that a change of the text's size or
// spacing while the game runs is seen as it happens. The computed size, spacing and line
// height tell of a larger size or a user's spacing; the probe drawn wider than a canvas
// measures the same text in the same face and size tells of a minimum font size, which
// Firefox leaves out of the computed size and which no engine applies to a canvas's text.
(function () {
  'use strict';
  var doc = document;
  var meta = doc.querySelector('meta[name="gloamrun-window-layout"]');
  var windowMedia = meta.content;
  var face = meta.getAttribute('data-face').split(' ');
  var windowText = matchMedia(windowMedia).media;
  var flowText = matchMedia('not all and ' + windowMedia).media;
  var windowRules = [];
  var flowRules = [];

  for (var s = 0; s < doc.styleSheets.length; s++) {
    var rules = doc.styleSheets[s].cssRules;
    for (var r = 0; r < rules.length; r++) {
      if (!rules[r].media) continue;
      if (rules[r].media.mediaText === windowText) windowRules.push(rules[r]);
      else if (rules[r].media.mediaText === flowText) flowRules.push(rules[r]);
    }
  }
  if (windowRules.length === 0 || flowRules.length === 0) {
    console.error('Gloamrun: the page has no rules of the window layout (' + windowText + ') to switch');
    return;
  }

  var probe = doc.createElement('span');
  probe.className = 'face-probe';
  probe.setAttribute('aria-hidden', 'true');
  var text = doc.createElement('span');
  text.textContent = 'Купить флягу с маслом';
  probe.appendChild(text);
  doc.documentElement.appendChild(probe);
  var canvas = doc.createElement('canvas').getContext('2d');

  var zero = function (value) {
    return value === 'normal' || parseFloat(value) === 0;
  };
  // measured: whether to compare the drawn width too, which lays the page out; before the
  // body has come, the computed style alone (laying out the head's early page would delay the
  // page's first frame and its autofocus). A face still on its way draws both in the same
  // fallback; the probe's size changes as the face comes, and it is measured again.
  function drawnLarger(style) {
    canvas.font = 'bold ' + face[0] + ' ' + style.fontFamily;
    return text.getBoundingClientRect().width > canvas.measureText(text.textContent).width * 1.04;
  }
  function asDesigned(measured) {
    var style = getComputedStyle(text);
    return style.fontSize === face[0] && style.lineHeight === face[1] && zero(style.letterSpacing) &&
      zero(style.wordSpacing) && !(measured && drawnLarger(style));
  }

  var flowing = null;
  function choose(measured) {
    var flow = !asDesigned(measured !== false);
    if (flow === flowing) return;
    flowing = flow;
    for (var w = 0; w < windowRules.length; w++) windowRules[w].media.mediaText = flow ? 'not all' : windowText;
    for (var f = 0; f < flowRules.length; f++) flowRules[f].media.mediaText = flow ? 'all' : flowText;
    if (flow) doc.documentElement.setAttribute('data-face-resized', '');
    else doc.documentElement.removeAttribute('data-face-resized');
  }
  choose(false);

  // In the body from its start on (the page's content lies there); watched there for a text
  // that grows or shrinks. The watch's first report comes with the first frame's layout,
  // before it is drawn.
  doc.addEventListener('DOMContentLoaded', function () {
    doc.body.appendChild(probe);
    if (typeof ResizeObserver === 'function') {
      new ResizeObserver(choose).observe(text);
    }
  });
})();
