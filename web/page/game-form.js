// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handlers: what a press of each button does, as on the desktop. The game
// (the logic as WebAssembly) writes the window through the view; the handlers add what the
// window itself does: passing the focus, closing the shop and speaking a purchase, which
// shows nothing but new figures.

export class GameForm {
  constructor(doc, { game, view, announcer }) {
    this.doc = doc;
    this.game = game;
    this.view = view;
    this.announcer = announcer;
    // The buy buttons are the game's offers, in their order.
    this.offerOfButton = new Map(game.offers().map((offer, index) => [offer.button, index]));
  }

  // Runs the handler of the button named so; a name without one does nothing.
  press(name) {
    if (this.offerOfButton.has(name)) {
      this.buy(this.offerOfButton.get(name));
    } else if (Object.hasOwn(GameForm.prototype, `${name}Click`)) {
      this[`${name}Click`]();
    }
  }

  // The main button: shows the shop button, rolls or settles; the focus goes to the skip button
  // if someone waits.
  BitBtn1Click() {
    this.game.pressMainButton();
    this.passFocus(this.isShown('BitBtn2') ? 'BitBtn2' : 'BitBtn1');
  }

  // The skip button: passes by; the focus goes back to the main button once it is hidden.
  BitBtn2Click() {
    this.game.skipEncounter();
    if (!this.isShown('BitBtn2')) this.passFocus('BitBtn1');
  }

  // The shop button: the shop opens, or a box says the money is too little.
  BitBtn8Click() {
    this.game.visitShop();
  }

  // "Готово": leaves the shop.
  BitBtn7Click() {
    this.view.setVisible('ShopPanel', false);
  }

  // "Инвентарь": a box lists what is carried.
  BitBtn9Click() {
    this.game.showInventory();
  }

  // A refusal shows its own box; a purchase is spoken with what was bought and the money left.
  buy(index) {
    const announcement = this.game.buyOffer(index);
    if (announcement) this.announcer.announce(announcement);
  }

  isShown(name) {
    return !this.doc.getElementById(name).hidden;
  }

  passFocus(name) {
    this.doc.getElementById(name).focus();
  }
}
