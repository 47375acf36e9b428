// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the player's clicks, taps and keys into presses of the window's buttons, as on the
// desktop: a click or a tap presses the button under it; Enter presses the focused button,
// or the window's default button when no button has the focus; Space presses the focused
// button when it is let go on it. A key held down presses once: its repeats are dropped,
// also those a browser or a driver sends without marking them as repeats (a key that goes
// down again before it came up), wherever they land: on a message box's OK, raised by the
// key's own press, they do not close it; nor does the key coming up there, unless it went
// down there.
// While a message box is open, Enter closes it and nothing else is pressed. A click beside
// the buttons (on a picture or a label) leaves the focus where it is, as on the desktop,
// where only buttons take the focus, so Enter still presses the same button. The keys are
// handled here rather than left to the browser, whose handling differs between browsers
// (and, for a held Enter, presses again on every repeat). What the player did before this
// module started (early-input.js kept it) is replayed first, in order.

export class PlayerInput {
  // frame: the window's element. press(name): a press of the button named so.
  // messageBox: { isOpen, close() }. defaultButton(): the button Enter presses with no
  // button focused. focusedButton(): the window's focused button, or null.
  constructor(doc, frame, { press, messageBox, defaultButton, focusedButton }) {
    this.doc = doc;
    this.messageBox = messageBox;
    this.defaultButton = defaultButton;
    this.focusedButton = focusedButton;
    this.spaceDownOn = null; // the button that Space went down on
    this.keysDown = new Set(); // the keys seen going down and not yet coming up
    // A key let go while the page had no focus never comes up here.
    doc.defaultView?.addEventListener('blur', () => this.keysDown.clear());
    frame.addEventListener('mousedown', (event) => {
      if (event.target.closest('button') === null) event.preventDefault();
    });
    // A hidden button is pressed only by a screen reader's action on a part just leaving the
    // page (see leave-on-next-input.js): it does nothing, as on the desktop.
    const click = (button) => {
      if (button !== null && frame.contains(button) && button.closest('[hidden]') === null && !messageBox.isOpen) {
        press(button.id);
      }
    };
    frame.addEventListener('click', (event) => click(event.target.closest('button')));
    doc.addEventListener('keydown', (event) => this.keyDown(event), { capture: true });
    doc.addEventListener('keyup', (event) => this.keyUp(event), { capture: true });

    // early-input.js, in the page's head, has kept what came before.
    const kept = doc.defaultView?.gloamrunKeptInput?.() ?? [];
    for (const event of kept) {
      const replayed = { ...event, preventDefault() {} };
      if (event.type === 'click') click(doc.getElementById(event.id));
      else if (event.type === 'keydown') this.keyDown(replayed);
      else this.keyUp(replayed);
    }
  }

  keyDown(event) {
    if (event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.key !== 'Enter' && event.key !== ' ') return;
    const repeat = event.repeat || this.keysDown.has(event.key);
    this.keysDown.add(event.key);
    if (event.key === 'Enter') {
      event.preventDefault();
      if (!repeat) this.enter();
    } else {
      const focused = this.doc.activeElement;
      if (!(focused instanceof HTMLButtonElement)) return;
      event.preventDefault();
      if (!repeat) this.spaceDownOn = focused;
    }
  }

  keyUp(event) {
    this.keysDown.delete(event.key);
    if (event.key !== ' ' || this.spaceDownOn === null) return;
    const button = this.spaceDownOn;
    this.spaceDownOn = null;
    event.preventDefault();
    if (button === this.doc.activeElement) button.click();
  }

  enter() {
    if (this.messageBox.isOpen) {
      this.messageBox.close();
      return;
    }
    const target = this.focusedButton() ?? this.defaultButton();
    if (target !== null && target.closest('[hidden]') === null) target.click();
  }
}
