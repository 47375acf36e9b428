// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the draws that meet someone, which fixes every game played from a seed: the
// street's percent draws, then TypeIndex, level, the reward's base and factor, an enemy's
// penalty base and factor (a victim draws none), and last the sighting text's index.
#include <gtest/gtest.h>

#include <cstdint>

#include "LogicFixture.h"

namespace {

using namespace uGameLogic;

struct TDrawn {
  TEncounterKind kind = ekNone;
  recCurrentState state;
  recShownStory story;
};

// Replays the draws from the seed as the order above says.
TDrawn Replay(std::uint32_t seed) {
  SeedGenerator(seed);
  TDrawn drawn;
  const TEncounterRolls* rolls = nullptr;
  if (RandomBetween(0, 100) < EnemyChance) {
    drawn.kind = ekEnemy;
    rolls = &kEnemyRolls;
  } else if (RandomBetween(0, 100) < VictimChance) {
    drawn.kind = ekVictim;
    rolls = &kVictimRolls;
  } else {
    drawn.state.TypeIndex = RandomBetween(0, 2);
    drawn.story = {stEmptyStreet, drawn.state.TypeIndex, 0};
    return drawn;
  }
  recCurrentState& s = drawn.state;
  s.Kind = drawn.kind;
  s.TypeIndex = RandomBetween(0, rolls->typeIndex.hi);
  const std::int32_t level = RandomBetween(1, 75);
  s.Difficulty = level + 5 + rolls->typeStep * s.TypeIndex;
  const std::int32_t rewardBase = RandomBetween(10, 25);
  s.Reward =
      rewardBase + RandomBetween(rolls->rewardFactor.lo, rolls->rewardFactor.hi) * s.Difficulty;
  if (drawn.kind == ekEnemy) {
    const std::int32_t penaltyBase = RandomBetween(25, 75);
    s.Penalty = penaltyBase + RandomBetween(2, 5) * s.Difficulty;
  }
  drawn.story = {drawn.kind == ekEnemy ? stEnemySeen : stVictimSeen, RandomBetween(0, 2), level};
  return drawn;
}

using EncounterDrawsTest = LogicTest;

TEST_F(EncounterDrawsTest, EveryMeetingDrawsInTheOrderThatFixesTheGame) {
  int met[3] = {0, 0, 0};
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    const TDrawn drawn = Replay(seed);
    CurrentState.Kind = ekNone;
    PinSeed(seed);
    TakeAction();
    ASSERT_EQ(CurrentState.Kind, drawn.kind) << "seed " << seed;
    ASSERT_EQ(CurrentState.TypeIndex, drawn.state.TypeIndex) << "seed " << seed;
    ASSERT_EQ(ShownStory, drawn.story) << "seed " << seed;
    if (drawn.kind != ekNone) {
      ASSERT_EQ(CurrentState.Difficulty, drawn.state.Difficulty) << "seed " << seed;
      ASSERT_EQ(CurrentState.Reward, drawn.state.Reward) << "seed " << seed;
      ASSERT_EQ(CurrentState.Penalty, drawn.state.Penalty) << "seed " << seed;
    }
    ++met[static_cast<int>(drawn.kind)];
  }
  // Each kind of street was drawn, so each order above was replayed.
  EXPECT_GT(met[0], 0);
  EXPECT_GT(met[1], 0);
  EXPECT_GT(met[2], 0);
}

}  // namespace
