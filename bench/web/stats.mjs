// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The few statistics the benchmark prints: quantiles of a sample (linear between the two
// nearest ranks), and a median with its quartiles written as one short text.

export function quantile(values, q) {
  const sorted = values.filter((value) => Number.isFinite(value)).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  const position = (sorted.length - 1) * q;
  const below = Math.floor(position);
  const above = Math.min(below + 1, sorted.length - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (position - below);
}

export const median = (values) => quantile(values, 0.5);

// "median [p25-p75]", each with the given number of decimals.
export function spread(values, decimals = 0) {
  const text = (value) => (Number.isFinite(value) ? value.toFixed(decimals) : '-');
  const [low, middle, high] = [0.25, 0.5, 0.75].map((q) => quantile(values, q));
  return `${text(middle)} [${text(low)}-${text(high)}]`;
}
