// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A browser context in WebKit: one WebDriver session, whose browser keeps its storage, cache
// and service workers in memory for itself (shell.py), so that nothing is shared with another
// context. Its pages are the session's windows. WebDriver acts in one window at a time: every
// command goes through run(), one after the other, with the page's window made current (and
// brought to the front, so that the page acted on is the focused one) first.
import { setTimeout as sleep } from 'node:timers/promises';
import { WebKitPage } from './page.mjs';
import { openSession } from './session.mjs';

// Longest a single command may take before the test is told WebKit hangs.
const COMMAND_LIMIT = 60_000;

export class WebKitContext {
  #options;
  #session = null;
  #queue = Promise.resolve();
  #current = null;
  #pages = [];
  #numbered = 0;
  #closed = false;

  // options: { env, scriptsOff } for the session's browser.
  constructor(options) {
    this.#options = options;
    this.held = new Set(); // the keys down: WebDriver keeps them for the session
  }

  pages() {
    return [...this.#pages];
  }

  // Runs command(webDriver) once every command asked before has ended, in the page's window.
  run(page, command, what) {
    const step = this.#queue.then(async () => {
      if (this.#closed) throw new Error(`${what}: the context is closed`);
      const { webDriver } = await this.#session;
      if (page !== null && this.#current !== page.handle) {
        await webDriver.switchTo().window(page.handle);
        this.#current = page.handle;
        await webDriver.executeScript('window.webkit.messageHandlers.gloamrunHarness.postMessage({ front: true });');
      }
      return command(webDriver);
    });
    let timer;
    const limited = Promise.race([
      step,
      new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`WebKit gave no answer to ${what} in ${COMMAND_LIMIT / 1000} s`)), COMMAND_LIMIT);
      }),
    ]).finally(() => clearTimeout(timer));
    this.#queue = limited.catch(() => {});
    return limited;
  }

  async newPage() {
    if (this.#session === null) {
      this.#session = openSession({ ...this.#options, onRecord: (record) => this.#receive(record) });
    }
    const handle = await this.run(null, async (webDriver) => {
      // The session opens with a window of its own: the first page's.
      if (this.#numbered > 0) await webDriver.switchTo().newWindow('window');
      return webDriver.getWindowHandle();
    }, 'a new window');
    this.#current = handle;
    const page = new WebKitPage(this, handle, ++this.#numbered);
    this.#pages.push(page);
    await page.tell({ page: page.number });
    return page;
  }

  #receive(record) {
    this.#pages.find((page) => page.number === record.page)?.receive(record);
  }

  async closePage(page) {
    if (!this.#pages.includes(page)) return;
    await this.run(page, (webDriver) => webDriver.close(), 'closing a window');
    this.#pages = this.#pages.filter((p) => p !== page);
    this.#current = null;
  }

  async close() {
    if (this.#closed) return;
    this.#closed = true;
    const session = await this.#session?.catch(() => null);
    // A command still waiting for WebKit does not hold up the end.
    await Promise.race([this.#queue, sleep(5_000)]);
    await session?.close();
  }
}
