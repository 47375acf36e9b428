// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window can be pressed from its first frame. Until the game has loaded, the only thing
// shown to press is the main button ("Начать игру"): the first press made then waits for the
// game and starts it once it has come; any further presses made before it came are dropped,
// as they were aimed at the same button, never at the encounters that starting the game
// brings. A press while a message box is open does nothing, as nothing acts behind a box.

export class PressQueue {
  constructor(messageBox) {
    this.messageBox = messageBox;
    this.form = null;
    this.waiting = null; // the first press made before the game came
    this.press = this.press.bind(this);
  }

  press(name) {
    if (this.messageBox.isOpen) return;
    if (this.form !== null) this.form.press(name);
    else this.waiting ??= name;
  }

  // form: { press(name) }, the window's handlers over the loaded game.
  ready(form) {
    this.form = form;
    const waiting = this.waiting;
    this.waiting = null;
    if (waiting !== null) this.press(waiting);
  }
}
