// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstddef>
#include <limits>

#include "TextFormat.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

constexpr std::string_view kNotEnoughMoney = "У вас недостаточно денег, чтобы купить %s.";
constexpr std::string_view kAlreadyOwned = "Вам не нужно покупать еще один %s.";

// The counter of a slot; every slot is an index of Inventory.
std::int32_t& Held(TInventorySlot slot) {
  return Inventory[static_cast<std::size_t>(slot)];
}

void Refuse(std::string_view format, std::string_view name) {
  WindowOps().ShowMessage(TMessageIcon::Warning, FormatText(format, {name}));
}

}  // namespace

bool BuySupply(std::string_view name, TInventorySlot slot, std::int32_t amount,
               std::int32_t price) {
  if (price > Money) {
    Refuse(kNotEnoughMoney, name);
    return false;
  }
  ChangeMoney(-price);
  // A purchase past the limit is still made and paid for: the units that do not fit are lost,
  // as a win's money past its limit is, and no counter wraps round to a negative count.
  constexpr std::int64_t kMostHeld = std::numeric_limits<std::int32_t>::max();
  Held(slot) = static_cast<std::int32_t>(std::min(std::int64_t{Held(slot)} + amount, kMostHeld));
  ShowInventoryCounts();
  return true;
}

bool BuyCloak(std::string_view name, TInventorySlot slot, std::int32_t price) {
  // Ownership is checked first: a second cloak is refused even when the money is short.
  if (Held(slot) > 0) {
    Refuse(kAlreadyOwned, name);
    return false;
  }
  if (price > Money) {
    Refuse(kNotEnoughMoney, name);
    return false;
  }
  ChangeMoney(-price);
  Held(slot) = 1;
  ShowInventoryCounts();
  return true;
}

}  // namespace uGameLogic
