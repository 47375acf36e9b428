// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One visit to the game page in a browser context of its own (no cookies, cache or service
// worker shared with another test), and what a player sees of it: the captions, which
// buttons are shown, the figures, the story, where the focus is, and any open box.

export const WIDE = { width: 1024, height: 768 };
export const PHONE = { width: 360, height: 740, hasTouch: true, isMobile: true };

// Opens the page at url. beforeScripts: functions run in the page before any of its own
// scripts. waitForGame: wait until the logic has loaded (the buy buttons carry the game's
// offers from then on). prepare: a function of the page run before it loads.
export async function openGame(browser, url, { viewport = WIDE, beforeScripts = [], waitForGame = true, prepare = null } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.setDefaultTimeout(30_000);
  const errors = [];
  const consoleLines = []; // { type, text } of every console line, in order
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    consoleLines.push({ type: message.type(), text: message.text() });
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument(watchBoxClosings);
  for (const script of beforeScripts) await page.evaluateOnNewDocument(script);
  await prepare?.(page);
  await page.goto(url, { waitUntil: 'load' });
  if (waitForGame) await gameLoaded(page);
  return { page, context, errors, consoleLines, close: () => context.close() };
}

// Waits until the logic has loaded; if it does not, says how far the page got.
export async function gameLoaded(page) {
  try {
    await page.waitForFunction(() => document.getElementById('BitBtn3')?.textContent.trim() !== '');
  } catch (error) {
    const got = await page.evaluate(() => ({
      readyState: document.readyState,
      visibilityState: document.visibilityState,
      started: window.gloamrunPageStarted === true,
      logicAskedFor: performance.getEntriesByType('resource').filter((r) => /gloamrun\.(js|wasm)/.test(r.name)).map((r) => r.name.replace(/^.*\//, '')),
      faults: [...document.querySelectorAll('.fault')].filter((p) => !p.hidden).map((p) => p.id),
    })).catch((why) => `nothing (${why.message})`);
    error.message += `; the page: ${JSON.stringify(got)}`;
    throw error;
  }
}

// Runs in the page: what the player sees. A control's own hidden flag counts, not whether
// an enclosing area is shown; text that is only there for screen readers (drawn in a box
// of a pixel or less) is left out.
function readWindow() {
  const element = (id) => document.getElementById(id);
  const ownHidden = (e) => e.hidden || getComputedStyle(e).display === 'none';
  const shownText = (e) => {
    let text = '';
    for (const node of e.childNodes) {
      if (node.nodeType === Node.TEXT_NODE) text += node.data;
      else if (node.nodeType === Node.ELEMENT_NODE) {
        const box = node.getBoundingClientRect();
        const srOnly = box.width <= 1 && box.height <= 1 && getComputedStyle(node).position === 'absolute';
        if (!srOnly && getComputedStyle(node).display !== 'none') text += shownText(node);
      }
    }
    return text;
  };
  const dialog = element('MessageBox');
  let box = null;
  if (dialog?.open) {
    const icons = [...dialog.querySelectorAll('svg, img')].filter((i) => i.getBoundingClientRect().width > 0);
    const kind = (i) => (/warn/i.test(i.getAttribute('class') ?? '') ? 'warning' : /info/i.test(i.getAttribute('class') ?? '') ? 'information' : '?');
    box = {
      text: element('MessageText').innerText.replaceAll('\r\n', '\n').trimEnd(),
      icon: icons.length === 1 ? kind(icons[0]) : `${icons.length} icons`,
    };
  }
  return {
    b1: shownText(element('BitBtn1')).trim(),
    b2: shownText(element('BitBtn2')).trim(),
    b2Shown: !ownHidden(element('BitBtn2')),
    b8Shown: !ownHidden(element('BitBtn8')),
    message: shownText(element('lblMessage')).trim(),
    score: shownText(element('lblScore')).trim(),
    money: shownText(element('lblCredits')).trim(),
    money2: shownText(element('lblCredits2')).trim(),
    arrows: shownText(element('lblArrows')).trim(),
    oil: shownText(element('lblOil')).trim(),
    description: shownText(element('Label6')).trim(),
    shopOpen: !ownHidden(element('ShopPanel')),
    focus: document.activeElement?.id ?? '',
    box,
  };
}

// Runs in the page, before its own scripts: each closing of the message box, until the
// browser has fired its close event, on which the page gives the focus back once the page
// without the box has been drawn (message-box.js). Some browsers fire that event a few frames
// after the box has gone.
function watchBoxClosings() {
  let closing = Promise.resolve();
  new MutationObserver((records) => {
    for (const { target } of records) {
      if (target.id === 'MessageBox' && !target.open) {
        closing = new Promise((resolve) => target.addEventListener('close', resolve, { once: true }));
      }
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['open'] });
  window.__boxClosing = () => closing;
}

// The window after the browser has handled what was sent to it: two frames later (a tab in
// the background draws no frames), counted from the close event of a box just closed (so that
// the page has given the focus back; openGame's pages).
export async function look(page) {
  await page.evaluate(async () => {
    await window.__boxClosing?.();
    return document.visibilityState === 'visible' &&
      new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  });
  return page.evaluate(readWindow);
}
