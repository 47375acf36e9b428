// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What puppeteer reports as a page's 'console' and 'pageerror' events, gathered in WebKit by a
// script the browser runs at the start of each document of a page that listens for them
// (shell.py's addScript): the console's calls, the uncaught errors and rejected promises, and
// the messages the browser itself writes to its console for a file that failed to load and for
// a breach of the page's Content-Security-Policy. Each goes to shell.py, which prints it for the
// harness.

// Runs in the page, before its own scripts.
export function recordConsole() {
  const handler = window.webkit?.messageHandlers?.gloamrunHarness;
  if (!handler) return;
  const post = (record) => handler.postMessage(record);
  const said = (value) => {
    if (typeof value === 'string') return value;
    if (value instanceof Error) return String(value);
    try {
      return JSON.stringify(value) ?? String(value);
    } catch {
      return String(value);
    }
  };
  for (const [method, type] of [['log', 'log'], ['debug', 'debug'], ['info', 'info'], ['warn', 'warn'], ['error', 'error']]) {
    const original = console[method];
    console[method] = function record(...values) {
      post({ console: { type, text: values.map(said).join(' ') } });
      return original.apply(this, values);
    };
  }
  addEventListener('error', (event) => {
    if (event instanceof ErrorEvent) post({ pageerror: event.error?.message ?? event.message });
    else if (event.target !== window) {
      const file = event.target.currentSrc || event.target.src || event.target.href || event.target.localName;
      post({ console: { type: 'error', text: `Failed to load resource: ${file}` } });
    }
  }, true);
  addEventListener('unhandledrejection', (event) => post({ pageerror: event.reason?.message ?? String(event.reason) }));
  document.addEventListener('securitypolicyviolation', (event) => {
    post({ console: { type: 'error', text: `Refused by the Content-Security-Policy: ${event.effectiveDirective} ${event.blockedURI}` } });
  });
}
