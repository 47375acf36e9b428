// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the player's clicks, taps and keys into presses of the window's buttons, as on the
// desktop: a click or a tap presses the button under it; Enter presses the focused button,
// or the window's default button when no button has the focus; Space presses the focused
// button (the browser's own handling). A key held down presses once: its repeats are dropped.
// While a message box is open, Enter closes it and nothing else is pressed.

export class PlayerInput {
  // frame: the window's element. press(name): a press of the button named so.
  // messageBox: { isOpen, close() }. defaultButton(): the button Enter presses with no
  // button focused. focusedButton(): the window's focused button, or null.
  constructor(doc, frame, { press, messageBox, defaultButton, focusedButton }) {
    frame.addEventListener('click', (event) => {
      const button = event.target.closest('button');
      if (button !== null && frame.contains(button) && !messageBox.isOpen) press(button.id);
    });
    doc.addEventListener(
      'keydown',
      (event) => {
        const pressKey = event.key === 'Enter' || event.key === ' ';
        if (pressKey && event.repeat) {
          event.preventDefault();
          return;
        }
        if (event.key !== 'Enter' || event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
        event.preventDefault();
        if (messageBox.isOpen) {
          messageBox.close();
          return;
        }
        const target = focusedButton() ?? defaultButton();
        if (target !== null && target.closest('[hidden]') === null) target.click();
      },
      { capture: true },
    );
  }
}
