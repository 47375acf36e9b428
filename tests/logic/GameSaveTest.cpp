// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the saved game: every game reached by playing comes back from its text whole, with
// the window as it was, and the next press then acts as it would have without the reload.
// The text's form is fixed by an example.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GameSave.h"
#include "SavedGameFixture.h"

namespace {

using namespace uGameLogic;
using savedgame::Press;
using savedgame::StateOf;

using GameSaveTest = savedgame::SavedGameTest;

// The figures as the window shows them.
std::vector<std::string> Figures(const savedgame::FormPlayer& player) {
  std::vector<std::string> figures;
  for (const TControl control : {TControl::lblScore, TControl::lblCredits, TControl::lblCredits2,
                                 TControl::lblArrows, TControl::lblOil}) {
    figures.push_back(player.Showing(control));
  }
  return figures;
}

// What a step of the game is, for making sure the walk below went everywhere.
std::string SituationOf(const savedgame::FormPlayer& player) {
  if (player.Shown(TControl::ShopPanel)) return "shop open";
  if (player.Showing(TControl::BitBtn1) == kCaptionStart) return "not begun";
  if (CurrentState.Kind == ekVictim) return "victim waits";
  if (CurrentState.Kind == ekEnemy)
    return player.Shown(TControl::BitBtn2) ? "enemy waits" : "spotted";
  return CurrentState.Name.empty() ? "only empty streets" : "nothing waits";
}

// A walk of random presses. Before each, the game is saved; the press is made; then the page is
// "reloaded": a new window and a new game of its own, into which the saved text is restored.
// The window must show what it showed, and the same press with the same chance must then
// write the same calls and leave the same game.
TEST_F(GameSaveTest, EveryGameReachedComesBackAndPlaysOnAlike) {
  std::mt19937 chooser(20260101);
  std::uniform_int_distribution<int> anyPress(0, static_cast<int>(Press::CloseShop));
  std::set<std::string> situations;
  int purchases = 0;
  for (std::uint32_t step = 0; step < 3000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    Press press = Press::Main;
    do press = static_cast<Press>(anyPress(chooser));
    while (!player.CanPress(press));
    situations.insert(SituationOf(player));

    const TShownWindow shown = player.Shown();
    const std::vector<std::string> figures = Figures(player);
    const auto state = StateOf();
    const std::string saved = SaveGame(shown);

    const std::uint32_t seed = 7919 * step + 13;
    PinSeed(seed);
    std::size_t from = player.window->calls.size();
    player.Make(press);
    const std::vector<std::string> calls(player.window->calls.begin() + static_cast<long>(from),
                                         player.window->calls.end());
    const auto stateAfter = StateOf();
    const TShownWindow shownAfter = player.Shown();
    if (press >= Press::Buy0 && press <= Press::Buy3 && calls.size() > 0 &&
        calls.front().starts_with("setText")) {
      ++purchases;
    }

    NewPage(step + 1);
    const TRestoreOutcome outcome = RestoreGame(saved);
    ASSERT_TRUE(outcome.restored) << outcome.refusal << "\n" << saved;
    ASSERT_EQ(outcome.shown, shown);
    player.focus = outcome.shown.focus;
    ASSERT_EQ(StateOf(), state) << saved;
    ASSERT_EQ(player.Shown(), shown) << saved;
    ASSERT_EQ(Figures(player), figures) << saved;

    PinSeed(seed);
    from = player.window->calls.size();
    player.Make(press);
    ASSERT_EQ(std::vector<std::string>(player.window->calls.begin() + static_cast<long>(from),
                                       player.window->calls.end()),
              calls)
        << saved;
    ASSERT_EQ(StateOf(), stateAfter);
    ASSERT_EQ(player.Shown(), shownAfter);
  }
  EXPECT_THAT(situations, testing::IsSupersetOf({"not begun", "victim waits", "enemy waits",
                                                 "spotted", "nothing waits", "shop open"}));
  EXPECT_GT(purchases, 0);
}

// The form of the text, for one game: a change to it must come with a new version.
TEST_F(GameSaveTest, TextHasOneNamedLineAField) {
  VictimChance = 72;
  EnemyChance = 35;
  Money = 1520;
  Score = -3;
  Inventory = {4, 1, 0, 1};
  CurrentState = {ekEnemy, 47, 3, Texts.Enemies[3], 160, 200};
  const TShownWindow shown{
      "Вы видите Грабителя 30 уровня, настроенного недружелюбно. Хотите вступить в бой?",
      "Атаковать!",
      "Пропустить",
      true,
      true,
      false,
      "BitBtn2"};
  const std::string saved = SaveGame(shown);
  EXPECT_EQ(saved,
            "Gloamrun saved game 1\n"
            "VictimChance 72\n"
            "EnemyChance 35\n"
            "Money 1520\n"
            "Score -3\n"
            "Inventory 4 1 0 1\n"
            "Kind 2\n"
            "TypeIndex 3\n"
            "Difficulty 47\n"
            "Reward 160\n"
            "Penalty 200\n"
            "Name Грабителя\n"
            "BitBtn1 Атаковать!\n"
            "BitBtn2 Пропустить\n"
            "Shown BitBtn2 BitBtn8\n"
            "Focus BitBtn2\n"
            "lblMessage Вы видите Грабителя 30 уровня, настроенного недружелюбно. Хотите вступить "
            "в бой?\n");
  NewPage(5);
  const TRestoreOutcome outcome = RestoreGame(saved);
  ASSERT_TRUE(outcome.restored) << outcome.refusal;
  EXPECT_EQ(outcome.shown, shown);
  EXPECT_EQ(player.window->calls,
            (std::vector<std::string>{
                "setText lblCredits \"$1520\"", "setText lblCredits2 \"$1520\"",
                "setText lblScore \"-3\"", "setText lblArrows \"4\"", "setText lblOil \"1\"",
                "setText BitBtn1 \"Атаковать!\"", "setText BitBtn2 \"Пропустить\"", "show BitBtn2",
                "show BitBtn8", "setText lblMessage \"" + shown.story + "\"", "hide ShopPanel"}));
}

// A game saved before its first press comes back as it was: the main button's first caption,
// nothing said, and the odds it drew.
TEST_F(GameSaveTest, GameNotBegunComesBackNotBegun) {
  const auto state = StateOf();
  const std::string saved = SaveGame(player.Shown());
  NewPage(99);
  const TRestoreOutcome outcome = RestoreGame(saved);
  ASSERT_TRUE(outcome.restored) << outcome.refusal;
  EXPECT_EQ(StateOf(), state);
  EXPECT_EQ(player.Showing(TControl::BitBtn1), kCaptionStart);
  EXPECT_EQ(player.Showing(TControl::lblMessage), "");
  EXPECT_FALSE(player.Shown(TControl::BitBtn2));
  EXPECT_FALSE(player.Shown(TControl::BitBtn8));
}

}  // namespace
