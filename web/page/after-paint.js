// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs an action once the browser has drawn the page as it is now and told the screen reader
// of it: two animation frames on, as the first comes before that frame is drawn. A change made
// in the same frame as a move of the focus reaches the screen reader with it, in one batch,
// where the reader can lose its place.

export function afterNextPaint(view, action) {
  view.requestAnimationFrame(() => view.requestAnimationFrame(action));
}
