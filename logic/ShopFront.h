// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the shop offers and does, for every front end: the four offers of the buy buttons,
// the $500 rule of the shop button, the inventory view and the words that announce a
// purchase. A front end shows these and calls them; it decides nothing of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "uGameLogic.h"

namespace uGameLogic {

struct TShopOffer {
  std::string_view button;  // the buy button of the shop panel ("BitBtn3")
  std::string_view hint;    // its tooltip; the description line is the hint without its full stop
  // What is bought, as the caption, the refusal texts and the announcement word it.
  std::string_view name;
  TInventorySlot slot;
  std::int32_t amount;  // units added; a cloak is always one
  std::int32_t price;
  bool cloak;  // bought with BuyCloak (at most one owned), else with BuySupply
};

// In the order of the buy buttons, left to right.
inline constexpr std::array<TShopOffer, 4> kShopOffers = {{
    {"BitBtn3",
     "Стрелы сильно повышают вероятность завалить сильных противников, и почти на 100% "
     "действенны против слабых.",
     "стрелы", invArrows, 5, 500, false},
    {"BitBtn4",
     "Если в драке приходится туго, вы можете воспользоваться флягой с маслом, чтобы враг "
     "поскользнулся и упал, ну а дальше дело техники.",
     "флягу с маслом", invOilFlasks, 1, 1500, false},
    {"BitBtn5", "Плащ снижает вероятность того, что вас заметят враги.", "плащ", invCloak, 1, 4000,
     true},
    {"BitBtn6", "Воровской плащ помогает вам слиться со стенами, вас будет очень сложно заметить.",
     "плащ вора", invMasterCloak, 1, 10000, true},
}};

// The offer's buy button caption, which names what is bought and its price ("Купить стрелы -
// $500").
std::string OfferCaption(const TShopOffer& offer);

// The offer's description line: its hint without the closing full stop.
std::string_view DescriptionLine(const TShopOffer& offer);

// Buys the offer, or refuses it with a warning box; true when it was bought.
bool BuyOffer(const TShopOffer& offer);

// Spoken after a purchase, which shows no box of its own: what was bought and the money left.
std::string PurchaseAnnouncement(const TShopOffer& offer);

// The least money that opens the shop.
inline constexpr std::int32_t kShopMinimumMoney = 500;

// The shop button: shows ShopPanel from kShopMinimumMoney on, else warns that the money is
// too little. True when the shop opened.
bool VisitShop();

// The inventory view's text: arrows, oil flasks and at most one cloak, the master cloak first.
std::string InventoryText();

// Shows InventoryText in an information box.
void ShowInventory();

}  // namespace uGameLogic
