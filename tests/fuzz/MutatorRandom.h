// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept-game mutator's draws: an index, an item, and a text as the game writes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace fuzzkept {

using TRandom = std::minstd_rand;

// A draw from 0 to n - 1; n > 0.
inline std::size_t Below(TRandom& random, std::size_t n) {
  return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

template <typename T>
inline const T& AnyOf(TRandom& random, const std::vector<T>& items) {
  return items[Below(random, items.size())];
}

// A text as the game writes it (a sighting, an outcome, a caption, controls' names), with a
// name of the game and numbers drawn from numbers. Requires InitTexts.
std::string AGameText(TRandom& random, const std::vector<std::int64_t>& numbers);

}  // namespace fuzzkept
