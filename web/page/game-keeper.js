// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the game for its browser tab, so that a reload, a tab the browser discarded and
// brought back, or a way back through the history finds the game as it was: the figures, the
// story, the buttons and their captions, the encounter waiting, the shop open or closed, the
// shop's description line and the focus. A box that was open is not brought back. The game is
// kept after every press and whenever the focus or the description line changes, so that what
// is kept is always what is shown, whenever the browser ends the page. The game saves its own
// numbers, which say all the main area shows; the page keeps beside them only whether the
// shop is open, the focus and the description line.
//
// Kept in sessionStorage, which is the tab's own: a new tab or window starts a new game, and
// nothing leaves the browser. The key is the page's address, so several games on one site never
// read each other's. The game itself (the logic) writes and checks the text; a kept game it
// refuses, or one this page cannot read, gives one console line and a new game. Where the
// browser refuses the storage (a frame whose site blocks it, a private window, a full quota),
// the game plays on without keeping anything.

const KEPT_KEYS = ['game', 'description'];

export class GameKeeper {
  // game: the loaded game; shop: the ShopPanel.
  constructor(win, { game, shop }) {
    this.doc = win.document;
    this.game = game;
    this.shop = shop;
    this.key = `gloamrun ${win.location.pathname}${win.location.search}`;
    this.storage = openStorage(win);
    this.frame = this.doc.getElementById('frmGame');
    this.descriptionLine = this.doc.getElementById('Label6');
    this.keeping = false;
    // The button of the window with the focus, or that had it before a box took it.
    this.focus = this.windowButton(this.doc.activeElement)?.id ?? 'BitBtn1';
    this.doc.addEventListener('focusin', (event) => {
      const button = this.windowButton(event.target);
      if (button === null) return;
      this.focus = button.id;
      this.keep();
    });
    // The description line follows the pointer over the shop.
    new win.MutationObserver(() => this.keep()).observe(this.descriptionLine, {
      childList: true,
      characterData: true,
      subtree: true,
    });
  }

  // Takes back the game kept for this tab, if there is one, over the new game just started;
  // from then on keeps the game.
  restore() {
    const kept = this.read();
    if (kept !== null) {
      const refusal = this.takeBack(kept);
      if (refusal !== '') {
        console.warn(`Gloamrun: the game kept for this tab is not taken back (${refusal}); a new game starts.`);
        this.forget();
      }
    }
    this.keeping = true;
  }

  // form: { press(name) }. The same, keeping the game after each press.
  keepingAfter(form) {
    return {
      press: (name) => {
        form.press(name);
        this.keep();
      },
    };
  }

  keep() {
    if (!this.keeping || this.storage === null) return;
    const beside = { shopOpen: this.shop.isOpen, focus: this.focus };
    const kept = { game: this.game.saveGame(beside), description: this.descriptionLine.textContent };
    try {
      this.storage.setItem(this.key, JSON.stringify(kept));
    } catch (error) {
      // A kept game that can no longer follow the game would bring back an older one.
      this.forget();
      this.storage = null;
      notKept(error.name);
    }
  }

  // The reason the kept text is not taken back, or '' once it is.
  takeBack(text) {
    let kept;
    try {
      kept = JSON.parse(text);
    } catch {
      return 'not JSON';
    }
    const keys = kept !== null && typeof kept === 'object' ? Object.keys(kept).sort() : [];
    if (keys.join() !== [...KEPT_KEYS].sort().join() || KEPT_KEYS.some((key) => typeof kept[key] !== 'string')) {
      return 'not a kept game';
    }
    if (kept.description !== '' && !this.descriptions().includes(kept.description)) {
      return 'a description line that is no button\'s';
    }
    const outcome = this.game.restoreGame(kept.game);
    if (!outcome.restored) return outcome.refusal;
    this.descriptionLine.textContent = kept.description;
    // The shop is only ever opened from its button, and gives the focus back to it.
    if (this.shop.isOpen) this.shop.returnFocusTo(this.doc.getElementById('BitBtn8'));
    this.doc.getElementById(outcome.focus).focus();
    return '';
  }

  descriptions() {
    return [...this.frame.querySelectorAll('button[data-description]')].map((button) => button.dataset.description);
  }

  windowButton(element) {
    return element instanceof this.doc.defaultView.HTMLButtonElement && this.frame.contains(element) ? element : null;
  }

  read() {
    if (this.storage === null) return null;
    try {
      return this.storage.getItem(this.key);
    } catch {
      return null;
    }
  }

  forget() {
    try {
      this.storage?.removeItem(this.key);
    } catch {
      // Storage that refuses the removal keeps nothing newer either.
    }
  }
}

// The tab's storage, or null where the browser refuses it: reading sessionStorage throws a
// SecurityError in a frame whose site may not store anything, and it is null where storage is
// turned off.
function openStorage(win) {
  let refusal = 'no storage';
  try {
    const storage = win.sessionStorage;
    if (storage) return storage;
  } catch (error) {
    refusal = error.name;
  }
  notKept(refusal);
  return null;
}

// Said once, as information: the game goes on, only it is not kept.
function notKept(why) {
  console.info(`Gloamrun: the game is not kept for this tab (${why}).`);
}
