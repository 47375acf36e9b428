// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shop panel: it lies over the whole window, and while it is shown the main area beneath
// is hidden too, so that the keyboard and the screen reader reach only the panel. Opening it
// focuses its default button, "Готово" (BitBtn7); closing it gives the focus back to the
// control that had it, or to the main button if that control is gone.
//
// The description line (Label6) follows the pointer: a button writes its description there,
// the picture and the bare panel clear it, the labels leave it as it is. It keeps its text
// while the panel is hidden. A touch counts as the pointer arriving where it lands.
import { afterNextPaint } from './after-paint.js';

export class ShopPanel {
  constructor(doc, tooltips) {
    this.doc = doc;
    this.tooltips = tooltips;
    this.panel = doc.getElementById('ShopPanel');
    this.mainArea = doc.getElementById('MainArea');
    this.picture = doc.getElementById('Image2');
    this.descriptionLine = doc.getElementById('Label6');
    this.doneButton = doc.getElementById('BitBtn7');
    this.mainButton = doc.getElementById('BitBtn1');
    this.focusBefore = null;
    const follow = (event) => this.pointedAt(event.target);
    this.panel.addEventListener('pointermove', follow);
    this.panel.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'mouse') follow(event);
    });
  }

  get isOpen() {
    return !this.panel.hidden;
  }

  // The game's offers ({button, caption, hint, description}) on the buy buttons: caption,
  // description line, tooltip, and the hint as the button's description for screen readers.
  showOffers(offers) {
    for (const offer of offers) {
      const button = this.doc.getElementById(offer.button);
      button.textContent = offer.caption;
      button.dataset.description = offer.description;
      const hint = this.doc.createElement('span');
      hint.id = `${offer.button}-hint`;
      hint.hidden = true;
      hint.textContent = offer.hint;
      button.after(hint);
      button.setAttribute('aria-describedby', hint.id);
      this.tooltips.watch(button, offer.hint);
    }
  }

  open() {
    if (this.isOpen) return;
    this.focusBefore = this.doc.activeElement;
    // Out of sight at once, but hidden only once the browser has drawn the panel with its
    // focus: taken out in the same frame as the focus moves, the area would take the screen
    // reader's place with it, and the reader would then enter the panel unannounced.
    this.mainArea.classList.add('sr-only');
    this.panel.hidden = false;
    this.doneButton.focus();
    afterNextPaint(this.doc.defaultView, () => {
      if (!this.isOpen) return;
      this.mainArea.hidden = true;
      this.mainArea.classList.remove('sr-only');
    });
  }

  // Where the focus goes when the shop closes (if that control is still shown then).
  returnFocusTo(control) {
    this.focusBefore = control;
  }

  close() {
    if (!this.isOpen) return;
    this.tooltips.reset();
    this.panel.hidden = true;
    this.mainArea.classList.remove('sr-only');
    this.mainArea.hidden = false;
    let back = this.focusBefore;
    this.focusBefore = null;
    if (back === null || back === this.doc.body || !back.isConnected || back.closest('[hidden]') !== null) {
      back = this.mainButton;
    }
    back.focus();
  }

  pointedAt(target) {
    const button = target.closest('button');
    if (button !== null && this.panel.contains(button)) {
      this.descriptionLine.textContent = button.dataset.description ?? '';
    } else if (target === this.panel || target === this.picture) {
      this.descriptionLine.textContent = '';
    }
  }
}
