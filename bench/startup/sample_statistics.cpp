// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Sorts its own copy of the sample, then interpolates around the fractional rank q * (n - 1).
double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::sort(values.begin(), values.end());
  // Four values at q = 0.5 give position 1.5, halfway between indexes 1 and 2.
  const double position = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(position));
  // At q = 1, below is already the last index.
  const std::size_t above = std::min(below + 1, values.size() - 1);
  const double fraction = position - static_cast<double>(below);
  return values[below] + fraction * (values[above] - values[below]);
}
