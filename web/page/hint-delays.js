// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When the hint of a shop's buy button shows: after the pointer has rested on the button for
// wakeUpMs, for shownMs. The panel's description (window/ShopPanel.ui) gives both, to the
// desktop window and, written on the panel's element by the page's build, to the page.
export function hintDelays(button) {
  const panel = button.closest('[data-hint-wake-up-ms]');
  return { wakeUpMs: Number(panel.dataset.hintWakeUpMs), shownMs: Number(panel.dataset.hintShownMs) };
}
