// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShopFront.h"
#include "TextFormat.h"

namespace uGameLogic {
namespace {

constexpr std::string_view kCaptionFormat = "Купить %s - $%d";
constexpr std::string_view kBoughtFormat = "Вы купили %s. Деньги: $%d.";

}  // namespace

std::string OfferCaption(const TShopOffer& offer) {
  return FormatText(kCaptionFormat, {offer.name, offer.price});
}

std::string_view DescriptionLine(const TShopOffer& offer) {
  std::string_view line = offer.hint;
  // Only one full stop goes. The result is a view into the hint's own characters, so it lasts no
  // longer than they do.
  if (line.ends_with('.')) line.remove_suffix(1);
  return line;
}

bool BuyOffer(const TShopOffer& offer) {
  // BuyCloak takes no amount: it sets the slot to 1 whatever the offer says.
  return offer.cloak ? BuyCloak(offer.name, offer.slot, offer.price)
                     : BuySupply(offer.name, offer.slot, offer.amount, offer.price);
}

std::string PurchaseAnnouncement(const TShopOffer& offer) {
  // Money is read now, so call this after BuyOffer: $700 less arrows at $500 is told as $200.
  return FormatText(kBoughtFormat, {offer.name, Money});
}

}  // namespace uGameLogic
