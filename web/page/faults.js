// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences that say what went wrong, instead of a dead page. Their texts are in the
// page (index.html), each a hidden paragraph with its own id.

// Shows the sentence; stopsGame: the window is hidden, as it cannot be played.
export function showFault(doc, id, { stopsGame = false } = {}) {
  doc.getElementById(id).hidden = false;
  if (stopsGame) doc.getElementById('frmGame').hidden = true;
}

// Calls onFailure for each of the window's pictures that fails to load, also for one that
// failed before this ran.
export function watchPictures(doc, onFailure) {
  for (const picture of doc.querySelectorAll('img.picture')) {
    if (picture.complete && picture.naturalWidth === 0) onFailure(picture);
    else picture.addEventListener('error', () => onFailure(picture));
  }
}
