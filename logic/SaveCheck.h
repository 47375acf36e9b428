// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game as read from its text, and the test that this build could have reached it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "GameSave.h"

namespace uGameLogic {

// Every field as written, not yet checked beyond being a 32-bit number or a line of text.
struct TSavedGame {
  std::int32_t victimChance = 0;
  std::int32_t enemyChance = 0;
  std::int32_t money = 0;
  std::int32_t score = 0;
  std::array<std::int32_t, 4> inventory{};
  std::int32_t kind = 0;  // a TEncounterKind once checked
  std::int32_t typeIndex = 0;
  std::int32_t difficulty = 0;
  std::int32_t reward = 0;
  std::int32_t penalty = 0;
  std::string name;  // the last victim's or enemy's; empty until someone is met
  TShownWindow shown;

  bool operator==(const TSavedGame&) const = default;
};

// Why the game could not have been reached by this build, or "" when it could: every value
// within what the game draws or keeps, and the window as the game leaves it in that state.
// Requires InitTexts.
std::string CheckSavedGame(const TSavedGame& game);

}  // namespace uGameLogic
