// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three window operations that the game logic uses, on the page: set the text of a named
// control, show or hide one, and show a message box. Controls are the elements whose id is
// the control's name. A figure's number is its element's .value (beside the caption that only
// screen readers see); a new story text is also spoken once.

export class DomView {
  constructor(doc, { announcer, messageBox, shop }) {
    this.doc = doc;
    this.announcer = announcer;
    this.messageBox = messageBox;
    this.shop = shop;
  }

  setText(control, text) {
    const element = this.doc.getElementById(control);
    if (element === null) return;
    (element.querySelector('.value') ?? element).textContent = text;
    if (control === 'lblMessage') this.announcer.announce(text);
  }

  setVisible(control, visible) {
    if (control === 'ShopPanel') {
      if (visible) this.shop.open();
      else this.shop.close();
      return;
    }
    const element = this.doc.getElementById(control);
    if (element !== null) element.hidden = !visible;
  }

  // icon: "warning" or "information". The last story text, already spoken, is taken out of
  // the announcer so that it is not spoken again when the box closes.
  showMessage(icon, text) {
    this.announcer.silence();
    this.messageBox.show(icon, text);
  }
}
