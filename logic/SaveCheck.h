// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game as read from its text, and the test that this build could have reached it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "GameSave.h"

namespace uGameLogic {

// Every number as written, not yet checked beyond being a 32-bit number.
struct TSavedGame {
  std::array<std::int32_t, 2> chances{};  // VictimChance, EnemyChance
  std::int32_t money = 0;
  std::int32_t score = 0;
  std::array<std::int32_t, 4> inventory{};
  // Kind, TypeIndex, Difficulty, Reward, Penalty.
  std::array<std::int32_t, 5> encounter{};
  // The kind and TypeIndex of the one met last, who gave CurrentState.Name; 0 0: nobody yet.
  std::array<std::int32_t, 2> met{};
  std::array<std::int32_t, 3> story{};  // ShownStory: Text, Index, Number
  std::array<std::int32_t, 2> shop{};   // ShopButtonShown, the panel open: 0 or 1 each
  std::string focus;
};

// Why no play of this build leaves the game so, or "" when one could.
std::string CheckSavedGame(const TSavedGame& game);

}  // namespace uGameLogic
