// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fresh texts, a new game from a pinned seed and a recording window for every test; the clock
// is the seed source again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "RecordingWindow.h"
#include "uGameLogic.h"

class LogicTest : public testing::Test {
 protected:
  void SetUp() override {
    uGameLogic::InitTexts();
    PinSeed(20240611);
    uGameLogic::NewGame();
  }
  void TearDown() override { uGameLogic::SetSeedSource({}); }

  // Every reseed of the steps that follow uses this seed.
  static void PinSeed(std::uint32_t seed) {
    uGameLogic::SetSeedSource([seed] { return seed; });
  }

  RecordingWindow window;
};
