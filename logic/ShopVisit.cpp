// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShopFront.h"
#include "TextFormat.h"

namespace uGameLogic {
namespace {

// The sum is filled in from kShopMinimumMoney, so the warning follows the limit that VisitShop
// tests.
constexpr std::string_view kTooPoorForShopFormat =
    "Вы решили не смешить людей и не ходить в магазин с такой маленькой суммой денег\r\n"
    "(требуется как минимум $%d для посещения Магазина).";
constexpr std::string_view kInventoryFormat =
    "Содержимое вашего инвентаря:\r\n\r\nСтрелы: %d\r\nФляги с маслом: %d\r\n";
constexpr std::string_view kMasterCloakLine = "Плащ вора\r\n";
constexpr std::string_view kCloakLine = "Плащ\r\n";

}  // namespace

bool VisitShop() {
  // Exactly $500 opens the shop and $499 does not. The visit itself costs nothing.
  if (Money < kShopMinimumMoney) {
    WindowOps().ShowMessage(TMessageIcon::Warning,
                            FormatText(kTooPoorForShopFormat, {kShopMinimumMoney}));
    return false;
  }
  WindowOps().SetVisible(TControl::ShopPanel, true);
  return true;
}

std::string InventoryText() {
  std::string text = FormatText(kInventoryFormat, {Inventory[invArrows], Inventory[invOilFlasks]});
  // Both cloaks can be held at once, since BuyCloak looks only at the slot being bought. The plain
  // one then goes unlisted, though it still counts in Inventory.
  if (Inventory[invMasterCloak] > 0) {
    text += kMasterCloakLine;
  } else if (Inventory[invCloak] > 0) {
    text += kCloakLine;
  }
  return text;
}

void ShowInventory() {
  WindowOps().ShowMessage(TMessageIcon::Information, InventoryText());
}

}  // namespace uGameLogic
