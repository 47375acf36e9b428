// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Takes a part of the page out of sight at once and out of the page (hidden) at the player's
// next key, pointer press, click or move of the focus. Until then a screen reader still finds
// it, and with it the element the focus has just left: a screen reader that has not yet spoken
// the new focus when the old one leaves its tree loses its place and says nothing (Orca 43:
// in Firefox every time, in Chromium when the machine is busy). The next key comes to the
// page after the screen reader has had it, and is seen here before the browser acts on it,
// so that Tab never lands in the part leaving.

const INPUTS = ['keydown', 'pointerdown', 'click', 'focusin'];

// part: an element that has the focus or holds it; moveFocus(): gives the focus to an element
// outside part, run once part is out of sight. Returns a function that stops the leave, leaving
// the part shown, when it has not left yet.
export function leaveOnNextInput(part, moveFocus) {
  const doc = part.ownerDocument;
  const stopWatching = () => {
    for (const type of INPUTS) doc.removeEventListener(type, leave, { capture: true });
  };
  const leave = () => {
    stopWatching();
    part.hidden = true;
    part.classList.remove('sr-only');
  };
  part.classList.add('sr-only');
  moveFocus();
  for (const type of INPUTS) doc.addEventListener(type, leave, { capture: true });
  return () => {
    stopWatching();
    part.classList.remove('sr-only');
  };
}
