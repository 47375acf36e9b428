// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks a text through the screen reader once: a polite live region, emptied and then given
// the text when the page has settled, so that the same text twice is spoken twice and the
// focus moved by the same press is spoken first. Of several texts given before the region is
// filled, only the last is spoken, as one press brings one story text.

// How long the page is given to settle before the region is filled.
const SETTLE_MS = 100;

export class Announcer {
  // region: an element with aria-live="polite", present since the page loaded.
  constructor(region) {
    this.region = region;
    this.pending = null;
  }

  announce(text) {
    this.silence();
    this.pending = setTimeout(() => {
      this.pending = null;
      this.region.textContent = text;
    }, SETTLE_MS);
  }

  // Empties the region, and drops a text not yet given to it. A modal box takes the rest of
  // the page from screen readers while it is open; when it closes, the region comes back,
  // and a screen reader would speak the text still in it as new.
  silence() {
    this.region.textContent = '';
    if (this.pending !== null) clearTimeout(this.pending);
    this.pending = null;
  }
}
