// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Order statistics of a small sample of measurements.
#pragma once

#include <vector>

// The q-quantile (0 <= q <= 1) of `values`, interpolated linearly between the nearest two;
// 0.5 is the median. NaN for an empty sample.
double Quantile(std::vector<double> values, double q);

inline double Median(const std::vector<double>& values) {
  return Quantile(values, 0.5);
}
