// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltips of the shop's buy buttons: the whole hint after the mouse pointer has rested on
// a button for a moment, hidden again after a while, and not shown again until the pointer has
// left the button; a press, or Escape, dismisses it for the rest of that visit, and that Escape
// goes no further (the pointer need not move to be rid of it). Touch and pen show none.
// Screen readers get the hint as the button's description, so the tooltip is drawn only.
import { hintDelays } from './hint-delays.js';

// Where the tooltip stands from the pointer's tip, as the desktop's.
const OFFSET_X = 2;
const OFFSET_Y = 16;

export class HintTooltips {
  // tooltip: the element that shows the hint (hidden while none shows).
  constructor(tooltip) {
    this.tooltip = tooltip;
    this.resting = null; // the watched button under the pointer
    this.hint = '';
    this.delays = null; // those of the button under the pointer
    this.x = 0;
    this.y = 0;
    this.shownThisVisit = false;
    this.wakeUp = null;
    this.expiry = null;
    // Before every other listener of the page: the shop's own Escape must not see this one.
    tooltip.ownerDocument.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || this.tooltip.hidden) return;
      event.preventDefault();
      event.stopPropagation();
      this.stopWakeUp();
      this.shownThisVisit = true;
      this.hide();
    }, { capture: true });
  }

  watch(button, hint) {
    const delays = hintDelays(button);
    button.addEventListener('pointermove', (event) => this.moved(button, hint, delays, event));
    button.addEventListener('pointerdown', () => this.pressed(button));
    button.addEventListener('pointerleave', () => this.left(button));
  }

  // Hides the tooltip and forgets the button under the pointer, as when the panel is hidden.
  reset() {
    this.stopWakeUp();
    this.resting = null;
    this.shownThisVisit = false;
    this.hide();
  }

  moved(button, hint, delays, event) {
    if (event.pointerType !== 'mouse') return;
    if (this.resting !== button) this.shownThisVisit = false;
    this.resting = button;
    this.hint = hint;
    this.delays = delays;
    this.x = event.clientX;
    this.y = event.clientY;
    if (this.shownThisVisit) return;
    this.stopWakeUp();
    this.wakeUp = setTimeout(() => this.show(), this.delays.wakeUpMs);
  }

  pressed(button) {
    if (this.resting !== button) return;
    this.stopWakeUp();
    this.shownThisVisit = true;
    this.hide();
  }

  left(button) {
    if (this.resting === button) this.reset();
  }

  show() {
    this.wakeUp = null;
    if (this.resting === null || this.resting.closest('[hidden]') !== null) return;
    this.shownThisVisit = true;
    this.tooltip.textContent = this.hint;
    this.tooltip.hidden = false;
    // Kept inside the viewport: moved left at its right edge, above the pointer at its foot.
    const viewport = this.tooltip.ownerDocument.documentElement;
    const right = viewport.clientWidth - this.tooltip.offsetWidth;
    const below = this.y + OFFSET_Y;
    const fitsBelow = below + this.tooltip.offsetHeight <= viewport.clientHeight;
    this.tooltip.style.left = `${Math.max(0, Math.min(this.x + OFFSET_X, right))}px`;
    this.tooltip.style.top = `${fitsBelow ? below : Math.max(0, this.y - this.tooltip.offsetHeight)}px`;
    this.expiry = setTimeout(() => this.hide(), this.delays.shownMs);
  }

  hide() {
    if (this.expiry !== null) clearTimeout(this.expiry);
    this.expiry = null;
    this.tooltip.hidden = true;
  }

  stopWakeUp() {
    if (this.wakeUp !== null) clearTimeout(this.wakeUp);
    this.wakeUp = null;
  }
}
