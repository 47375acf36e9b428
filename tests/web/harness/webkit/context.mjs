// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A browser context in WebKit: windows of the browser's session whose storage, cache,
// cookies and service workers are theirs alone, held in memory (shell.py) for as long as one
// of them is open. Closing the context lets go of any key still held and closes its windows.

let made = 0;

export class WebKitContext {
  #windows;
  #id = ++made;
  #pages = [];
  #closed = false;

  // windows: the browser's session (windows.mjs).
  constructor(windows) {
    this.#windows = windows;
  }

  get held() {
    return this.#windows.held;
  }

  pages() {
    return [...this.#pages];
  }

  run(page, command, what) {
    if (this.#closed) return Promise.reject(new Error(`${what}: the context is closed`));
    return this.#windows.run(page.handle, command, what);
  }

  async newPage() {
    if (this.#closed) throw new Error('a new page: the context is closed');
    const page = await this.#windows.newPage(this, this.#id);
    this.#pages.push(page);
    return page;
  }

  async closePage(page) {
    this.#pages = this.#pages.filter((p) => p !== page);
    await this.#windows.closePage(page);
  }

  async close() {
    if (this.#closed) return;
    const pages = this.#pages;
    if (pages.length > 0) await this.#windows.release(pages[0]).catch(() => {});
    this.#closed = true;
    this.#pages = [];
    for (const page of pages) await this.#windows.closePage(page).catch(() => {});
  }
}
