// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the hint of a shop's buy button shows: after the pointer has rested on the button for
// wakeUpMs, for shownMs; as the desktop window's tooltips.
export const HINT_DELAYS = Object.freeze({ wakeUpMs: 500, shownMs: 2500 });
