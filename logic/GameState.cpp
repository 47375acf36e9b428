// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <limits>

#include "TextFormat.h"
#include "uGameLogic.h"

namespace uGameLogic {

// Holds the game's state in process-wide variables that the encounter and save code read and write
// directly. Money and Score change during play through functions that clamp the result, rewrite
// the labels and return the size of the change that really took place. NewGame resets the
// variables but writes no label.
recStringsArray Texts;
std::int32_t VictimChance = 0;
std::int32_t EnemyChance = 0;
std::int32_t Money = 0;
std::int32_t Score = 0;
std::array<std::int32_t, 4> Inventory{};
recCurrentState CurrentState;

namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// The size of a change without its sign; 64-bit arguments keep the subtraction from overflowing.
std::int32_t AbsoluteChange(std::int64_t before, std::int64_t after) {
  return static_cast<std::int32_t>(after > before ? after - before : before - after);
}

}  // namespace

void NewGame() {
  ReseedFromClock();
  // The order of the two draws matters: swapping them changes the odds a given seed yields.
  VictimChance = RandomBetween(kVictimChance.lo, kVictimChance.hi);
  EnemyChance = RandomBetween(kEnemyChance.lo, kEnemyChance.hi);
  Money = 0;
  Score = 0;
  Inventory.fill(0);
  CurrentState.Kind = ekNone;
  ShownStory = {};
  ShopButtonShown = false;
}

// With Money 30, a delta of -50 leaves 0 and returns 30, the loss SettleFight tells.
std::int32_t ChangeMoney(std::int32_t delta) {
  const std::int64_t before = Money;
  Money = static_cast<std::int32_t>(std::clamp<std::int64_t>(before + delta, 0, kInt32Max));
  const std::string shown = FormatText("$%d", {Money});
  WindowOps().SetText(TControl::lblCredits, shown);
  WindowOps().SetText(TControl::lblCredits2, shown);
  return AbsoluteChange(before, Money);
}

// At Score 12 the multiplier is 1 to 3, so -2 points cost 2, 4 or 6. A Score of zero or less draws
// nothing, as a negative one could put the upper bound below 1.
std::int32_t ChangeScore(std::int32_t points) {
  ReseedFromClock();
  // A long lucky game grows the score by about a fifth a win: past the 32-bit range it
  // stays at the limit instead of wrapping round to a negative score.
  const std::int32_t multiplier = Score <= 0 ? 1 : RandomBetween(1, Score / 5 + 1);
  const std::int64_t before = Score;
  const std::int64_t wanted = before + std::int64_t{points} * multiplier;
  Score = static_cast<std::int32_t>(std::clamp(wanted, kInt32Min, kInt32Max));
  WindowOps().SetText(TControl::lblScore, FormatText("%d", {Score}));
  return AbsoluteChange(before, Score);
}

// Call after changing either count; the labels do not follow Inventory by themselves.
void ShowInventoryCounts() {
  WindowOps().SetText(TControl::lblArrows, FormatText("%d", {Inventory[invArrows]}));
  WindowOps().SetText(TControl::lblOil, FormatText("%d", {Inventory[invOilFlasks]}));
}

}  // namespace uGameLogic
