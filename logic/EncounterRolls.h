// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges the game draws from: a new game's odds, the street's victims and enemies, the
// rolls that settle them and the index of the text told. The game draws within them, and a
// restored game must lie within them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace uGameLogic {

struct TDrawRange {
  std::int32_t lo;
  std::int32_t hi;  // included

  constexpr bool Holds(std::int64_t value) const { return value >= lo && value <= hi; }
  constexpr std::size_t Count() const { return static_cast<std::size_t>(hi - lo + 1); }
};

// A new game's odds, percent thresholds of the street's rolls.
inline constexpr TDrawRange kVictimChance{50, 90};
inline constexpr TDrawRange kEnemyChance{30, 50};
// A percent draw of the street, and the roll that settles an encounter; an arrow's roll.
inline constexpr TDrawRange kPercent{0, 100};
inline constexpr TDrawRange kArrowRoll{50, 100};
// Which of the three texts of a kind is told (an empty street, a sighting, an outcome).
inline constexpr TDrawRange kTextIndex{0, 2};

// The points a robbery or a fight wins or, taken away, loses (ChangeScore scales them).
inline constexpr std::int32_t kRobPoints = 1;
inline constexpr std::int32_t kFightPoints = 2;

struct TEncounterRolls {
  TDrawRange typeIndex;     // TypeIndex, into the names of the kind
  std::int32_t typeStep;    // Difficulty = level + 5 + typeStep x TypeIndex
  TDrawRange rewardFactor;  // Reward = a base from kRewardBase + factor x Difficulty
  TDrawRange penaltyBase;   // Penalty = base + factor x Difficulty; {0, 0}: no penalty, no draw
  TDrawRange penaltyFactor;

  constexpr bool Penalised() const { return penaltyBase.hi > 0; }
};

inline constexpr TDrawRange kLevel{1, 75};
inline constexpr std::int32_t kDifficultyOffset = 5;
inline constexpr TDrawRange kRewardBase{10, 25};

inline constexpr TEncounterRolls kEnemyRolls{{0, 6}, 4, {2, 5}, {25, 75}, {2, 5}};
inline constexpr TEncounterRolls kVictimRolls{{0, 9}, 2, {1, 3}, {0, 0}, {0, 0}};

// The Difficulty of an encounter of this kind and TypeIndex met at a level.
constexpr std::int32_t DifficultyAt(const TEncounterRolls& rolls, std::int32_t level,
                                    std::int32_t typeIndex) {
  return level + kDifficultyOffset + rolls.typeStep * typeIndex;
}

}  // namespace uGameLogic
