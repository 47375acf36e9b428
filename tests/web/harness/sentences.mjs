// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a page that cannot play says instead: the sentences drawn on it outside the game's
// window, and whether the window itself is drawn.

export function shownSentences(page) {
  return page.evaluate(() => {
    const frame = document.getElementById('frmGame');
    const drawn = (e) => {
      const r = e.getBoundingClientRect();
      return r.width > 1 && r.height > 1 && getComputedStyle(e).visibility !== 'hidden';
    };
    const sentences = [...document.body.querySelectorAll('p, div, section, li')]
      .filter((e) => !frame?.contains(e) && !e.closest('dialog') && drawn(e))
      .filter((e) => [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.data.trim()))
      .map((e) => e.innerText.replace(/\s+/g, ' ').trim());
    return { sentences, windowShown: frame !== null && drawn(frame) };
  });
}

// A plain sentence: words, ending with a full stop.
export const isSentence = (text) => /^\S+(\s+\S+){4,}[.!]$/.test(text);
