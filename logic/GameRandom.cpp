// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameRandom.h"

#include <chrono>
#include <pcg_random.hpp>

namespace uGameLogic {
namespace {

// pcg32 rather than std::mt19937: the game reseeds up to twice a step, and seeding a
// Mersenne twister costs microseconds; std::minstd_rand would be cheap but its first draws
// after nearby seeds are nearly equal. pcg32 seeds in a few instructions and scrambles its
// output, and it has 2^63 streams: generators on two streams never draw the same sequence.
pcg32 generator;
TSeedSource seedSource;
TClock replacedClock;                // empty: the steady clock
std::uint64_t reseedsFromClock = 0;  // the stream of the next reseed from the clock

std::uint64_t SteadyTicks() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<std::uint64_t>(ticks);
}

}  // namespace

void SetSeedSource(TSeedSource source) {
  seedSource = std::move(source);
}

void SetClock(TClock replacement) {
  replacedClock = std::move(replacement);
}

void ReseedFromClock() {
  if (seedSource) {
    SeedGenerator(seedSource());
    return;
  }
  generator.seed(replacedClock ? replacedClock() : SteadyTicks(), reseedsFromClock++);
}

void SeedGenerator(std::uint32_t seed) {
  generator.seed(seed);
}

std::int32_t RandomBetween(std::int32_t lo, std::int32_t hi) {
  const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{hi} - lo) + 1;
  const std::uint32_t offset =
      span > UINT32_MAX ? generator() : generator(static_cast<std::uint32_t>(span));
  return static_cast<std::int32_t>(std::int64_t{lo} + offset);
}

}  // namespace uGameLogic
