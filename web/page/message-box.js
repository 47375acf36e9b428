// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes: a modal dialog captioned with the game's name, a warning or an
// information icon, the text and an OK button, which has the focus. OK (by click, Enter or
// Space) or Escape closes it, and the focus returns where it was. While it is open nothing
// else on the page can be pressed: the rest of the page is inert.
import { afterNextPaint } from './after-paint.js';

export class MessageBox {
  // dialog: the <dialog> holding #MessageText and #MessageOk.
  constructor(dialog) {
    this.dialog = dialog;
    this.text = dialog.querySelector('#MessageText');
    this.ok = dialog.querySelector('#MessageOk');
    this.focusBefore = null;
    this.ok.addEventListener('click', () => this.close());
    dialog.addEventListener('close', () => this.restoreFocus());
  }

  get isOpen() {
    return this.dialog.open;
  }

  // icon: "warning" or "information"; text: lines broken with "\r\n" or "\n".
  // A box asked for while one is open takes its place.
  show(icon, text) {
    this.dialog.dataset.icon = icon;
    this.showText(text);
    if (!this.isOpen) {
      this.focusBefore = this.dialog.ownerDocument.activeElement;
      this.dialog.showModal();
    }
    // OK takes the focus without scrolling a box higher than the screen down to it: the box
    // opens at its top, the title and the first line in view.
    this.ok.focus({ preventScroll: true });
    this.dialog.scrollTop = 0;
  }

  // Lines are parted by line break elements, not "\n" characters: going up a line, Orca 43
  // reads a line that ends in a "\n" together with the one below it.
  showText(text) {
    const doc = this.dialog.ownerDocument;
    const lines = text.split(/\r?\n/);
    this.text.replaceChildren(lines[0]);
    for (const line of lines.slice(1)) this.text.append(doc.createElement('br'), line);
  }

  close() {
    if (this.isOpen) this.dialog.close();
  }

  // The focus goes back once the browser has drawn the page without the box. Given back in
  // the same frame as the box goes (as the browser itself does on closing), the screen reader
  // learns of both at once, keeps its place on the box's vanished OK button and takes the
  // returning focus over in silence.
  restoreFocus() {
    const back = this.focusBefore;
    this.focusBefore = null;
    if (back === null || !back.isConnected || back.closest('[hidden]') !== null) return;
    const doc = this.dialog.ownerDocument;
    if (doc.activeElement === back) back.blur();
    afterNextPaint(doc.defaultView, () => {
      if (!this.isOpen && (doc.activeElement === null || doc.activeElement === doc.body)) back.focus();
    });
  }
}
