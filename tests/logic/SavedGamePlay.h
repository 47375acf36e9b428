// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game played as the window plays it, for the tests of saving and restoring: the window's
// own part of each press (the focus passed, the shop closed) beside the logic's, over a recording
// window that can be replaced, as a reload replaces the page.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "GameSave.h"
#include "RecordingWindow.h"
#include "ShopFront.h"
#include "uGameLogic.h"

namespace uGameLogic {

// Readable in a failure's message.
inline void PrintTo(const TKeptWindow& window, std::ostream* out) {
  *out << "{shop " << (window.shopOpen ? "open" : "closed") << ", focus " << window.focus << "}";
}

}  // namespace uGameLogic

namespace savedgame {

using namespace uGameLogic;

enum class Press { Main, Skip, OpenShop, Buy0, Buy1, Buy2, Buy3, Inventory, CloseShop };

// The game state, every global but the texts, for comparing two games.
inline auto StateOf() {
  const recCurrentState& s = CurrentState;
  return std::make_tuple(VictimChance, EnemyChance, Money, Score, Inventory, s.Kind, s.Difficulty,
                         s.TypeIndex, s.Name, s.Reward, s.Penalty, ShownStory.Text,
                         ShownStory.Index, ShownStory.Number, ShopButtonShown);
}

class FormPlayer {
 public:
  FormPlayer() : window(std::make_unique<RecordingWindow>()) {}

  // A new page: a window that shows the first captions, the focus on the main button.
  void NewWindow() {
    window.reset();
    window = std::make_unique<RecordingWindow>();
    focus = "BitBtn1";
  }

  // Whether the press can be made: its button is shown and nothing lies over it.
  bool CanPress(Press press) const {
    const bool shop = Shown(TControl::ShopPanel);
    switch (press) {
      case Press::Main:
        return !shop;
      case Press::Skip:
        return !shop && Shown(TControl::BitBtn2);
      case Press::OpenShop:
        return !shop && Shown(TControl::BitBtn8);
      default:
        return shop;
    }
  }

  void Make(Press press) {
    switch (press) {
      case Press::Main:
        PressMainButton();
        focus = Shown(TControl::BitBtn2) ? "BitBtn2" : "BitBtn1";
        break;
      case Press::Skip:
        SkipEncounter();
        if (!Shown(TControl::BitBtn2)) focus = "BitBtn1";
        break;
      case Press::OpenShop:
        focus = VisitShop() ? "BitBtn7" : "BitBtn8";
        break;
      case Press::Inventory:
        ShowInventory();
        focus = "BitBtn9";
        break;
      case Press::CloseShop:
        window->SetVisible(TControl::ShopPanel, false);
        focus = "BitBtn8";
        break;
      default: {
        const TShopOffer& offer =
            kShopOffers[static_cast<std::size_t>(press) - static_cast<std::size_t>(Press::Buy0)];
        BuyOffer(offer);
        focus = std::string(offer.button);
      }
    }
  }

  // What the window keeps beside the game, as a front end hands it to SaveGame.
  TKeptWindow Kept() const { return {Shown(TControl::ShopPanel), focus}; }

  // Everything the window shows: each control's text and whether it is shown.
  std::vector<std::string> Look() const {
    std::vector<std::string> look;
    for (const TControl control :
         {TControl::lblMessage, TControl::lblScore, TControl::lblCredits, TControl::lblCredits2,
          TControl::lblArrows, TControl::lblOil, TControl::BitBtn1, TControl::BitBtn2}) {
      look.push_back(std::string(ControlName(control)) + " \"" + Showing(control) + "\"");
    }
    for (const TControl control : {TControl::BitBtn2, TControl::BitBtn8, TControl::ShopPanel}) {
      look.push_back(std::string(ControlName(control)) + (Shown(control) ? " shown" : " hidden"));
    }
    look.push_back("focus " + focus);
    return look;
  }

  // A control's text as the window shows it: the last one written, else its first caption.
  std::string Showing(TControl control) const {
    const auto written = window->texts.find(control);
    if (written != window->texts.end()) return written->second;
    switch (control) {
      case TControl::lblCredits:
      case TControl::lblCredits2:
        return "$0";
      case TControl::lblScore:
      case TControl::lblArrows:
      case TControl::lblOil:
        return "0";
      case TControl::BitBtn1:
        return std::string(kCaptionStart);
      default:
        return "";
    }
  }

  bool Shown(TControl control) const { return window->Visible(control, false); }

  std::unique_ptr<RecordingWindow> window;
  std::string focus = "BitBtn1";
};

}  // namespace savedgame
