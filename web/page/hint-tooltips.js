// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltips of the shop's buy buttons: the whole hint after the mouse pointer has rested on
// a button for a moment, hidden again after a while, and not shown again until the pointer has
// left the button; a press, or Escape, dismisses it for the rest of that visit, and that Escape
// goes no further (the pointer need not move to be rid of it). Touch and pen show none.
// Screen readers get the hint as the button's description, so the tooltip is drawn only.
import { hintDelays } from './hint-delays.js';

// Where the tooltip stands from the pointer's tip, as the desktop's; and its gap from the
// button it describes where it must stand clear of it.
const OFFSET_X = 2;
const OFFSET_Y = 16;
const GAP = 2;

const overlaps = (a, b) => Math.min(a.right, b.right) > Math.max(a.left, b.left) && Math.min(a.bottom, b.bottom) > Math.max(a.top, b.top);

export class HintTooltips {
  // tooltip: the element that shows the hint (hidden while none shows); keptClear: controls
  // it never covers (the panel's way out), beside the button it describes.
  constructor(tooltip, keptClear = []) {
    this.tooltip = tooltip;
    this.keptClear = keptClear;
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
    this.place();
    this.expiry = setTimeout(() => this.hide(), this.delays.shownMs);
  }

  // Inside the viewport (moved left at its right edge), and over neither the button it
  // describes nor the controls kept clear, which a large text or zoom would otherwise have it
  // cover: below the pointer as the desktop's where that is so, else below the button, else
  // above it; where none is, below the pointer or above it, whichever stays inside.
  place() {
    const tip = this.tooltip;
    const viewport = tip.ownerDocument.documentElement;
    // Measured at the left edge, where it has the whole width to wrap in.
    tip.style.left = '0px';
    tip.style.top = '0px';
    const width = tip.offsetWidth;
    const height = tip.offsetHeight;
    const left = Math.max(0, Math.min(this.x + OFFSET_X, viewport.clientWidth - width));
    const button = this.resting.getBoundingClientRect();
    const clear = [button, ...this.keptClear.filter((c) => c.closest('[hidden]') === null).map((c) => c.getBoundingClientRect())];
    const inside = (top) => top >= 0 && top + height <= viewport.clientHeight;
    const free = (top) => inside(top) && !clear.some((c) => overlaps({ left, right: left + width, top, bottom: top + height }, c));
    const belowPointer = this.y + OFFSET_Y;
    const tops = [belowPointer, button.bottom + GAP, button.top - GAP - height];
    const top = tops.find(free) ?? (inside(belowPointer) ? belowPointer : Math.max(0, this.y - height));
    tip.style.left = `${left}px`;
    tip.style.top = `${top}px`;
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
