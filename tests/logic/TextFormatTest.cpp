// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TextFormat.h"

using uGameLogic::FormatText;

// Pins down how FormatText substitutes %s and %d, and what it leaves untouched.
TEST(FormatText, FillsPlaceholdersInOrder) {
  EXPECT_EQ(FormatText("Вы видите %s %d уровня.", {"Вора", 12}), "Вы видите Вора 12 уровня.");
  // Written as a subtraction because 2147483648 does not fit an int.
  EXPECT_EQ(FormatText("$%d", {-2147483647 - 1}), "$-2147483648");
}

TEST(FormatText, IgnoresSurplusArgumentsAndKeepsUnfilledPlaceholders) {
  EXPECT_EQ(FormatText("жертва с криками убежала.", {0}), "жертва с криками убежала.");
  EXPECT_EQ(FormatText("%s и %d", {"один"}), "один и %d");
}

TEST(FormatText, NeverTreatsArgumentsOrOtherPercentsAsFormats) {
  EXPECT_EQ(FormatText("%s", {"%d%s%n"}), "%d%s%n");
  // Only %% collapses; %x and the lone % stay, and 7 goes unused.
  EXPECT_EQ(FormatText("100%% %x %", {7}), "100% %x %");
}
