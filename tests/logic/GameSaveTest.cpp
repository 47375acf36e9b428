// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the saved game: every game reached by playing comes back from its numbers whole,
// the window shown as it was, and the next press then acts as it would have without the
// reload. The text's form is fixed by an example.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GameSave.h"
#include "SavedGameFixture.h"
#include "ShopFront.h"

namespace {

using namespace uGameLogic;
using savedgame::Press;
using savedgame::StateOf;

using GameSaveTest = savedgame::SavedGameTest;

// What a step of the game is, for making sure the walk below went everywhere.
std::string SituationOf(const savedgame::FormPlayer& player) {
  if (player.Shown(TControl::ShopPanel)) return "shop open";
  if (ShownStory.Text == stNone) return "not begun";
  if (CurrentState.Kind == ekVictim) return "victim waits";
  if (CurrentState.Kind == ekEnemy)
    return player.Shown(TControl::BitBtn2) ? "enemy waits" : "spotted";
  return CurrentState.Name.empty() ? "only empty streets" : "nothing waits";
}

// A random press the window lets the player make now. (The generator's own numbers, which the
// standard fixes, not a distribution's, so that every build plays the same games.)
Press AnyPress(std::mt19937& chooser, const savedgame::FormPlayer& player) {
  constexpr auto kPresses = static_cast<std::uint32_t>(Press::CloseShop) + 1;
  Press press = Press::Main;
  do press = static_cast<Press>(chooser() % kPresses);
  while (!player.CanPress(press));
  return press;
}

// A walk of random presses. Before each, the game is saved; the press is made; then the page is
// "reloaded": a new window and a new game of its own, into which the saved text is restored.
// The window must show what it showed, and the same press with the same chance must then
// write the same calls and leave the same game.
TEST_F(GameSaveTest, EveryGameReachedComesBackAndPlaysOnAlike) {
  std::mt19937 chooser(20260101);
  std::set<std::string> situations;
  for (std::uint32_t step = 0; step < 3000; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const Press press = AnyPress(chooser, player);
    situations.insert(SituationOf(player));

    const std::vector<std::string> look = player.Look();
    const auto state = StateOf();
    const std::string saved = SaveGame(player.Kept());

    const std::uint32_t seed = 7919 * step + 13;
    PinSeed(seed);
    std::size_t from = player.window->calls.size();
    player.Make(press);
    const std::vector<std::string> calls(player.window->calls.begin() + static_cast<long>(from),
                                         player.window->calls.end());
    const auto stateAfter = StateOf();
    const std::vector<std::string> lookAfter = player.Look();

    NewPage(step + 1);
    const TRestoreOutcome outcome = RestoreGame(saved);
    ASSERT_TRUE(outcome.restored) << outcome.refusal << "\n" << saved;
    player.focus = outcome.window.focus;
    ASSERT_EQ(StateOf(), state) << saved;
    ASSERT_EQ(player.Look(), look) << saved;

    PinSeed(seed);
    from = player.window->calls.size();
    player.Make(press);
    ASSERT_EQ(std::vector<std::string>(player.window->calls.begin() + static_cast<long>(from),
                                       player.window->calls.end()),
              calls)
        << saved;
    ASSERT_EQ(StateOf(), stateAfter);
    ASSERT_EQ(player.Look(), lookAfter);
  }
  EXPECT_THAT(situations,
              testing::IsSupersetOf({"not begun", "only empty streets", "victim waits",
                                     "enemy waits", "spotted", "nothing waits", "shop open"}));
}

// Random games, saved and restored after every step of each: every game reached is taken back,
// the same game and window, and saved again to the same text. The players rob and fight or
// pass by and shop as they choose, long enough to buy every offer.
TEST_F(GameSaveTest, RandomGamesRoundTripAfterEveryStep) {
  std::mt19937 chooser(424242);
  std::set<int> stories;
  for (std::uint32_t game = 0; game < 40; ++game) {
    NewPage(100000 * game + 1);
    for (int step = 0; step < 2500; ++step) {
      player.Make(AnyPress(chooser, player));
      const std::string saved = SaveGame(player.Kept());
      const auto state = StateOf();
      const std::vector<std::string> look = player.Look();
      stories.insert(static_cast<int>(ShownStory.Text));
      player.NewWindow();
      CurrentState = {};
      NewGame();
      const TRestoreOutcome outcome = RestoreGame(saved);
      ASSERT_TRUE(outcome.restored)
          << "game " << game << " step " << step << ": " << outcome.refusal << "\n"
          << saved;
      player.focus = outcome.window.focus;
      ASSERT_EQ(StateOf(), state) << saved;
      ASSERT_EQ(player.Look(), look) << saved;
      ASSERT_EQ(SaveGame(player.Kept()), saved);
    }
  }
  // Every story but the first game's none was told, and kept.
  EXPECT_THAT(stories, testing::SizeIs(static_cast<std::size_t>(stFightLostBroke)))
      << testing::PrintToString(stories);
}

// The form of the text, for one game: a change to it must come with a new version.
TEST_F(GameSaveTest, TextHasOneNamedLineOfNumbersAField) {
  VictimChance = 72;
  EnemyChance = 35;
  Money = 1520;
  Score = -3;
  Inventory = {4, 1, 0, 1};
  CurrentState = {ekEnemy, 47, 3, Texts.Enemies[3], 160, 200};
  ShownStory = {stEnemySeen, 1, 30};
  ShopButtonShown = true;
  const std::string saved = SaveGame({false, "BitBtn2"});
  EXPECT_EQ(saved,
            "Gloamrun saved game 2\n"
            "Chances 72 35\n"
            "Money 1520\n"
            "Score -3\n"
            "Inventory 4 1 0 1\n"
            "Encounter 2 3 47 160 200\n"
            "Met 2 3\n"
            "Story 3 1 30\n"
            "Shop 1 0\n"
            "Focus BitBtn2\n");
  NewPage(5);
  const TRestoreOutcome outcome = RestoreGame(saved);
  ASSERT_TRUE(outcome.restored) << outcome.refusal;
  EXPECT_EQ(outcome.window, (TKeptWindow{false, "BitBtn2"}));
  EXPECT_EQ(player.window->calls,
            (std::vector<std::string>{
                "setText lblCredits \"$1520\"", "setText lblCredits2 \"$1520\"",
                "setText lblScore \"-3\"", "setText lblArrows \"4\"", "setText lblOil \"1\"",
                "setText BitBtn1 \"Атаковать!\"", "setText BitBtn2 \"Пропустить\"", "show BitBtn2",
                "show BitBtn8",
                "setText lblMessage \"Вы видите Грабителя 30 уровня, настроенного недружелюбно. "
                "Хотите вступить в бой?\"",
                "hide ShopPanel"}));
}

// A game saved before its first press comes back as it was: the main button's first caption,
// nothing said, and the odds it drew.
TEST_F(GameSaveTest, GameNotBegunComesBackNotBegun) {
  const auto state = StateOf();
  const std::vector<std::string> look = player.Look();
  const std::string saved = SaveGame(player.Kept());
  NewPage(99);
  const TRestoreOutcome outcome = RestoreGame(saved);
  ASSERT_TRUE(outcome.restored) << outcome.refusal;
  EXPECT_EQ(StateOf(), state);
  EXPECT_EQ(player.Look(), look);
  EXPECT_THAT(player.window->calls,
              testing::Not(testing::Contains(testing::HasSubstr("lblMessage"))));
}

// Counters restored at the 32-bit limit: buying more keeps them there (the money is paid, the
// units past the limit are lost) instead of wrapping round to a negative count that the next
// save could not keep.
TEST_F(GameSaveTest, PurchasesAtTheCountersLimitKeepThemThere) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  const std::string saved =
      "Gloamrun saved game 2\nChances 60 40\nMoney 20000\nScore 5\n"
      "Inventory " +
      std::to_string(kMost - 2) + " " + std::to_string(kMost) +
      " 0 0\n"
      "Encounter 0 2 8 40 0\nMet 1 0\nStory 1 2 0\nShop 1 1\nFocus BitBtn3\n";
  const TRestoreOutcome outcome = RestoreGame(saved);
  ASSERT_TRUE(outcome.restored) << outcome.refusal;
  player.focus = outcome.window.focus;
  ASSERT_TRUE(BuyOffer(kShopOffers[0]));
  ASSERT_TRUE(BuyOffer(kShopOffers[1]));
  EXPECT_THAT(Inventory, testing::ElementsAre(kMost, kMost, 0, 0));
  EXPECT_EQ(Money, 20000 - kShopOffers[0].price - kShopOffers[1].price);
  EXPECT_EQ(player.Showing(TControl::lblArrows), std::to_string(kMost));
  const TRestoreOutcome again = RestoreGame(SaveGame(player.Kept()));
  EXPECT_TRUE(again.restored) << again.refusal;
}

}  // namespace
