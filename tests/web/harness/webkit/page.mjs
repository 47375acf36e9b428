// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page in WebKit with the part of puppeteer's Page that the suites use, over WebDriver:
// evaluate, waitForFunction, goto, reload, goBack and goForward (waiting for the load event,
// as puppeteer's waitUntil 'load'), setViewport, click and tap, keyboard, mouse and
// touchscreen, evaluateOnNewDocument, on('console' | 'pageerror'), frames(), screenshot (of the
// viewport, as PNG bytes; no clip), bringToFront and close.
//
// setViewport sets the window's size, which is the viewport's to the pixel (the browser's window
// holds nothing else). Of its other fields WebKitGTK honours none: isMobile (a desktop WebKit
// lays the page out at the window's width, which is what width=device-width asks for anyway),
// hasTouch (no touch events, and a touch pointer arrives as a mouse: see input.mjs) and
// deviceScaleFactor (devicePixelRatio stays 1); they are kept, as puppeteer keeps them, for
// viewport().
import { setTimeout as sleep } from 'node:timers/promises';
import { recordConsole } from './console-recorder.mjs';
import { WebKitFrame } from './frame.mjs';
import { inputOf, performActions } from './input.mjs';

const MARK = 'gloamrun-harness-document';
const POLL = 50; // ms between two looks of a wait
const SHOT_LIMIT = 60_000; // the longest a screenshot may take

// The body of a WebDriver script that runs `code` (a function, or puppeteer's string form) and
// answers its value as JSON, as puppeteer hands values over: undefined stays undefined, and a
// property whose value is undefined is left out.
function scriptOf(code) {
  const answer = 'return value === undefined ? { undefined: true } : { json: JSON.stringify(value) };';
  if (typeof code === 'function') return `const value = await (${code.toString()}).apply(null, arguments);\n${answer}`;
  try {
    // An expression gives its value; statements give none.
    Function(`return (${code}\n);`);
    return `const value = await (${code}\n);\n${answer}`;
  } catch {
    return `${code}\n;return { undefined: true };`;
  }
}

const sourceOf = (code, args) => (typeof code === 'function' ? `(${code.toString()}).apply(null, ${JSON.stringify(args)});` : code);

// Errors that come from the document (or the frame) going away under a script, which a wait
// outlives; a lost session (windows.mjs) is not one.
const passing = (error) => !error.sessionLost &&
  (!['JavascriptError', 'NoSuchFrameError'].includes(error.name) || /unload|navigat/i.test(error.message));

// Runs in the page: the centre of the element, scrolled into the viewport if it is not wholly
// in it, as puppeteer clicks and taps; null if there is no such element.
function centreOf(selector) {
  const element = document.querySelector(selector);
  if (element === null) return null;
  let box = element.getBoundingClientRect();
  if (box.top < 0 || box.left < 0 || box.bottom > innerHeight || box.right > innerWidth) {
    element.scrollIntoView({ block: 'center', inline: 'center', behavior: 'instant' });
    box = element.getBoundingClientRect();
  }
  return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
}

// Runs in the page: where the content of its frame `index` (window.frames[index]) begins in its
// viewport.
function frameOrigin(index) {
  const element = [...document.querySelectorAll('iframe, frame')].find((e) => e.contentWindow === window.frames[index]);
  const box = element.getBoundingClientRect();
  const style = getComputedStyle(element);
  return { x: box.left + element.clientLeft + parseFloat(style.paddingLeft), y: box.top + element.clientTop + parseFloat(style.paddingTop) };
}

function consoleMessage({ type, text }) {
  return { type: () => type, text: () => text, args: () => [], location: () => ({}) };
}

export class WebKitPage {
  #context;
  #timeout = 30_000;
  #listeners = new Map();
  #recording = null;
  #viewport = null;
  #frames = []; // the page's frames as last seen: [{ index, url }]
  #topUrl = 'about:blank';
  #lookingForFrames = null;
  #shots = 0;
  #screenshots = new Map(); // number -> { resolve, reject } of a screenshot asked for

  // handle: the page's WebDriver window; number: its name in the browser's records.
  constructor(context, handle, number) {
    this.#context = context;
    this.handle = handle;
    this.number = number;
    Object.assign(this, inputOf({
      act: (sequences) => this.#run((webDriver) => performActions(webDriver, sequences), 'input'),
      repeat: (key) => this.tell({ repeatKey: key }),
      held: context.held,
    }));
  }

  #run(command, what) {
    return this.#context.run(this, command, what);
  }

  // Sends a message to the browser (shell.py) through this page.
  tell(message) {
    return this.#run((webDriver) => webDriver.executeScript('window.webkit.messageHandlers.gloamrunHarness.postMessage(arguments[0]);', message), 'tell');
  }

  setDefaultTimeout(timeout) {
    this.#timeout = timeout;
  }

  viewport() {
    return this.#viewport;
  }

  on(event, listener) {
    if (!this.#listeners.has(event)) this.#listeners.set(event, []);
    this.#listeners.get(event).push(listener);
    if ((event === 'console' || event === 'pageerror') && this.#recording === null) {
      this.#recording = this.evaluateOnNewDocument(recordConsole);
      this.#recording.catch(() => {}); // reported by the next goto or reload
    }
    return this;
  }

  // A record of the browser's for this page (see console-recorder.mjs).
  receive(record) {
    if ('screenshot' in record) {
      const waiting = this.#screenshots.get(record.screenshot);
      if (record.png !== undefined) waiting?.resolve(Buffer.from(record.png, 'base64'));
      else waiting?.reject(new Error(`WebKit took no screenshot: ${record.error}`));
    }
    if (record.console) for (const listener of this.#listeners.get('console') ?? []) listener(consoleMessage(record.console));
    if ('pageerror' in record) for (const listener of this.#listeners.get('pageerror') ?? []) listener(new Error(record.pageerror));
  }

  async evaluateOnNewDocument(code, ...args) {
    await this.tell({ addScript: sourceOf(code, args) });
  }

  async evaluate(code, ...args) {
    return this.evaluateIn(null, code, ...args);
  }

  // evaluate() in the frame `index` of the page's document (window.frames[index]), or in the
  // document itself (null). WebDriver goes back to the document after each script, so that
  // every other command (the keys and the pointer too) acts from there.
  async evaluateIn(index, code, ...args) {
    const answer = await this.#run(async (webDriver) => {
      if (index === null) return webDriver.executeScript(scriptOf(code), ...args);
      await webDriver.switchTo().frame(index);
      try {
        return await webDriver.executeScript(scriptOf(code), ...args);
      } finally {
        await webDriver.switchTo().defaultContent();
      }
    }, 'evaluate');
    return answer?.undefined || answer?.json === undefined ? undefined : JSON.parse(answer.json);
  }

  // Looks every POLL ms until `code` gives a truthy value, and gives it; fails after the timeout.
  async waitForFunction(code, options = {}, ...args) {
    return this.waitIn(null, code, options, ...args);
  }

  async waitIn(index, code, { timeout = this.#timeout } = {}, ...args) {
    const end = Date.now() + timeout;
    let last = null;
    for (;;) {
      try {
        const value = await this.evaluateIn(index, code, ...args);
        if (value) return value;
      } catch (error) {
        if (!passing(error)) throw error;
        last = error;
      }
      if (Date.now() > end) throw new Error(`Waiting failed: ${timeout}ms exceeded${last ? ` (${last.message})` : ''}`);
      await sleep(POLL);
    }
  }

  async goto(url, { timeout = this.#timeout } = {}) {
    await this.#navigate((webDriver) => webDriver.get(url), timeout, `the load of ${url}`);
    return null;
  }

  async reload({ timeout = this.#timeout } = {}) {
    await this.#navigate((webDriver) => webDriver.navigate().refresh(), timeout, 'the reload');
    return null;
  }

  async goBack({ timeout = this.#timeout } = {}) {
    await this.#navigate((webDriver) => webDriver.navigate().back(), timeout, 'the way back');
    return null;
  }

  async goForward({ timeout = this.#timeout } = {}) {
    await this.#navigate((webDriver) => webDriver.navigate().forward(), timeout, 'the way forward');
    return null;
  }

  // Starts a navigation (which WebDriver answers at once, see session.mjs) and waits until a
  // new document has loaded: the one left carries a mark of the harness's.
  async #navigate(start, timeout, what) {
    await this.#recording;
    const mark = `${this.number}-${Date.now()}-${Math.random()}`;
    await this.evaluate((key, value) => {
      Object.defineProperty(document, Symbol.for(key), { value, configurable: true });
    }, MARK, mark);
    await this.#run(start, 'navigation');
    const end = Date.now() + timeout;
    for (let state = null, failure = null; ; await sleep(POLL)) {
      state = await this.evaluate((key) => ({ left: document[Symbol.for(key)] ?? null, ready: document.readyState, url: location.href }), MARK)
        .catch((error) => {
          if (!passing(error)) throw error;
          failure = error;
          return null;
        });
      if (state && state.left !== mark && state.ready === 'complete') return;
      if (Date.now() > end) {
        const seen = state ? `${state.url} (${state.left === mark ? 'the document left' : 'a new document'}, ${state.ready})` : `${failure?.name}: ${failure?.message}`;
        throw new Error(`Navigation timeout of ${timeout} ms exceeded: waited for ${what}, saw ${seen}`);
      }
    }
  }

  async setViewport(viewport) {
    const { width, height } = viewport;
    await this.#run((webDriver) => webDriver.manage().window().setRect({ width, height }), 'setViewport');
    // The page learns its new size a moment after the window has it.
    let inner = null;
    for (let tries = 0; tries < 100; tries++) {
      inner = await this.evaluate(() => [innerWidth, innerHeight]);
      if (inner[0] === width && inner[1] === height) {
        this.#viewport = { ...viewport };
        return;
      }
      await sleep(POLL);
    }
    throw new Error(`asked for a viewport of ${width}x${height}, WebKit gave ${inner.join('x')}`);
  }

  // The centre of the element in the frame `index` (null: the page's document itself), in the
  // page's viewport.
  async #centreIn(index, selector) {
    const centre = await this.evaluateIn(index, centreOf, selector);
    if (centre === null) throw new Error(`No element found for selector: ${selector}`);
    if (index === null) return centre;
    const frame = await this.evaluate(frameOrigin, index);
    return { x: frame.x + centre.x, y: frame.y + centre.y };
  }

  click(selector, options = {}) {
    return this.clickIn(null, selector, options);
  }

  async clickIn(index, selector, options = {}) {
    const { x, y } = await this.#centreIn(index, selector);
    await this.mouse.click(x, y, options);
  }

  // The page's frames, its document's first (puppeteer's mainFrame()), as last seen: each call
  // looks for them anew in the background, as puppeteer learns of a frame a moment after it is
  // attached, so that one who waits for a frame calls again. The document's own frames only,
  // not theirs.
  frames() {
    this.#lookingForFrames ??= this.#run(async (webDriver) => {
      const count = await webDriver.executeScript('return window.frames.length;');
      const found = [];
      for (let index = 0; index < count; index++) {
        await webDriver.switchTo().frame(index);
        try {
          found.push({ index, url: await webDriver.executeScript('return location.href;') });
        } finally {
          await webDriver.switchTo().defaultContent();
        }
      }
      return { top: await webDriver.executeScript('return location.href;'), found };
    }, 'frames').then(({ top, found }) => {
      this.#topUrl = top;
      this.#frames = found;
    }, () => {}).finally(() => {
      this.#lookingForFrames = null;
    });
    return [new WebKitFrame(this, null, this.#topUrl), ...this.#frames.map(({ index, url }) => new WebKitFrame(this, index, url))];
  }

  async tap(selector) {
    const { x, y } = await this.#centreIn(null, selector);
    await this.touchscreen.tap(x, y);
  }

  // Taken by the browser (shell.py), not by WebDriver, which never answers it on a page drawn
  // without OpenGL that does not change.
  async screenshot() {
    const shot = ++this.#shots;
    let timer;
    const taken = new Promise((resolve, reject) => {
      this.#screenshots.set(shot, { resolve, reject });
      timer = setTimeout(() => reject(new Error(`WebKit gave no screenshot in ${SHOT_LIMIT / 1000} s`)), SHOT_LIMIT);
    }).finally(() => {
      clearTimeout(timer);
      this.#screenshots.delete(shot);
    });
    await this.tell({ screenshot: shot });
    return taken;
  }

  async bringToFront() {
    await this.tell({ front: true });
  }

  async close() {
    await this.#context.closePage(this);
  }
}
