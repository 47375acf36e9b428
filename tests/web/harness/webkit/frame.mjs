// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A frame of a WebKit page as puppeteer's Frame offers it to the suites: url(), evaluate,
// waitForFunction and click, acting in the frame's document. The page's own document is the
// frame with no index.
export class WebKitFrame {
  #page;
  #index;
  #url;

  // page: the WebKitPage; index: the frame's place in window.frames of the page's document, or
  // null for that document; url: its address when it was seen.
  constructor(page, index, url) {
    this.#page = page;
    this.#index = index;
    this.#url = url;
  }

  url() {
    return this.#url;
  }

  evaluate(code, ...args) {
    return this.#page.evaluateIn(this.#index, code, ...args);
  }

  waitForFunction(code, options, ...args) {
    return this.#page.waitIn(this.#index, code, options, ...args);
  }

  click(selector, options) {
    return this.#page.clickIn(this.#index, selector, options);
  }
}
