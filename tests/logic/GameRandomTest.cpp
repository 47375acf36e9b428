// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reseeding the one generator: from the clock, however coarse, never the same numbers twice;
// from a seed source that a test sets, the same numbers every time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

#include "GameRandom.h"

namespace {

using namespace uGameLogic;

// The raw 32-bit draws that follow a reseed.
std::vector<std::int32_t> DrawsAfterReseed() {
  ReseedFromClock();
  std::vector<std::int32_t> draws;
  for (int i = 0; i < 8; ++i) {
    draws.push_back(RandomBetween(std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()));
  }
  return draws;
}

class GameRandomTest : public testing::Test {
 protected:
  void TearDown() override {
    SetClock({});
    SetSeedSource({});
  }
};

// Clock readings at two reseeds that follow each other, as a platform's clock may give them.
struct ClockCase {
  const char* name;
  std::uint64_t first;
  std::uint64_t second;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.name;
}

class ReseedFromClockTest : public GameRandomTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(ReseedFromClockTest, TwoReseedsNeverDrawTheSameNumbers) {
  const ClockCase& c = GetParam();
  std::vector<std::uint64_t> readings = {c.first, c.second};
  SetClock([&readings, next = std::size_t{0}]() mutable { return readings.at(next++ % 2); });
  const std::vector<std::int32_t> first = DrawsAfterReseed();
  const std::vector<std::int32_t> second = DrawsAfterReseed();
  EXPECT_NE(first, second);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ReseedFromClockTest,
    testing::Values(
        // A browser's clock (performance.now(), coarsened) within one press.
        ClockCase{"a_clock_that_has_not_moved", 1'700'000'000, 1'700'000'000},
        ClockCase{"a_clock_stopped_at_zero", 0, 0},
        // Readings 2^32 ticks apart (4.3 s of a nanosecond clock) that share their low bits.
        ClockCase{"readings_that_differ_above_32_bits", 0x1'0000'0005, 0x2'0000'0005},
        ClockCase{"a_clock_that_moved_one_tick", 41, 42}),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

// Pinned encounters stay possible: a seed source gives the same draws whatever the clock does.
TEST_F(GameRandomTest, ASeedSourcePinsTheDrawsWhateverTheClock) {
  std::uint64_t ticks = 0;
  SetClock([&ticks] { return ticks++; });
  SetSeedSource([] { return 20240611u; });
  const std::vector<std::int32_t> first = DrawsAfterReseed();
  EXPECT_EQ(DrawsAfterReseed(), first);
  SeedGenerator(20240611u);
  const std::int32_t direct = RandomBetween(std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(direct, first.front());
}

}  // namespace
