// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of a WebKit browser's one WebDriver session, opened when the first page is
// asked for: the window the session opens with stays empty for the browser's own messages,
// every page is a window of its own. WebDriver acts in one window at a time, so every command
// goes through run(), one after the other, with its page's window made current (and brought
// to the front, so that the page acted on is the focused one) first.
//
// A session that WebKit ends (see sessionLost) fails the command that found it gone, with what
// the driver and the browser printed, and every later command of its pages; pages asked for
// after it get a session of their own, so that the tests after the one that lost it still run.
import { setTimeout as sleep } from 'node:timers/promises';
import { Command, Name } from 'selenium-webdriver/lib/command.js';
import { WebKitPage } from './page.mjs';
import { openSession } from './session.mjs';

// Longest a single command may take before the test is told WebKit hangs.
const COMMAND_LIMIT = 60_000;
const TELL = 'window.webkit.messageHandlers.gloamrunHarness.postMessage(arguments[0]);';
// How much of what the driver and the browser printed a lost session's error shows.
const SAID = 40;

// Whether a WebDriver error means the session is gone: its browser, or the automation of it,
// has ended (WebKit ends the automation when an automated page's web process ends, and the
// driver answers the script that was running then with an empty result it cannot parse).
const sessionLost = (error) =>
  error?.name === 'NoSuchSessionError' || /Could not parse script result|session deleted/.test(error?.message ?? '');

export class Windows {
  #options;
  #session = null; // the session, once asked for
  #live = null; // the session once it has opened, until it is lost
  #home = null; // the session's first window
  #queue = Promise.resolve();
  #current = null;
  #pages = new Map(); // number -> page
  #numbered = 0;
  #closed = false;
  #lostWindows = new Set(); // the handles of the pages of sessions that were lost
  #ending = []; // the lost sessions' ends

  // options: { env, scriptsOff, storageOff, minimumFontSize, userStyle } for the session's browser.
  constructor(options) {
    this.#options = options;
    this.held = new Set(); // the keys down: WebDriver keeps them for the session
  }

  #open() {
    this.#session ??= openSession({
      ...this.#options,
      onRecord: (record) => this.#pages.get(record.page)?.receive(record),
    }).then(async (session) => {
      this.#home = this.#current = await session.webDriver.getWindowHandle();
      this.#live = session;
      return session;
    });
    return this.#session;
  }

  // Runs command(webDriver) once every command asked before has ended, in the window `handle`
  // (brought to the front unless it is the session's first), or wherever WebDriver is (null).
  run(handle, command, what) {
    const step = this.#queue.then(async () => {
      if (this.#closed) throw new Error(`${what}: the browser is closed`);
      if (this.#lostWindows.has(handle)) {
        throw Object.assign(new Error(`${what}: this page's WebKit session was lost before`), { sessionLost: true });
      }
      const session = await this.#open();
      const { webDriver } = session;
      try {
        if (handle !== null && this.#current !== handle) {
          await webDriver.switchTo().window(handle);
          this.#current = handle;
          // A page between two documents may miss it: it is then fronted at its next command.
          if (handle !== this.#home) {
            await webDriver.executeScript(TELL, { front: true }).catch(() => { this.#current = null; });
          }
        }
        return await command(webDriver);
      } catch (error) {
        throw sessionLost(error) ? this.#lose(error, what, session) : error;
      }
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

  // The error of a command that found the session gone, with what the driver and the browser
  // printed (the browser's lines on its web processes included, see shell.py). The session's
  // pages are lost with it; the next page asked for opens a new one.
  #lose(error, what, session) {
    const said = session.output.lines.slice(-SAID).join('\n') || '(nothing)';
    const ended = session.output.ended === null ? '' : `; the driver ended (${session.output.ended})`;
    error.sessionLost = true; // no wait outlives it (page.mjs)
    error.message = `${what}: WebKit's session is lost (${error.name}: ${error.message})${ended}; the driver and the browser said:\n${said}`;
    if (this.#live === session) {
      for (const page of this.#pages.values()) this.#lostWindows.add(page.handle);
      this.#pages.clear();
      this.#session = this.#live = this.#home = this.#current = null;
      this.held.clear();
      this.#ending.push(session.close());
    }
    return error;
  }

  // A new page of `context`, in a window of its own that joins the browser context `id`.
  async newPage(context, id) {
    await this.#open();
    const handle = await this.run(this.#home, async (webDriver) => {
      await webDriver.executeScript(TELL, { context: id });
      await webDriver.switchTo().newWindow('window');
      return webDriver.getWindowHandle();
    }, 'a new window');
    this.#current = handle;
    const page = new WebKitPage(context, handle, ++this.#numbered);
    this.#pages.set(page.number, page);
    await page.tell({ page: page.number });
    return page;
  }

  async closePage(page) {
    if (!this.#pages.has(page.number)) return;
    this.#pages.delete(page.number);
    await this.run(page.handle, (webDriver) => webDriver.close(), 'closing a window');
    this.#current = null;
  }

  // Lets go of the keys and buttons held down, in the page's window.
  async release(page) {
    await this.run(page.handle, (webDriver) => webDriver.execute(new Command(Name.CLEAR_ACTIONS)), 'letting go of the keys');
    this.held.clear();
  }

  async close() {
    if (this.#closed) return;
    this.#closed = true;
    const session = await this.#session?.catch(() => null);
    // A command still waiting for WebKit does not hold up the end.
    await Promise.race([this.#queue, sleep(5_000)]);
    await session?.close();
    await Promise.all(this.#ending);
  }
}
