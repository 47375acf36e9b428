// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's focused button is drawn as its default button (class is-default); with no
// button focused, the window's default button is, which Enter then presses.

export class DefaultButtonMarker {
  // frame: the window's element; defaultButton(): the button Enter presses when no button
  // has the focus.
  constructor(doc, frame, defaultButton) {
    this.doc = doc;
    this.frame = frame;
    this.defaultButton = defaultButton;
    const refresh = () => this.refresh();
    doc.addEventListener('focusin', refresh);
    doc.addEventListener('focusout', refresh);
  }

  // The window's button that has the focus, or null.
  focusedButton() {
    const focused = this.doc.activeElement;
    return focused instanceof HTMLButtonElement && this.frame.contains(focused) ? focused : null;
  }

  refresh() {
    const chosen = this.focusedButton() ?? this.defaultButton();
    for (const button of this.frame.querySelectorAll('button')) {
      button.classList.toggle('is-default', button === chosen);
    }
  }
}
