// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the encounter engine: its transition table, the edge cases of
// fights, robberies and passing by, and the odds of encounters and of being spotted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LogicFixture.h"
#include "RecordingWindow.h"
#include "TextFormat.h"
#include "uGameLogic.h"

namespace {

using namespace uGameLogic;
using testing::AnyOf;
using testing::AnyOfArray;
using testing::Contains;
using testing::ElementsAreArray;
using testing::Eq;
using testing::HasSubstr;
using testing::Matcher;
using testing::Not;

using CallMatchers = std::vector<Matcher<std::string>>;

// ---- Expected window calls and texts ------------------------------------------------------

std::string SetTextCall(TControl control, std::string_view text) {
  return "setText " + std::string(ControlName(control)) + " \"" + std::string(text) + "\"";
}
std::string ShowCall(TControl control) {
  return "show " + std::string(ControlName(control));
}
std::string HideCall(TControl control) {
  return "hide " + std::string(ControlName(control));
}

// The story text as a call, and any of several texts as a matcher of that call.
std::string Story(std::string_view text) {
  return SetTextCall(TControl::lblMessage, text);
}
Matcher<std::string> AnyStory(const std::vector<std::string>& texts) {
  std::vector<std::string> calls;
  for (const std::string& text : texts) calls.push_back(Story(text));
  return AnyOfArray(calls);
}

// Each text formatted with the same arguments.
template <std::size_t N>
std::vector<std::string> Filled(const std::array<std::string, N>& texts, std::int32_t number) {
  std::vector<std::string> out;
  for (const std::string& text : texts) out.push_back(FormatText(text, {number}));
  return out;
}
template <std::size_t N>
std::vector<std::string> Unfilled(const std::array<std::string, N>& texts) {
  return {texts.begin(), texts.end()};
}

// The three sighting texts for a name and level, each followed by a blank and the prompt.
std::vector<std::string> Sightings(const TText3& seen, const std::string& prompt,
                                   const std::string& name, std::int32_t level) {
  std::vector<std::string> out;
  for (const std::string& text : seen)
    out.push_back(FormatText(text, {name, level}) + " " + prompt);
  return out;
}

// The level shown in a sighting: Difficulty = level + 5 + 4 x TypeIndex (enemy) or 2 x (victim).
std::int32_t ShownLevel(const recCurrentState& s) {
  return s.Difficulty - 5 - (s.Kind == ekEnemy ? 4 : 2) * s.TypeIndex;
}

// ---- Fixture ------------------------------------------------------------------------------

class EngineTest : public LogicTest {
 protected:
  // Reseeds use 0, 1, 2, ... in turn, as a clock read at every step would give nearby seeds.
  static void CountSeeds() {
    SetSeedSource([next = std::uint32_t{0}]() mutable { return next++; });
  }

  void ForgetWindow() {
    window.calls.clear();
    window.texts.clear();
    window.visibility.clear();
  }

  // Tries seeds 1, 2, ... until `step`, taken from the state `setup` makes, has the outcome
  // `wanted` asks for. Leaves that seed pinned, the state as `setup` makes it and the window
  // record empty, so the test can take the step itself.
  void PinSeedWhere(const std::function<void()>& setup, const std::function<void()>& step,
                    const std::function<bool()>& wanted) {
    for (std::uint32_t seed = 1; seed <= 10000; ++seed) {
      setup();
      PinSeed(seed);
      step();
      if (wanted()) {
        setup();
        PinSeed(seed);
        ForgetWindow();
        return;
      }
    }
    FAIL() << "no seed in 1..10000 gives the wanted outcome";
  }

  static void PendEnemy(std::int32_t difficulty, std::int32_t reward, std::int32_t penalty,
                        std::int32_t type = 1) {
    CurrentState = {ekEnemy, difficulty, type, Texts.Enemies[type], reward, penalty};
  }
  static void PendVictim(std::int32_t difficulty, std::int32_t reward, std::int32_t type = 5) {
    CurrentState = {ekVictim, difficulty, type, Texts.Victims[type], reward, 0};
  }
};

const std::string kNext = SetTextCall(TControl::BitBtn1, kCaptionNext);
const std::string kHideSkip = HideCall(TControl::BitBtn2);

// ---- The transition table of the engine --------------------------------------------------

// Each row takes one step from a state and checks the state reached and every window call, in
// order. Random outcomes are reached by forcing the chances (EnemyChance 101 always meets an
// enemy) or by searching for a seed that gives them; the row checks the calls, not the seed.
TEST_F(EngineTest, TransitionTable) {
  struct Row {
    const char* name;
    std::function<void()> setup;  // makes the state the step starts from
    void (*step)();
    std::function<bool()> wanted;  // the random outcome the row needs; empty: any seed
    TEncounterKind to;
    std::function<CallMatchers()> calls;  // read after the step, so it may use CurrentState
  };
  const std::vector<Row> rows = {
      {"none, TakeAction, enemy met",
       [] {
         CurrentState.Kind = ekNone;
         EnemyChance = 101;
       },
       TakeAction,
       {},
       ekEnemy,
       [] {
         return CallMatchers{AnyStory(Sightings(Texts.EnemySeen, Texts.FightPrompt,
                                                CurrentState.Name, ShownLevel(CurrentState))),
                             Eq(SetTextCall(TControl::BitBtn1, "Атаковать!")),
                             Eq(SetTextCall(TControl::BitBtn2, "Пропустить")),
                             Eq(ShowCall(TControl::BitBtn2))};
       }},
      {"none, TakeAction, victim met",
       [] {
         CurrentState.Kind = ekNone;
         EnemyChance = 0;
         VictimChance = 101;
       },
       TakeAction,
       {},
       ekVictim,
       [] {
         return CallMatchers{AnyStory(Sightings(Texts.VictimSeen, Texts.RobPrompt,
                                                CurrentState.Name, ShownLevel(CurrentState))),
                             Eq(SetTextCall(TControl::BitBtn1, "Грабить!")),
                             Eq(SetTextCall(TControl::BitBtn2, "Пропустить")),
                             Eq(ShowCall(TControl::BitBtn2))};
       }},
      {"none, TakeAction, empty street",
       [] {
         CurrentState.Kind = ekNone;
         EnemyChance = 0;
         VictimChance = 0;
       },
       TakeAction,
       {},
       ekNone,
       [] {
         return CallMatchers{Eq(Story(Texts.EmptyStreet[CurrentState.TypeIndex])),
                             Eq(SetTextCall(TControl::BitBtn1, "Дальше...")), Eq(kHideSkip)};
       }},
      {"enemy, TakeAction, won",
       [] {
         Money = 0;
         PendEnemy(40, 120, 300);
       },
       TakeAction, [] { return Money > 0; }, ekNone,
       [] {
         return CallMatchers{Eq(SetTextCall(TControl::lblCredits, "$120")),
                             Eq(SetTextCall(TControl::lblCredits2, "$120")),
                             AnyStory(Filled(Texts.FightWon, 120)),
                             Eq(SetTextCall(TControl::lblScore, "2")),
                             Eq(kNext),
                             Eq(kHideSkip)};
       }},
      {"enemy, TakeAction, lost with money",
       [] {
         Money = 500;
         PendEnemy(104, 120, 300);
       },
       TakeAction,
       {},
       ekNone,
       [] {
         return CallMatchers{Eq(SetTextCall(TControl::lblCredits, "$200")),
                             Eq(SetTextCall(TControl::lblCredits2, "$200")),
                             AnyStory(Filled(Texts.FightLostPaid, 300)),
                             Eq(SetTextCall(TControl::lblScore, "-2")),
                             Eq(kNext),
                             Eq(kHideSkip)};
       }},
      {"victim, TakeAction, robbed",
       [] {
         Money = 0;
         PendVictim(6, 50);
       },
       TakeAction, [] { return Money > 0; }, ekNone,
       [] {
         return CallMatchers{Eq(SetTextCall(TControl::lblCredits, "$50")),
                             Eq(SetTextCall(TControl::lblCredits2, "$50")),
                             AnyStory(Filled(Texts.RobSucceeded, 50)),
                             Eq(SetTextCall(TControl::lblScore, "1")),
                             Eq(kNext),
                             Eq(kHideSkip)};
       }},
      // The victim's penalty is 0: the money labels are rewritten with the same value.
      {"victim, TakeAction, robbery failed",
       [] {
         Money = 70;
         PendVictim(98, 50);
       },
       TakeAction, [] { return Score < 0; }, ekNone,
       [] {
         return CallMatchers{Eq(SetTextCall(TControl::lblCredits, "$70")),
                             Eq(SetTextCall(TControl::lblCredits2, "$70")),
                             AnyStory(Unfilled(Texts.RobFailed)),
                             Eq(SetTextCall(TControl::lblScore, "-1")),
                             Eq(kNext),
                             Eq(kHideSkip)};
       }},
      {"victim, SkipEncounter",
       [] { PendVictim(30, 50, 5); },
       SkipEncounter,
       {},
       ekNone,
       [] {
         return CallMatchers{Eq(kNext), Eq(kHideSkip), Eq(Story("Вы тактично пропустили Пирата."))};
       }},
      {"enemy, SkipEncounter, not spotted", [] { PendEnemy(30, 50, 60, 1); }, SkipEncounter,
       [] { return CurrentState.Kind == ekNone; }, ekNone,
       [] {
         return CallMatchers{Eq(kNext), Eq(kHideSkip), Eq(Story("Вы тактично пропустили Вора."))};
       }},
      {"enemy, SkipEncounter, spotted", [] { PendEnemy(30, 50, 60, 1); }, SkipEncounter,
       [] { return CurrentState.Kind == ekEnemy; }, ekEnemy,
       [] {
         return CallMatchers{Eq(kNext), Eq(kHideSkip), Eq(Story("Он вас заметил!")),
                             Eq(HideCall(TControl::BitBtn8))};
       }},
      {"none, SkipEncounter",
       [] { CurrentState.Kind = ekNone; },
       SkipEncounter,
       {},
       ekNone,
       [] { return CallMatchers{}; }},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto setup = [&row] {
      Money = 0;
      Score = 0;
      row.setup();
    };
    if (row.wanted) {
      ASSERT_NO_FATAL_FAILURE(PinSeedWhere(setup, row.step, row.wanted));
    } else {
      setup();
      PinSeed(77);
      ForgetWindow();
    }
    row.step();
    EXPECT_EQ(CurrentState.Kind, row.to);
    EXPECT_THAT(window.calls, ElementsAreArray(row.calls()));
  }
}

// ---- Rolling an encounter -----------------------------------------------------------------

// Over many seeds and the game's own chances: what NewEncounter writes is exactly the game.s
// text for what it rolled, the level shown is the drawn level, and the stakes are in range.
TEST_F(EngineTest, NewEncounterShowsTheRolledEncounterWithTheGameTexts) {
  VictimChance = 70;
  EnemyChance = 40;
  std::set<std::int32_t> enemyLevels;
  std::set<std::int32_t> enemyTypes;
  std::set<std::int32_t> victimTypes;
  std::set<std::string> stories;
  for (std::uint32_t seed = 1; seed <= 5000; ++seed) {
    SCOPED_TRACE(seed);
    // The fields of the last encounter, which an empty street leaves alone.
    PendVictim(44, 123, 3);
    CurrentState.Kind = ekNone;
    PinSeed(seed);
    ForgetWindow();
    NewEncounter();
    const recCurrentState& s = CurrentState;
    const std::string story = window.Text(TControl::lblMessage);
    stories.insert(story);
    if (s.Kind == ekEnemy) {
      ASSERT_GE(s.TypeIndex, 0);
      ASSERT_LE(s.TypeIndex, 6);
      const std::int32_t level = ShownLevel(s);
      ASSERT_GE(level, 1);
      ASSERT_LE(level, 75);
      enemyLevels.insert(level);
      enemyTypes.insert(s.TypeIndex);
      ASSERT_EQ(s.Name, Texts.Enemies[s.TypeIndex]);
      ASSERT_GE(s.Reward, 10 + 2 * s.Difficulty);
      ASSERT_LE(s.Reward, 25 + 5 * s.Difficulty);
      ASSERT_GE(s.Penalty, 25 + 2 * s.Difficulty);
      ASSERT_LE(s.Penalty, 75 + 5 * s.Difficulty);
      ASSERT_THAT(story, AnyOfArray(Sightings(Texts.EnemySeen, Texts.FightPrompt, s.Name, level)));
    } else if (s.Kind == ekVictim) {
      ASSERT_GE(s.TypeIndex, 0);
      ASSERT_LE(s.TypeIndex, 9);
      const std::int32_t level = ShownLevel(s);
      ASSERT_GE(level, 1);
      ASSERT_LE(level, 75);
      victimTypes.insert(s.TypeIndex);
      ASSERT_EQ(s.Name, Texts.Victims[s.TypeIndex]);
      ASSERT_GE(s.Reward, 10 + s.Difficulty);
      ASSERT_LE(s.Reward, 25 + 3 * s.Difficulty);
      ASSERT_EQ(s.Penalty, 0);
      ASSERT_THAT(story, AnyOfArray(Sightings(Texts.VictimSeen, Texts.RobPrompt, s.Name, level)));
    } else {
      ASSERT_GE(s.TypeIndex, 0);
      ASSERT_LE(s.TypeIndex, 2);
      ASSERT_EQ(story, Texts.EmptyStreet[s.TypeIndex]);
      ASSERT_EQ(s.Difficulty, 44);
      ASSERT_EQ(s.Name, Texts.Victims[3]);
      ASSERT_EQ(s.Reward, 123);
    }
  }
  // The whole ranges are drawn: levels 1 to 75 and every enemy and victim.
  EXPECT_EQ(enemyLevels.size(), 75u);
  EXPECT_EQ(enemyTypes.size(), 7u);
  EXPECT_EQ(victimTypes.size(), 10u);
  // Each of the three sighting and empty-street texts is used.
  for (const std::string& text : Texts.EmptyStreet) EXPECT_THAT(stories, Contains(text));
  for (std::string_view ending :
       {"уровня. Хотите вступить в бой?", "настроенного недружелюбно. Хотите вступить в бой?",
        "подраться. Хотите вступить в бой?", "монетами. Хотите ограбить?",
        "ценное. Хотите ограбить?", "карман. Хотите ограбить?"}) {
    EXPECT_THAT(stories, Contains(testing::EndsWith(std::string(ending))));
  }
}

// NewGame leaves nothing pending, so the first press rolls an encounter even if the last game
// ended with an enemy waiting: no fight is settled, no money or score is touched.
TEST_F(EngineTest, FirstPressAfterNewGameAlwaysRollsANewEncounter) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    PendEnemy(6, 100, 100);
    Money = 1000;
    PinSeed(seed);
    NewGame();
    ForgetWindow();
    TakeAction();
    ASSERT_EQ(Money, 0);
    ASSERT_EQ(Score, 0);
    ASSERT_GE(window.calls.size(), 3u);
    if (CurrentState.Kind == ekNone) {
      ASSERT_EQ(window.calls.front(), Story(Texts.EmptyStreet[CurrentState.TypeIndex]));
    } else {
      ASSERT_THAT(window.calls.front(), HasSubstr("Вы видите"));
      ASSERT_THAT(window.calls.front(), HasSubstr(CurrentState.Name));
    }
    ASSERT_EQ(window.calls.back(),
              CurrentState.Kind == ekNone ? kHideSkip : ShowCall(TControl::BitBtn2));
    for (const std::string& call : window.calls) {
      ASSERT_THAT(call, Not(HasSubstr("lblScore")));
      ASSERT_THAT(call, Not(HasSubstr("lblCredits")));
    }
  }
}

// ---- Fights ---------------------------------------------------------------------------------

// The best roll is 100 and a win needs a roll above Difficulty: arrows cannot help here.
TEST_F(EngineTest, EnemyOfDifficulty100OrMoreIsNeverBeatenWithoutAFlask) {
  for (std::int32_t difficulty : {100, 104}) {
    for (std::int32_t arrows : {0, 3}) {
      for (std::uint32_t seed = 1; seed <= 500; ++seed) {
        SCOPED_TRACE(testing::Message()
                     << "difficulty " << difficulty << ", arrows " << arrows << ", seed " << seed);
        PendEnemy(difficulty, 200, 300);
        Money = 0;
        Score = 0;
        Inventory = {arrows, 0, 0, 0};
        PinSeed(seed);
        ForgetWindow();
        TakeAction();
        ASSERT_EQ(Money, 0);
        ASSERT_EQ(Score, -2);
        ASSERT_THAT(window.Text(TControl::lblMessage), AnyOfArray(Texts.FightLostBroke));
        ASSERT_EQ(Inventory[invArrows], arrows > 0 ? arrows - 1 : 0);
      }
    }
  }
}

// An arrow rolls 50..100, so any Difficulty below 50 is beaten; the arrow is spent first and the
// counters shown before the outcome.
TEST_F(EngineTest, WithArrowsAnEnemyBelowDifficulty50IsAlwaysBeatenAndAnArrowSpent) {
  for (std::int32_t difficulty : {6, 49}) {
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
      SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << ", seed " << seed);
      PendEnemy(difficulty, 150, 300);
      Money = 0;
      Score = 0;
      Inventory = {3, 0, 0, 0};
      PinSeed(seed);
      ForgetWindow();
      TakeAction();
      ASSERT_EQ(Inventory[invArrows], 2);
      ASSERT_EQ(Money, 150);
      ASSERT_THAT(
          window.calls,
          ElementsAreArray(CallMatchers{
              Eq(SetTextCall(TControl::lblArrows, "2")), Eq(SetTextCall(TControl::lblOil, "0")),
              Eq(SetTextCall(TControl::lblCredits, "$150")),
              Eq(SetTextCall(TControl::lblCredits2, "$150")), AnyStory(Filled(Texts.ArrowWon, 150)),
              Eq(SetTextCall(TControl::lblScore, "2")), Eq(kNext), Eq(kHideSkip)}));
    }
  }
}

// Victims are never shot at: arrows stay when robbing.
TEST_F(EngineTest, ArrowsAreNotSpentOnVictims) {
  PendVictim(30, 40);
  Inventory = {3, 0, 0, 0};
  TakeAction();
  EXPECT_EQ(Inventory[invArrows], 3);
  EXPECT_THAT(window.calls, Not(Contains(HasSubstr("lblArrows"))));
}

TEST_F(EngineTest, OilFlaskTurnsALostFightAndIsSpent) {
  const auto setup = [] {
    PendEnemy(104, 180, 300);
    Money = 0;
    Score = 0;
    Inventory = {0, 2, 0, 0};
  };
  ASSERT_NO_FATAL_FAILURE(PinSeedWhere(setup, TakeAction, [] { return Money > 0; }));
  TakeAction();
  EXPECT_EQ(Inventory[invOilFlasks], 1);
  EXPECT_EQ(Money, 180);
  EXPECT_THAT(window.calls, ElementsAreArray(CallMatchers{
                                Eq(SetTextCall(TControl::lblCredits, "$180")),
                                Eq(SetTextCall(TControl::lblCredits2, "$180")),
                                Eq(Story(FormatText(Texts.OilWon, {180}))),
                                Eq(SetTextCall(TControl::lblScore, "2")),
                                Eq(SetTextCall(TControl::lblArrows, "0")),
                                Eq(SetTextCall(TControl::lblOil, "1")), Eq(kNext), Eq(kHideSkip)}));
}

// The flask's coin can fail: the fight is lost and the flask kept, its counter not rewritten.
TEST_F(EngineTest, OilFlaskIsKeptWhenTheCoinFails) {
  const auto setup = [] {
    PendEnemy(104, 180, 300);
    Money = 0;
    Score = 0;
    Inventory = {0, 1, 0, 0};
  };
  ASSERT_NO_FATAL_FAILURE(PinSeedWhere(setup, TakeAction, [] { return Score < 0; }));
  TakeAction();
  EXPECT_EQ(Inventory[invOilFlasks], 1);
  EXPECT_EQ(Money, 0);
  EXPECT_THAT(window.calls, ElementsAreArray(CallMatchers{AnyStory(Unfilled(Texts.FightLostBroke)),
                                                          Eq(SetTextCall(TControl::lblScore, "-2")),
                                                          Eq(kNext), Eq(kHideSkip)}));
}

// A loss never exceeds the money held, and the text reports the amount actually lost.
TEST_F(EngineTest, LostFightTakesNoMoreThanTheMoneyHeld) {
  PendEnemy(104, 200, 400);
  Money = 30;
  TakeAction();
  EXPECT_EQ(Money, 0);
  EXPECT_THAT(
      window.calls,
      ElementsAreArray(CallMatchers{
          Eq(SetTextCall(TControl::lblCredits, "$0")), Eq(SetTextCall(TControl::lblCredits2, "$0")),
          AnyStory(Filled(Texts.FightLostPaid, 30)), Eq(SetTextCall(TControl::lblScore, "-2")),
          Eq(kNext), Eq(kHideSkip)}));
  EXPECT_THAT(window.Text(TControl::lblMessage), HasSubstr("(-30 кредитов)."));
}

// Broke: no money to lose, the money labels are not written, the score drops by the scaled 2.
TEST_F(EngineTest, LostFightWhileBrokeLeavesTheMoneyAloneAndLowersTheScaledScore) {
  std::set<std::int32_t> scores;
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    PendEnemy(104, 200, 400);
    Money = 0;
    Score = 12;
    PinSeed(seed);
    ForgetWindow();
    TakeAction();
    scores.insert(Score);
    ASSERT_EQ(Money, 0);
    ASSERT_THAT(window.calls, ElementsAreArray(CallMatchers{
                                  AnyStory(Unfilled(Texts.FightLostBroke)),
                                  Eq(SetTextCall(TControl::lblScore, std::to_string(Score))),
                                  Eq(kNext), Eq(kHideSkip)}));
  }
  EXPECT_EQ(scores, (std::set<std::int32_t>{10, 8, 6}));
}

// ---- Robberies ------------------------------------------------------------------------------

// The RobFailed texts have no placeholder: the story is one of them word for word. Above zero
// the lost point is scaled like any other.
TEST_F(EngineTest, FailedRobberyLeavesTheMoneyAndLowersTheScoreByTheScaledOne) {
  const auto setup = [] {
    PendVictim(98, 60);
    Money = 70;
    Score = 12;
  };
  ASSERT_NO_FATAL_FAILURE(PinSeedWhere(setup, TakeAction, [] { return Score < 12; }));
  TakeAction();
  EXPECT_EQ(Money, 70);
  EXPECT_THAT(Score, AnyOf(11, 10, 9));
  EXPECT_THAT(window.Text(TControl::lblMessage), AnyOfArray(Texts.RobFailed));
  EXPECT_EQ(window.Text(TControl::lblCredits), "$70");
}

// ---- Passing by -------------------------------------------------------------------------------

// After being spotted the next press fights the same enemy: it goes exactly as an immediate
// attack on that enemy would have gone with the same seed.
TEST_F(EngineTest, SpottedEnemyIsFoughtOnTheNextPressWithTheSameStakes) {
  PendEnemy(60, 150, 250, 3);
  const recCurrentState enemy = CurrentState;
  std::uint32_t spottingSeed = 0;
  for (spottingSeed = 1; spottingSeed < 1000; ++spottingSeed) {
    CurrentState = enemy;
    PinSeed(spottingSeed);
    SkipEncounter();
    if (CurrentState.Kind == ekEnemy) break;
  }
  ASSERT_EQ(window.Text(TControl::lblMessage), Texts.Spotted);

  bool won = false;
  bool lost = false;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    // An immediate attack.
    CurrentState = enemy;
    Money = 100000;
    Score = 0;
    PinSeed(seed);
    TakeAction();
    const std::int32_t attackMoney = Money;
    const std::string attackStory = window.Text(TControl::lblMessage);
    // Passing by, being spotted, then the forced fight.
    CurrentState = enemy;
    PinSeed(spottingSeed);
    SkipEncounter();
    ASSERT_EQ(CurrentState.Kind, ekEnemy);
    Money = 100000;
    Score = 0;
    PinSeed(seed);
    TakeAction();
    ASSERT_EQ(CurrentState.Kind, ekNone);
    ASSERT_EQ(Money, attackMoney);
    ASSERT_EQ(window.Text(TControl::lblMessage), attackStory);
    ASSERT_THAT(Money, AnyOf(100000 + enemy.Reward, 100000 - enemy.Penalty));
    won = won || Money > 100000;
    lost = lost || Money < 100000;
    ASSERT_EQ(CurrentState.Difficulty, enemy.Difficulty);
    ASSERT_EQ(CurrentState.Reward, enemy.Reward);
    ASSERT_EQ(CurrentState.Penalty, enemy.Penalty);
    ASSERT_EQ(CurrentState.Name, enemy.Name);
  }
  EXPECT_TRUE(won);
  EXPECT_TRUE(lost);
}

TEST_F(EngineTest, SkipWithNothingPendingChangesNothing) {
  Money = 321;
  Score = -7;
  Inventory = {1, 2, 1, 0};
  PendVictim(50, 60);
  CurrentState.Kind = ekNone;
  SkipEncounter();
  EXPECT_TRUE(window.calls.empty());
  EXPECT_EQ(Money, 321);
  EXPECT_EQ(Score, -7);
  EXPECT_EQ(Inventory, (std::array<std::int32_t, 4>{1, 2, 1, 0}));
  EXPECT_EQ(CurrentState.Kind, ekNone);
  EXPECT_EQ(CurrentState.Difficulty, 50);
}

// ---- The odds -------------------------------------------------------------------------------

// Tolerances: the count of an outcome of chance p over N independent steps is binomial, with
// standard deviation sqrt(p(1-p)/N) in its frequency; the tests allow 5 of those. Seeds run
// 0, 1, 2, ... like a clock read at every step, so each test is deterministic anyway, and a
// real drift of the odds beyond 5 deviations would fail it. With N = 2,000,000 five deviations
// are at most 0.0018, below the 0.003 by which 30/100 differs from 30/101: the strict
// 101-outcome percent draw of the game is told apart from a 100-outcome one.
constexpr int kOddsSamples = 2'000'000;

double FiveDeviations(double p, int n) {
  return 5.0 * std::sqrt(p * (1.0 - p) / n);
}

TEST_F(EngineTest, EncountersAreMetWithTheOddsOfTheChances) {
  SetWindowOps(nullptr);  // two million stories need not be recorded
  CountSeeds();
  for (const auto [enemyChance, victimChance] :
       {std::array{30, 50}, std::array{50, 90}, std::array{40, 70}}) {
    SCOPED_TRACE(testing::Message()
                 << "EnemyChance " << enemyChance << ", VictimChance " << victimChance);
    EnemyChance = enemyChance;
    VictimChance = victimChance;
    int enemies = 0;
    int victims = 0;
    for (int i = 0; i < kOddsSamples; ++i) {
      CurrentState.Kind = ekNone;
      NewEncounter();
      enemies += CurrentState.Kind == ekEnemy;
      victims += CurrentState.Kind == ekVictim;
    }
    const double pEnemy = enemyChance / 101.0;
    const double pVictim = (1.0 - enemyChance / 101.0) * victimChance / 101.0;
    const double pEmpty = 1.0 - pEnemy - pVictim;
    const double n = kOddsSamples;
    EXPECT_NEAR(enemies / n, pEnemy, FiveDeviations(pEnemy, kOddsSamples));
    EXPECT_NEAR(victims / n, pVictim, FiveDeviations(pVictim, kOddsSamples));
    EXPECT_NEAR((kOddsSamples - enemies - victims) / n, pEmpty,
                FiveDeviations(pEmpty, kOddsSamples));
  }
}

TEST_F(EngineTest, PassingAnEnemyIsSpottedWithTheOddsOfTheCloakWorn) {
  SetWindowOps(nullptr);
  CountSeeds();
  struct Case {
    const char* name;
    std::int32_t cloak;
    std::int32_t masterCloak;
    double spotted;
  };
  for (const Case& c : {Case{"no cloak", 0, 0, 50 / 100.0}, Case{"cloak", 1, 0, 20 / 100.0},
                        Case{"master cloak", 0, 1, 1 / 100.0},
                        Case{"both cloaks: the master cloak counts", 1, 1, 1 / 100.0}}) {
    SCOPED_TRACE(c.name);
    Inventory = {0, 0, c.cloak, c.masterCloak};
    int spotted = 0;
    for (int i = 0; i < kOddsSamples; ++i) {
      CurrentState.Kind = ekEnemy;
      SkipEncounter();
      spotted += CurrentState.Kind == ekEnemy;
    }
    EXPECT_NEAR(spotted / double{kOddsSamples}, c.spotted, FiveDeviations(c.spotted, kOddsSamples));
  }
}

}  // namespace
