// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveCheck.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "EncounterRolls.h"
#include "ShopFront.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
constexpr TDrawRange kFlag{0, 1};
constexpr TDrawRange kKinds{0, static_cast<std::int32_t>(ekEnemy)};
constexpr TDrawRange kStories{0, static_cast<std::int32_t>(stFightLostBroke)};
// The shop panel's buttons beside the buy buttons: "Готово" and "Инвентарь".
constexpr std::array<std::string_view, 2> kPanelButtons = {"BitBtn7", "BitBtn9"};

// What purchases take from money is a multiple of the step; arrows come in bundles.
constexpr std::int32_t kPriceStep = std::accumulate(
    kShopOffers.begin(), kShopOffers.end(), 0,
    [](std::int32_t step, const TShopOffer& offer) { return std::gcd(step, offer.price); });
constexpr std::int32_t kArrowBundle = kShopOffers[invArrows].amount;
static_assert(kShopOffers[invArrows].slot == invArrows);

enum class TAmount : std::uint8_t { None, Level, Gain, Loss };

// What telling a story says of the game: about whom (kinds met, bit 1 << kind), what is
// pending after it, whether it is one of three texts, its number, and the points it scored.
struct TTold {
  unsigned met;
  TEncounterKind pending;
  bool three;
  TAmount amount;
  std::int32_t points;
};
constexpr unsigned kNobody = 1, kVictim = 2, kEnemy = 4;
constexpr std::int32_t kRob = kRobPoints, kFight = kFightPoints;

// By TStory.
constexpr std::array<TTold, kStories.Count()> kTold = {{
    {kNobody, ekNone, false, TAmount::None, 0},                    // stNone
    {kNobody | kVictim | kEnemy, ekNone, true, TAmount::None, 0},  // stEmptyStreet
    {kVictim, ekVictim, true, TAmount::Level, 0},                  // stVictimSeen
    {kEnemy, ekEnemy, true, TAmount::Level, 0},                    // stEnemySeen
    {kVictim | kEnemy, ekNone, false, TAmount::None, 0},           // stSkipped
    {kEnemy, ekEnemy, false, TAmount::None, 0},                    // stSpotted
    {kVictim, ekNone, true, TAmount::Gain, kRob},                  // stRobSucceeded
    {kVictim, ekNone, true, TAmount::None, -kRob},                 // stRobFailed
    {kEnemy, ekNone, true, TAmount::Gain, kFight},                 // stFightWon
    {kEnemy, ekNone, true, TAmount::Gain, kFight},                 // stArrowWon
    {kEnemy, ekNone, false, TAmount::Gain, kFight},                // stOilWon
    {kEnemy, ekNone, true, TAmount::Loss, -kFight},                // stFightLostPaid
    {kEnemy, ekNone, true, TAmount::None, -kFight},                // stFightLostBroke
}};

// Whether some draw of base and of factor gives value = base + factor x difficulty.
bool Drawable(std::int64_t value, TDrawRange base, TDrawRange factor, std::int64_t difficulty) {
  for (std::int64_t f = factor.lo; f <= factor.hi; ++f) {
    if (base.Holds(value - f * difficulty)) return true;
  }
  return false;
}

// The one met last, as rolled; sets the level met at. Nobody met: nothing won, lost or bought.
std::string CheckMet(const TSavedGame& game, bool held, std::int64_t& level) {
  [[maybe_unused]] const auto [kind, typeIndex, difficulty, reward, penalty] = game.encounter;
  const auto metKind = static_cast<TEncounterKind>(game.met[0]);
  const std::int32_t metIndex = game.met[1];
  if (metKind == ekNone) {
    const bool nothing = metIndex == 0 && difficulty == 0 && reward == 0 && penalty == 0 &&
                         game.money == 0 && game.score == 0 && !held;
    return nothing ? "" : "a game with nobody met that holds something";
  }
  const TEncounterRolls& rolls = metKind == ekEnemy ? kEnemyRolls : kVictimRolls;
  if (!rolls.typeIndex.Holds(metIndex)) return "a Met index of no one";
  level = std::int64_t{difficulty} - DifficultyAt(rolls, 0, metIndex);
  if (!kLevel.Holds(level)) return "a Difficulty that fits no level";
  if (!Drawable(reward, kRewardBase, rolls.rewardFactor, difficulty))
    return "a Reward no roll gives";
  if (!Drawable(penalty, rolls.penaltyBase, rolls.penaltyFactor, difficulty)) {
    return "a Penalty no roll gives";
  }
  return {};
}

// The story against the encounter and the money, score and arrows it leaves.
std::string CheckStory(const TSavedGame& game, bool held, std::int64_t level) {
  const auto [kind, typeIndex, difficulty, reward, penalty] = game.encounter;
  const auto [text, index, number] = game.story;
  const auto story = static_cast<TStory>(text);
  const TTold& told = kTold[static_cast<std::size_t>(text)];
  if ((told.met & (1u << game.met[0])) == 0) return "a story about another than the one met";
  if (kind != static_cast<std::int32_t>(told.pending)) return "a Kind the story does not leave";
  if (!(told.three ? kTextIndex : TDrawRange{0, 0}).Holds(index))
    return "a story index out of range";
  const bool street = story == stNone || story == stEmptyStreet;
  if (typeIndex != (street ? index : game.met[1])) return "a TypeIndex the story does not leave";
  const std::int64_t money = game.money;
  switch (told.amount) {
    case TAmount::None:
      if (number != 0) return "a number in a story that shows none";
      break;
    case TAmount::Level:
      if (number != level) return "a sighting of another level";
      break;
    case TAmount::Gain:  // all of the Reward, or what fitted below the limit; then purchases
      if (number < 0 || number > reward) return "a gain that is not the Reward";
      if (number < reward && ((kMost - money) % kPriceStep != 0 || (money < kMost && !held)))
        return "a gain below the Reward with money not at its limit";
      if (money < number && !held) return "less money than won, and nothing bought";
      break;
    case TAmount::Loss:  // all of the Penalty, or all the money there was
      if (number < 1 || number > penalty) return "a loss that is not the Penalty";
      if (number < penalty && money != 0) return "a loss below the Penalty with money left";
      break;
  }
  if (story == stFightLostBroke && money != 0) return "money after a loss with none";
  if ((told.points > 0 && game.score < kLeast + told.points) ||
      (told.points < 0 && game.score > kMost + told.points)) {
    return "a score the outcome cannot leave";
  }
  const bool byRoll = story == stRobSucceeded || story == stFightWon;
  if ((byRoll && difficulty >= kPercent.hi) || (story == stArrowWon && difficulty >= kArrowRoll.hi))
    return "a win by a roll that cannot beat the Difficulty";
  // An arrow is spent on every fight while any are held, and always beats a Difficulty below
  // its least roll: without one, every arrow held now was bought since, in bundles.
  const bool lost = story == stOilWon || story == stFightLostPaid || story == stFightLostBroke;
  const std::int32_t arrows = game.inventory[invArrows];
  if ((story == stFightWon || (lost && difficulty < kArrowRoll.lo)) && arrows % kArrowBundle != 0 &&
      arrows != kMost) {
    return "arrows held after a fight without one, not bought since";
  }
  return {};
}

// The shop button, the panel and the focus as the game and its window leave them.
std::string CheckWindow(const TSavedGame& game, bool held) {
  const auto story = static_cast<TStory>(game.story[0]);
  const auto [button, open] = game.shop;
  if (button != (story != stNone && story != stSpotted))
    return "a shop button not as play leaves it";
  const std::string_view focus = game.focus;
  if (open != 0) {
    if (button == 0) return "the shop open without its button";
    if (game.money < kShopMinimumMoney && !held) return "the shop open without money or purchase";
    const bool offer = std::any_of(kShopOffers.begin(), kShopOffers.end(),
                                   [focus](const TShopOffer& o) { return o.button == focus; });
    const bool other =
        std::find(kPanelButtons.begin(), kPanelButtons.end(), focus) != kPanelButtons.end();
    return offer || other ? "" : "the focus outside the open shop";
  }
  const bool deciding = story == stVictimSeen || story == stEnemySeen;
  const bool shownButton = focus == ControlName(TControl::BitBtn1) ||
                           (deciding && focus == ControlName(TControl::BitBtn2)) ||
                           (button != 0 && focus == ControlName(TControl::BitBtn8));
  return shownButton ? "" : "the focus on no button shown";
}

}  // namespace

std::string CheckSavedGame(const TSavedGame& game) {
  if (!kVictimChance.Holds(game.chances[0])) return "VictimChance out of range";
  if (!kEnemyChance.Holds(game.chances[1])) return "EnemyChance out of range";
  if (game.money < 0) return "Money below zero";
  const auto& inventory = game.inventory;
  if (inventory[invArrows] < 0 || inventory[invOilFlasks] < 0) return "a negative supply count";
  if (!kFlag.Holds(inventory[invCloak]) || !kFlag.Holds(inventory[invMasterCloak]))
    return "a cloak count other than 0 or 1";
  if (!kKinds.Holds(game.encounter[0]) || !kKinds.Holds(game.met[0]))
    return "an unknown encounter kind";
  if (!kStories.Holds(game.story[0])) return "an unknown story";
  if (!kFlag.Holds(game.shop[0]) || !kFlag.Holds(game.shop[1])) return "a Shop flag not 0 or 1";
  const bool held = std::any_of(inventory.begin(), inventory.end(), [](auto n) { return n > 0; });
  std::int64_t level = 0;
  std::string why = CheckMet(game, held, level);
  if (why.empty()) why = CheckStory(game, held, level);
  if (why.empty()) why = CheckWindow(game, held);
  return why;
}

}  // namespace uGameLogic
