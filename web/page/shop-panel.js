// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shop panel: it lies over the whole window, and while it is shown the main area beneath
// is out of sight, and hidden from the player's next key on (leave-on-next-input.js), so that
// the keyboard and the screen reader reach only the panel. Opening it focuses its default
// button, "Готово" (BitBtn7); closing it gives the focus back to the control that had it, or
// to the main button if that control is gone.
//
// The description line (Label6) follows the pointer: a button writes its description there,
// the picture and the bare panel clear it, the labels leave it as it is. It keeps its text
// while the panel is hidden. A touch counts as the pointer arriving where it lands.
import { leaveOnNextInput } from './leave-on-next-input.js';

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
    this.stopLeaving = () => {};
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
    this.panel.hidden = false;
    this.stopLeaving = leaveOnNextInput(this.mainArea, () => this.doneButton.focus());
  }

  // Where the focus goes when the shop closes (if that control is still shown then).
  returnFocusTo(control) {
    this.focusBefore = control;
  }

  close() {
    if (!this.isOpen) return;
    this.tooltips.reset();
    this.panel.hidden = true;
    this.stopLeaving();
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
