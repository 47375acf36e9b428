// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges a victim or an enemy is drawn from: the encounter engine rolls within them, and a
// restored game must lie within them.
#pragma once

#include <cstdint>

namespace uGameLogic {

struct TDrawRange {
  std::int32_t lo;
  std::int32_t hi;  // included

  constexpr bool Holds(std::int64_t value) const { return value >= lo && value <= hi; }
};

struct TEncounterRolls {
  std::int32_t lastTypeIndex;  // TypeIndex is drawn from 0 to this
  std::int32_t typeStep;       // Difficulty = level + 5 + typeStep x TypeIndex
  TDrawRange rewardFactor;     // Reward = a base from kRewardBase + factor x Difficulty
  TDrawRange penaltyBase;      // Penalty = base + factor x Difficulty; {0, 0}: no penalty
  TDrawRange penaltyFactor;
};

inline constexpr TDrawRange kLevel{1, 75};
inline constexpr std::int32_t kDifficultyOffset = 5;
inline constexpr TDrawRange kRewardBase{10, 25};

inline constexpr TEncounterRolls kEnemyRolls{6, 4, {2, 5}, {25, 75}, {2, 5}};
inline constexpr TEncounterRolls kVictimRolls{9, 2, {1, 3}, {0, 0}, {0, 0}};

// The Difficulty of an encounter of this kind and TypeIndex met at a level.
constexpr std::int32_t DifficultyAt(const TEncounterRolls& rolls, std::int32_t level,
                                    std::int32_t typeIndex) {
  return level + kDifficultyOffset + rolls.typeStep * typeIndex;
}

}  // namespace uGameLogic
