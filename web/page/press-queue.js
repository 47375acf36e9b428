// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window can be pressed from its first frame: presses that come before the game has
// loaded wait for it and then run in order. A press while a message box is open does nothing,
// as nothing acts behind a box; that holds for waiting presses too.

export class PressQueue {
  constructor(messageBox) {
    this.messageBox = messageBox;
    this.form = null;
    this.waiting = [];
    this.press = this.press.bind(this);
  }

  press(name) {
    if (this.messageBox.isOpen) return;
    if (this.form === null) this.waiting.push(name);
    else this.form.press(name);
  }

  // form: { press(name) }, the window's handlers over the loaded game.
  ready(form) {
    this.form = form;
    for (const name of this.waiting.splice(0)) this.press(name);
  }
}
