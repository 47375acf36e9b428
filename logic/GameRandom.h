// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one process-wide pseudo-random generator of the game.
// Every game step reseeds it from the clock, so a seed source that tests replace pins
// every draw of the step that follows.
#pragma once

#include <cstdint>
#include <functional>

namespace uGameLogic {

using TSeedSource = std::function<std::uint32_t()>;

// Replaces the clock as the source of seeds; an empty function restores the clock.
void SetSeedSource(TSeedSource source);

// Ticks of a steady clock; only their changes matter, not their unit.
using TClock = std::function<std::uint64_t()>;

// Replaces the steady high-resolution clock that fresh seeds come from, e.g. by a stopped one
// that shows how a coarse clock behaves; an empty function restores it.
void SetClock(TClock clock);

// Seeds the generator afresh: from the seed source when one is set, else from the clock. Two
// reseeds from the clock never draw the same numbers, even when the clock has not moved
// between them (a browser's clock is that coarse): each takes a stream of its own.
void ReseedFromClock();

// Seeds the generator with a given 32-bit seed.
void SeedGenerator(std::uint32_t seed);

// A uniformly drawn integer from lo to hi, both included. Requires lo <= hi.
std::int32_t RandomBetween(std::int32_t lo, std::int32_t hi);

}  // namespace uGameLogic
