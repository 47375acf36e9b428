// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's operations for the web page, and the page's window operations for the game.
// The page hands start() a view object with setText(control, text), setVisible(control,
// visible) and showMessage(icon, text), icon "warning" or "information"; the game writes to
// the page only through it. Texts cross as JavaScript strings (UTF-8 on this side).
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>
#include <utility>

#include "GameSave.h"
#include "ShopFront.h"
#include "WindowOps.h"
#include "uGameLogic.h"

namespace {

using emscripten::val;
using uGameLogic::TControl;
using uGameLogic::TMessageIcon;

class TPageWindow final : public uGameLogic::TWindowOps {
 public:
  explicit TPageWindow(val view) : view(std::move(view)) {}

  void SetText(TControl control, std::string_view text) override {
    view.call<void>("setText", Name(control), std::string(text));
  }
  void SetVisible(TControl control, bool visible) override {
    view.call<void>("setVisible", Name(control), visible);
  }
  // The page's box is modal too, but the call returns at once: nothing in the game acts
  // after a box, and the page lets nothing act behind it while it is open.
  void ShowMessage(TMessageIcon icon, std::string_view text) override {
    view.call<void>("showMessage",
                    std::string(icon == TMessageIcon::Warning ? "warning" : "information"),
                    std::string(text));
  }

 private:
  static std::string Name(TControl control) {
    return std::string(uGameLogic::ControlName(control));
  }

  val view;
};

std::unique_ptr<TPageWindow> page;

// Fills the texts and starts a new game writing to view; writes no control, as the page's
// first captions already show a new game.
void Start(val view) {
  page = std::make_unique<TPageWindow>(std::move(view));
  uGameLogic::SetWindowOps(page.get());
  uGameLogic::InitTexts();
  uGameLogic::NewGame();
}

// Buys the offer of the index-th buy button (0 to 3). Returns what a screen reader should
// announce after a purchase, or "" when it was refused (its warning box is shown) or the
// index names no offer.
std::string BuyOffer(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= uGameLogic::kShopOffers.size()) return {};
  const uGameLogic::TShopOffer& offer = uGameLogic::kShopOffers[static_cast<std::size_t>(index)];
  return uGameLogic::BuyOffer(offer) ? uGameLogic::PurchaseAnnouncement(offer) : std::string();
}

// The buy buttons' faces: [{button, caption, hint, description}], left to right.
val Offers() {
  val list = val::array();
  for (const uGameLogic::TShopOffer& offer : uGameLogic::kShopOffers) {
    val face = val::object();
    face.set("button", std::string(offer.button));
    face.set("caption", uGameLogic::OfferCaption(offer));
    face.set("hint", std::string(offer.hint));
    face.set("description", std::string(uGameLogic::DescriptionLine(offer)));
    list.call<void>("push", face);
  }
  return list;
}

// The game as text for the page to keep, with what the page keeps beside it: kept is
// {shopOpen, focus}, the shop panel open or not and the focused button's name.
std::string SaveGame(val kept) {
  return uGameLogic::SaveGame({kept["shopOpen"].as<bool>(), kept["focus"].as<std::string>()});
}

// Takes back a game that saveGame gave, writing it to the view; refuses any other text with
// nothing changed. Returns {restored, refusal (why not), shopOpen, focus (the button to
// focus)}.
val RestoreGame(const std::string& saved) {
  const uGameLogic::TRestoreOutcome outcome = uGameLogic::RestoreGame(saved);
  val result = val::object();
  result.set("restored", outcome.restored);
  result.set("refusal", outcome.refusal);
  result.set("shopOpen", outcome.window.shopOpen);
  result.set("focus", outcome.window.focus);
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(gloamrun) {
  emscripten::function("start", &Start);
  emscripten::function("pressMainButton", &uGameLogic::PressMainButton);
  emscripten::function("skipEncounter", &uGameLogic::SkipEncounter);
  emscripten::function("visitShop", &uGameLogic::VisitShop);
  emscripten::function("buyOffer", &BuyOffer);
  emscripten::function("showInventory", &uGameLogic::ShowInventory);
  emscripten::function("offers", &Offers);
  emscripten::function("saveGame", &SaveGame);
  emscripten::function("restoreGame", &RestoreGame);
}
