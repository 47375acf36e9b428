// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game for the tests of saving and restoring, played from a counter of seeds (every reseed
// takes the next number), and the situations a saved game may be taken in.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "GameSave.h"
#include "SavedGamePlay.h"
#include "uGameLogic.h"

namespace savedgame {

enum class Situation {
  NotBegun,
  OnlyEmptyStreets,
  VictimWaits,
  EnemyWaits,
  Spotted,
  AfterWin,
  ShopOpen
};

class SavedGameTest : public testing::Test {
 protected:
  void SetUp() override {
    InitTexts();
    NewPage(1);
  }
  void TearDown() override { SetSeedSource({}); }

  // A page loaded anew: a new window, and a new game from seeds counted from first, with
  // nobody met yet, as in a process that has just started.
  void NewPage(std::uint32_t first) {
    next = first;
    SetSeedSource([this] { return next++; });
    CurrentState = {};
    NewGame();
    player.NewWindow();
  }

  // Every reseed of the steps that follow uses this seed.
  static void PinSeed(std::uint32_t seed) {
    SetSeedSource([seed] { return seed; });
  }

  // Plays from a new page until the situation is reached; the player passes enemies by, so as
  // to be spotted too, and robs every victim.
  void Reach(Situation situation) {
    for (std::uint32_t first = 1; !In(situation); first += 1000) {
      ASSERT_LT(first, 100000u) << "situation " << static_cast<int>(situation) << " not reached";
      NewPage(first);
      for (int step = 0; step < 2000 && !In(situation); ++step) {
        const bool passing = CurrentState.Kind == ekEnemy && player.Shown(TControl::BitBtn2);
        const bool shopping = situation == Situation::ShopOpen && Money >= kShopMinimumMoney &&
                              player.CanPress(Press::OpenShop);
        player.Make(passing ? Press::Skip : shopping ? Press::OpenShop : Press::Main);
        if (situation == Situation::OnlyEmptyStreets && !CurrentState.Name.empty()) break;
      }
    }
  }

  bool In(Situation situation) const {
    const bool begun = player.Showing(TControl::BitBtn1) != kCaptionStart;
    const TEncounterKind kind = CurrentState.Kind;
    switch (situation) {
      case Situation::NotBegun:
        return !begun;
      case Situation::OnlyEmptyStreets:
        return begun && CurrentState.Name.empty();
      case Situation::VictimWaits:
        return kind == ekVictim;
      case Situation::EnemyWaits:
        return kind == ekEnemy && player.Shown(TControl::BitBtn2);
      case Situation::Spotted:
        return kind == ekEnemy && !player.Shown(TControl::BitBtn2);
      case Situation::AfterWin:
        return kind == ekNone &&
               player.Showing(TControl::lblMessage).find("(+") != std::string::npos;
      case Situation::ShopOpen:
        return player.Shown(TControl::ShopPanel);
    }
    return false;
  }

  FormPlayer player;
  std::uint32_t next = 1;
};

}  // namespace savedgame
