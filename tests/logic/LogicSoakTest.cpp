// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A soak of the game logic: a million random steps of a player who presses
// the main and the skip button and shops at random, with the invariants of the game state and of
// the window checked after every step. Run it alone with --gtest_filter='LogicSoak.*'.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "RecordingWindow.h"
#include "ShopFront.h"
#include "uGameLogic.h"

namespace {

using namespace uGameLogic;

constexpr int kSteps = 1'000'000;

// What the number in a story text must be, given the step that wrote it.
enum class Amount { None, Level, Gain, Loss };

// A game text that the logic may write, as a pattern: "%d" stands for an optional minus and
// digits, "%s" for one of `names`.
struct Form {
  std::string pattern;
  std::vector<std::string> names;
  TEncounterKind pendingAfter;  // what is pending once this text is shown
  Amount amount;
  int seen = 0;
};

// Matches `text` against `pattern`, collecting the numbers that fill "%d".
bool Matches(std::string_view text, std::string_view pattern, const std::vector<std::string>& names,
             std::vector<std::int64_t>& numbers) {
  while (!pattern.empty()) {
    if (pattern.starts_with("%d")) {
      std::size_t i = text.starts_with('-') ? 1 : 0;
      const std::size_t firstDigit = i;
      std::int64_t value = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - firstDigit < 11) {
        value = value * 10 + (text[i] - '0');
        ++i;
      }
      if (i == firstDigit) return false;
      numbers.push_back(firstDigit == 1 ? -value : value);
      text.remove_prefix(i);
      pattern.remove_prefix(2);
    } else if (pattern.starts_with("%s")) {
      const std::size_t numbersBefore = numbers.size();
      for (const std::string& name : names) {
        if (text.starts_with(name) &&
            Matches(text.substr(name.size()), pattern.substr(2), names, numbers)) {
          return true;
        }
        numbers.resize(numbersBefore);
      }
      return false;
    } else {
      if (text.empty() || text.front() != pattern.front()) return false;
      text.remove_prefix(1);
      pattern.remove_prefix(1);
    }
  }
  return text.empty();
}

// Every story text of the game, built from Texts (whose words InitTexts is tested for).
std::vector<Form> StoryForms() {
  const std::vector<std::string> enemies(Texts.Enemies.begin(), Texts.Enemies.end());
  const std::vector<std::string> victims(Texts.Victims.begin(), Texts.Victims.end());
  std::vector<std::string> everyone = enemies;
  everyone.insert(everyone.end(), victims.begin(), victims.end());

  std::vector<Form> forms;
  const auto add = [&forms](const TText3& texts, TEncounterKind pending, Amount amount,
                            const std::vector<std::string>& names = {},
                            const std::string& suffix = "") {
    for (const std::string& text : texts) forms.push_back({text + suffix, names, pending, amount});
  };
  add(Texts.EnemySeen, ekEnemy, Amount::Level, enemies, " " + Texts.FightPrompt);
  add(Texts.VictimSeen, ekVictim, Amount::Level, victims, " " + Texts.RobPrompt);
  add(Texts.EmptyStreet, ekNone, Amount::None);
  forms.push_back({Texts.SkippedFmt, everyone, ekNone, Amount::None});
  forms.push_back({Texts.Spotted, {}, ekEnemy, Amount::None});
  add(Texts.RobSucceeded, ekNone, Amount::Gain);
  add(Texts.RobFailed, ekNone, Amount::None);
  add(Texts.FightWon, ekNone, Amount::Gain);
  add(Texts.ArrowWon, ekNone, Amount::Gain);
  forms.push_back({Texts.OilWon, {}, ekNone, Amount::Gain});
  add(Texts.FightLostPaid, ekNone, Amount::Loss);
  add(Texts.FightLostBroke, ekNone, Amount::None);
  return forms;
}

// The refusals of the shop, with the names of the offer table.
std::vector<Form> RefusalForms() {
  const std::vector<std::string> offers = {"стрелы", "флягу с маслом", "плащ вора", "плащ"};
  return {{"warn \"У вас недостаточно денег, чтобы купить %s.\"", offers, ekNone, Amount::None},
          {"warn \"Вам не нужно покупать еще один %s.\"", offers, ekNone, Amount::None}};
}

// The shop's offer table, as the buy buttons pass it.
void BuyOffer(std::uint32_t offer) {
  switch (offer) {
    case 0:
      BuySupply("стрелы", invArrows, 5, 500);
      break;
    case 1:
      BuySupply("флягу с маслом", invOilFlasks, 1, 1500);
      break;
    case 2:
      BuyCloak("плащ", invCloak, 4000);
      break;
    default:
      BuyCloak("плащ вора", invMasterCloak, 10000);
      break;
  }
}

std::string Shown(const RecordingWindow& window, TControl control, const std::string& initial) {
  const auto it = window.texts.find(control);
  return it == window.texts.end() ? initial : it->second;
}

// The first broken invariant after a step, or "" when all hold.
std::string Violation(const RecordingWindow& window, std::vector<Form>& stories,
                      std::vector<Form>& refusals, std::int32_t moneyBefore) {
  if (Money < 0) return "Money below 0";
  for (std::int32_t count : Inventory) {
    if (count < 0) return "an inventory counter below 0";
  }
  if (Inventory[invCloak] > 1 || Inventory[invMasterCloak] > 1) return "a cloak count above 1";

  // The money, score and counters shown are the state's (the window starts at "$0" and "0").
  const std::string money = std::string("$").append(std::to_string(Money));
  if (Shown(window, TControl::lblCredits, "$0") != money) return "lblCredits";
  if (Shown(window, TControl::lblCredits2, "$0") != money) return "lblCredits2";
  if (Shown(window, TControl::lblScore, "0") != std::to_string(Score)) return "lblScore";
  if (Shown(window, TControl::lblArrows, "0") != std::to_string(Inventory[invArrows]))
    return "lblArrows";
  if (Shown(window, TControl::lblOil, "0") != std::to_string(Inventory[invOilFlasks]))
    return "lblOil";

  // The buttons fit what is pending.
  const std::string caption = window.Text(TControl::BitBtn1);
  const bool skipShown = window.Visible(TControl::BitBtn2, false);
  const bool spotted = window.Text(TControl::lblMessage) == Texts.Spotted;
  switch (CurrentState.Kind) {
    case ekEnemy:
      if (!(caption == kCaptionAttack && skipShown) &&
          !(caption == kCaptionNext && !skipShown && spotted)) {
        return "buttons with an enemy pending: " + caption;
      }
      if (skipShown && window.Text(TControl::BitBtn2) != kCaptionSkip) return "BitBtn2 caption";
      break;
    case ekVictim:
      if (caption != kCaptionRob || !skipShown) return "buttons with a victim pending: " + caption;
      if (window.Text(TControl::BitBtn2) != kCaptionSkip) return "BitBtn2 caption";
      break;
    case ekNone:
      if (caption != kCaptionNext || skipShown) return "buttons with nothing pending: " + caption;
      break;
  }

  // Every story text is a game text with its placeholders filled, fits what is pending and
  // reports the amount actually applied; every message box is a shop refusal.
  static const std::string kStoryCall = "setText lblMessage \"";
  for (const std::string& call : window.calls) {
    if (call.find("%d") != std::string::npos || call.find("%s") != std::string::npos) {
      return "unfilled placeholder in " + call;
    }
    std::vector<std::int64_t> numbers;
    if (call.starts_with(kStoryCall)) {
      const std::string_view story =
          std::string_view(call).substr(kStoryCall.size(), call.size() - kStoryCall.size() - 1);
      Form* match = nullptr;
      for (Form& form : stories) {
        numbers.clear();
        if (Matches(story, form.pattern, form.names, numbers)) {
          match = &form;
          break;
        }
      }
      if (match == nullptr) return "not a game text: " + call;
      ++match->seen;
      if (match->pendingAfter != CurrentState.Kind) return "story does not fit the state: " + call;
      const std::int64_t number = numbers.empty() ? 0 : numbers.front();
      const std::int64_t level =
          std::int64_t{CurrentState.Difficulty} - 5 -
          (CurrentState.Kind == ekEnemy ? 4 : 2) * std::int64_t{CurrentState.TypeIndex};
      if ((match->amount == Amount::Level && (number != level || level < 1 || level > 75)) ||
          (match->amount == Amount::Gain && number != std::int64_t{Money} - moneyBefore) ||
          (match->amount == Amount::Loss && number != std::int64_t{moneyBefore} - Money)) {
        return "wrong number in " + call;
      }
    } else if (call.starts_with("warn ") || call.starts_with("info ")) {
      Form* match = nullptr;
      for (Form& form : refusals) {
        if (Matches(call, form.pattern, form.names, numbers)) match = &form;
      }
      if (match == nullptr) return "not a shop refusal: " + call;
      ++match->seen;
    }
  }
  return "";
}

class LogicSoak : public testing::Test {
 protected:
  void TearDown() override { SetSeedSource({}); }
};

TEST_F(LogicSoak, AMillionRandomStepsKeepTheInvariants) {
  RecordingWindow window;
  // Reseeds take 0, 1, 2, ... like a clock read at every step.
  SetSeedSource([next = std::uint32_t{0}]() mutable { return next++; });
  InitTexts();
  NewGame();
  std::vector<Form> stories = StoryForms();
  std::vector<Form> refusals = RefusalForms();

  std::mt19937 player(20240611);  // chooses the buttons, separately from the game's generator
  for (int step = 0; step < kSteps; ++step) {
    window.calls.clear();
    const std::int32_t moneyBefore = Money;
    // The first press starts the game. After it, one step in 25 is a purchase and the others
    // a button, chosen as a careful thief would: rob most victims and pass most enemies by
    // (fights cost more than they bring; a player who fought them all would never afford a
    // cloak, and the soak would never reach the cloaks).
    const std::uint32_t roll = player() % 100;
    const std::uint32_t pressUpTo = CurrentState.Kind == ekEnemy    ? 30
                                    : CurrentState.Kind == ekVictim ? 85
                                                                    : 90;
    if (step == 0) {
      TakeAction();
    } else if (roll < kShopOffers.size()) {
      BuyOffer(roll);
    } else if (roll < pressUpTo) {
      TakeAction();
    } else {
      SkipEncounter();
    }
    const std::string violation = Violation(window, stories, refusals, moneyBefore);
    ASSERT_EQ(violation, "") << "after step " << step;
  }

  // The soak reached every story and refusal text, so no part of the game went unvisited.
  for (const Form& form : stories) EXPECT_GT(form.seen, 0) << form.pattern;
  for (const Form& form : refusals) EXPECT_GT(form.seen, 0) << form.pattern;
}

}  // namespace
