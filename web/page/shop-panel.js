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
// while the panel is hidden, and when the panel comes under a pointer that does not move (WebKit
// then sends a pointermove to the same point). A touch counts as the pointer arriving where it
// lands. Tab (or Shift+Tab) onto a button of the panel writes its description as pointing at
// it does; the focus the panel gives "Готово" on opening, or gets back from a box, leaves the
// line as it is. Escape is the panel's cancel key: it presses "Готово" (a tooltip on screen
// takes the Escape for itself, hint-tooltips.js).
import { leaveOnNextInput } from './leave-on-next-input.js';

// Keys after which a focus that comes is the page's own (a press opens the shop or a box, a
// box closing gives the focus back), and modifiers, which come before the key they modify.
// After any other key, which is Tab (a key the browser names "Tab", or Shift+Tab, which WebKitGTK
// may name "Unidentified"), the focus is the player's move.
const KEYS_THAT_PRESS = new Set(['Enter', ' ', 'Escape', 'Shift', 'Control', 'Alt', 'AltGraph', 'Meta']);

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
    this.pointerAt = null; // where the last pointermove on the page was, or null
    this.pointerStill = false; // whether that pointermove left the pointer where it was
    this.tabbing = false; // whether a focus that comes now is the player's own move of it
    doc.addEventListener('pointermove', (event) => {
      const at = `${event.pointerId} ${event.clientX} ${event.clientY}`;
      this.pointerStill = at === this.pointerAt;
      this.pointerAt = at;
    }, { capture: true });
    const follow = (event) => this.pointedAt(event.target);
    this.panel.addEventListener('pointermove', (event) => {
      if (!this.pointerStill) follow(event);
    });
    this.panel.addEventListener('pointerdown', (event) => {
      if (event.pointerType !== 'mouse') follow(event);
    });
    doc.addEventListener('keydown', (event) => {
      this.tabbing = !KEYS_THAT_PRESS.has(event.key);
    }, { capture: true });
    doc.addEventListener('pointerdown', () => {
      this.tabbing = false;
    }, { capture: true });
    this.panel.addEventListener('focusin', (event) => {
      if (this.tabbing && event.target instanceof HTMLButtonElement) follow(event);
    });
    this.panel.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || event.altKey || event.ctrlKey || event.metaKey) return;
      event.preventDefault();
      if (this.isOpen) this.doneButton.click();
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
