// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page gives screen readers to speak on their own: each text a live region of the
// page (aria-live, or a role that is live) is filled with, in order, from the moment the
// recorder is put in. And the page's text as a screen reader reads it through.

// Runs in the page, before its own scripts: the document is watched from its first node.
export function recordLiveRegions() {
  const spoken = [];
  window.__spoken = spoken;
  const live = '[aria-live="polite"], [aria-live="assertive"], [role="status"], [role="log"], [role="alert"]';
  const observer = new MutationObserver((records) => {
    const element = (node) => (node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement);
    for (const region of new Set(records.map((r) => element(r.target)?.closest(live)))) {
      const text = region?.textContent.trim();
      const silent = !region || region.closest('[hidden], [aria-hidden="true"]') !== null || getComputedStyle(region).display === 'none';
      if (text && !silent) spoken.push(text);
    }
  });
  observer.observe(document, { childList: true, characterData: true, subtree: true });
}

// The texts spoken since the last call.
export const takeSpoken = (page) => page.evaluate(() => window.__spoken.splice(0));

// Runs in the page: its text in reading order, without what is hidden from everyone or from
// screen readers (aria-hidden), with alternative texts of pictures.
export function readingText() {
  const parts = [];
  const walk = (node) => {
    if (node.nodeType === Node.TEXT_NODE) return parts.push(node.data);
    if (node.nodeType !== Node.ELEMENT_NODE) return undefined;
    if (node.hidden || node.getAttribute('aria-hidden') === 'true') return undefined;
    if (['SCRIPT', 'STYLE', 'NOSCRIPT'].includes(node.tagName) || getComputedStyle(node).display === 'none') return undefined;
    if (node.tagName === 'IMG') return parts.push(` ${node.alt} `);
    for (const child of node.childNodes) walk(child);
    return undefined;
  };
  walk(document.body);
  return parts.join('').replace(/\s+/g, ' ').trim();
}
