// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSave.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <span>

#include "EncounterRolls.h"
#include "ShopFront.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

// The format's name and version. Any change to the lines is a new version: a text of another
// version is refused rather than misread.
constexpr std::string_view kFormatLine = "Gloamrun saved game 2";

// Every number as written, not yet checked beyond being a 32-bit number.
struct TSavedGame {
  std::int32_t victimChance = 0, enemyChance = 0, money = 0, score = 0;
  std::array<std::int32_t, 4> inventory{};
  std::int32_t kind = 0, typeIndex = 0, difficulty = 0, reward = 0, penalty = 0;
  // The kind and TypeIndex of the one met last, who gave CurrentState.Name; 0 0: nobody yet.
  std::int32_t metKind = 0, metIndex = 0;
  std::int32_t story = 0, storyIndex = 0, storyNumber = 0;  // ShownStory
  std::int32_t shopButton = 0, shopOpen = 0;                // 0 or 1 each
  std::string focus;
};

// The lines of numbers in their order, each over the fields of game that it holds; the line
// "Focus" and the button's name follows them.
template <typename TGame, typename TLine>
void ForEachLine(TGame& g, TLine line) {
  line("Chances", {&g.victimChance, &g.enemyChance});
  line("Money", {&g.money});
  line("Score", {&g.score});
  line("Inventory", {&g.inventory[0], &g.inventory[1], &g.inventory[2], &g.inventory[3]});
  line("Encounter", {&g.kind, &g.typeIndex, &g.difficulty, &g.reward, &g.penalty});
  line("Met", {&g.metKind, &g.metIndex});
  line("Story", {&g.story, &g.storyIndex, &g.storyNumber});
  line("Shop", {&g.shopButton, &g.shopOpen});
}

// Reads the lines in their order. The first fault is kept as the refusal; what is read after
// it does not matter.
struct TReader {
  std::string_view rest;
  std::string refusal;

  void Refuse(std::string why) {
    if (refusal.empty()) refusal = std::move(why);
  }

  // The next line without its line feed; all that is left when no line feed is.
  std::string_view Line() {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    if (end == rest.size()) Refuse("the text is cut short");
    const std::string_view line = rest.substr(0, end);
    rest = rest.substr(std::min(end + 1, rest.size()));
    return line;
  }

  // The value of the next line, which must be "key value".
  std::string_view Value(std::string_view key) {
    const std::string_view line = Line();
    if (line.starts_with(std::string(key) + ' ')) return line.substr(key.size() + 1);
    Refuse("no " + std::string(key) + " line where it belongs");
    return {};
  }

  // The numbers, one blank apart, each as std::to_string writes it.
  void Numbers(std::string_view key, std::initializer_list<std::int32_t*> numbers) {
    std::string_view list = Value(key);
    std::size_t left = numbers.size();
    for (std::int32_t* number : numbers) {
      const std::size_t blank = list.find(' ');
      if ((blank == std::string_view::npos) != (--left == 0))
        return Refuse(std::string(key) + " holds another count of numbers");
      const std::string_view token = list.substr(0, blank);
      const char* end = token.data() + token.size();
      const auto read = std::from_chars(token.data(), end, *number);
      if (read.ec != std::errc() || read.ptr != end || std::to_string(*number) != token)
        Refuse(std::string(key) + " is not a 32-bit number");
      if (left > 0) list = list.substr(blank + 1);
    }
  }
};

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

// By TStory.
constexpr std::array<TTold, kStories.Count()> kTold = {{
    {kNobody, ekNone, false, TAmount::None, 0},                    // stNone
    {kNobody | kVictim | kEnemy, ekNone, true, TAmount::None, 0},  // stEmptyStreet
    {kVictim, ekVictim, true, TAmount::Level, 0},                  // stVictimSeen
    {kEnemy, ekEnemy, true, TAmount::Level, 0},                    // stEnemySeen
    {kVictim | kEnemy, ekNone, false, TAmount::None, 0},           // stSkipped
    {kEnemy, ekEnemy, false, TAmount::None, 0},                    // stSpotted
    {kVictim, ekNone, true, TAmount::Gain, kRobPoints},            // stRobSucceeded
    {kVictim, ekNone, true, TAmount::None, -kRobPoints},           // stRobFailed
    {kEnemy, ekNone, true, TAmount::Gain, kFightPoints},           // stFightWon
    {kEnemy, ekNone, true, TAmount::Gain, kFightPoints},           // stArrowWon
    {kEnemy, ekNone, false, TAmount::Gain, kFightPoints},          // stOilWon
    {kEnemy, ekNone, true, TAmount::Loss, -kFightPoints},          // stFightLostPaid
    {kEnemy, ekNone, true, TAmount::None, -kFightPoints},          // stFightLostBroke
}};

// Whether some draw of base and of factor gives value = base + factor x difficulty.
bool Drawable(std::int64_t value, TDrawRange base, TDrawRange factor, std::int64_t difficulty) {
  for (std::int64_t f = factor.lo; f <= factor.hi; ++f)
    if (base.Holds(value - f * difficulty)) return true;
  return false;
}

// The one met last, as rolled; sets the level met at. Nobody met: nothing won, lost or bought.
std::string CheckMet(const TSavedGame& g, bool held, std::int64_t& level) {
  if (g.metKind == static_cast<std::int32_t>(ekNone)) {
    const bool nothing = g.metIndex == 0 && g.difficulty == 0 && g.reward == 0 && g.penalty == 0 &&
                         g.money == 0 && g.score == 0 && !held;
    return nothing ? "" : "a game with nobody met that holds something";
  }
  const TEncounterRolls& rolls =
      g.metKind == static_cast<std::int32_t>(ekEnemy) ? kEnemyRolls : kVictimRolls;
  if (!rolls.typeIndex.Holds(g.metIndex)) return "a Met index of no one";
  level = std::int64_t{g.difficulty} - DifficultyAt(rolls, 0, g.metIndex);
  if (!kLevel.Holds(level)) return "a Difficulty that fits no level";
  if (!Drawable(g.reward, kRewardBase, rolls.rewardFactor, g.difficulty))
    return "a Reward no roll gives";
  if (!Drawable(g.penalty, rolls.penaltyBase, rolls.penaltyFactor, g.difficulty))
    return "a Penalty no roll gives";
  return {};
}

// The story against the encounter and the money, score and arrows it leaves.
std::string CheckStory(const TSavedGame& g, bool held, std::int64_t level) {
  const auto story = static_cast<TStory>(g.story);
  const TTold& told = kTold[static_cast<std::size_t>(g.story)];
  const std::int64_t money = g.money, number = g.storyNumber;
  if ((told.met & (1u << g.metKind)) == 0) return "a story about another than the one met";
  if (g.kind != static_cast<std::int32_t>(told.pending)) return "a Kind the story does not leave";
  if (!(told.three ? kTextIndex : TDrawRange{0, 0}).Holds(g.storyIndex))
    return "a story index out of range";
  const bool street = story == stNone || story == stEmptyStreet;
  if (g.typeIndex != (street ? g.storyIndex : g.metIndex))
    return "a TypeIndex the story does not leave";
  if (told.amount == TAmount::None && number != 0) return "a number in a story that shows none";
  if (told.amount == TAmount::Level && number != level) return "a sighting of another level";
  if (told.amount == TAmount::Gain) {  // all of the Reward, or what fitted below the limit
    if (number < 0 || number > g.reward) return "a gain that is not the Reward";
    if (number < g.reward && ((kMost - money) % kPriceStep != 0 || (money < kMost && !held)))
      return "a gain below the Reward with money not at its limit";
    if (money < number && !held) return "less money than won, and nothing bought";
  }
  if (told.amount == TAmount::Loss) {  // all of the Penalty, or all the money there was
    if (number < 1 || number > g.penalty) return "a loss that is not the Penalty";
    if (number < g.penalty && money != 0) return "a loss below the Penalty with money left";
  }
  if (story == stFightLostBroke && money != 0) return "money after a loss with none";
  if ((told.points > 0 && g.score < kLeast + told.points) ||
      (told.points < 0 && g.score > kMost + told.points))
    return "a score the outcome cannot leave";
  const bool byRoll = story == stRobSucceeded || story == stFightWon;
  if ((byRoll && g.difficulty >= kPercent.hi) ||
      (story == stArrowWon && g.difficulty >= kArrowRoll.hi))
    return "a win by a roll that cannot beat the Difficulty";
  // An arrow is spent on every fight while any are held, and always beats a Difficulty below
  // its least roll: without one, every arrow held now was bought since, in bundles.
  const bool lost = story == stOilWon || story == stFightLostPaid || story == stFightLostBroke;
  const std::int32_t arrows = g.inventory[invArrows];
  if ((story == stFightWon || (lost && g.difficulty < kArrowRoll.lo)) &&
      arrows % kArrowBundle != 0 && arrows != kMost)
    return "arrows held after a fight without one, not bought since";
  return {};
}

// The shop button, the panel and the focus as the game and its window leave them.
std::string CheckWindow(const TSavedGame& g, bool held) {
  const auto story = static_cast<TStory>(g.story);
  const std::string_view focus = g.focus;
  if (g.shopButton != (story != stNone && story != stSpotted))
    return "a shop button not as play leaves it";
  if (g.shopOpen != 0) {
    if (g.shopButton == 0) return "the shop open without its button";
    if (g.money < kShopMinimumMoney && !held) return "the shop open without money or purchase";
    const bool offer = std::any_of(kShopOffers.begin(), kShopOffers.end(),
                                   [focus](const TShopOffer& o) { return o.button == focus; });
    const bool other =
        std::find(kPanelButtons.begin(), kPanelButtons.end(), focus) != kPanelButtons.end();
    return offer || other ? "" : "the focus outside the open shop";
  }
  const bool deciding = story == stVictimSeen || story == stEnemySeen;
  const bool shownButton = focus == ControlName(TControl::BitBtn1) ||
                           (deciding && focus == ControlName(TControl::BitBtn2)) ||
                           (g.shopButton != 0 && focus == ControlName(TControl::BitBtn8));
  return shownButton ? "" : "the focus on no button shown";
}

// Why no play of this build leaves the game so, or "" when one could.
std::string CheckSavedGame(const TSavedGame& g) {
  if (!kVictimChance.Holds(g.victimChance)) return "VictimChance out of range";
  if (!kEnemyChance.Holds(g.enemyChance)) return "EnemyChance out of range";
  if (g.money < 0) return "Money below zero";
  const auto& inventory = g.inventory;
  if (inventory[invArrows] < 0 || inventory[invOilFlasks] < 0) return "a negative supply count";
  if (!kFlag.Holds(inventory[invCloak]) || !kFlag.Holds(inventory[invMasterCloak]))
    return "a cloak count other than 0 or 1";
  if (!kKinds.Holds(g.kind) || !kKinds.Holds(g.metKind)) return "an unknown encounter kind";
  if (!kStories.Holds(g.story)) return "an unknown story";
  if (!kFlag.Holds(g.shopButton) || !kFlag.Holds(g.shopOpen)) return "a Shop flag not 0 or 1";
  const bool held = std::any_of(inventory.begin(), inventory.end(), [](auto n) { return n > 0; });
  std::int64_t level = 0;
  std::string why = CheckMet(g, held, level);
  if (why.empty()) why = CheckStory(g, held, level);
  if (why.empty()) why = CheckWindow(g, held);
  return why;
}

// The names of the victims or the enemies, by TypeIndex.
std::span<const std::string> NamesOf(std::int32_t kind) {
  if (kind == static_cast<std::int32_t>(ekVictim)) return Texts.Victims;
  return Texts.Enemies;
}

// The kind and TypeIndex of the one named so, or 0 0 for nobody.
std::array<std::int32_t, 2> Met(const std::string& name) {
  for (const TEncounterKind kind : {ekVictim, ekEnemy}) {
    const auto names = NamesOf(static_cast<std::int32_t>(kind));
    const auto at = std::find(names.begin(), names.end(), name);
    if (at != names.end())
      return {static_cast<std::int32_t>(kind), static_cast<std::int32_t>(at - names.begin())};
  }
  return {};
}

}  // namespace

std::string SaveGame(const TKeptWindow& window) {
  const recCurrentState& s = CurrentState;
  const auto [metKind, metIndex] = Met(s.Name);
  const auto kind = static_cast<std::int32_t>(s.Kind);
  const auto story = static_cast<std::int32_t>(ShownStory.Text);
  const TSavedGame game{VictimChance,    EnemyChance,      Money,
                        Score,           Inventory,        kind,
                        s.TypeIndex,     s.Difficulty,     s.Reward,
                        s.Penalty,       metKind,          metIndex,
                        story,           ShownStory.Index, ShownStory.Number,
                        ShopButtonShown, window.shopOpen,  window.focus};
  std::string text = std::string(kFormatLine) + '\n';
  ForEachLine(game, [&text](std::string_view key, std::initializer_list<const std::int32_t*> ns) {
    text.append(key);
    for (const std::int32_t* n : ns) text.append(1, ' ').append(std::to_string(*n));
    text.append(1, '\n');
  });
  return text.append("Focus ").append(game.focus).append(1, '\n');
}

TRestoreOutcome RestoreGame(std::string_view saved) {
  TReader reader{saved, {}};
  if (reader.Line() != kFormatLine) reader.Refuse("another format or version");
  TSavedGame g;
  ForEachLine(g, [&reader](std::string_view key, std::initializer_list<std::int32_t*> numbers) {
    reader.Numbers(key, numbers);
  });
  g.focus = reader.Value("Focus");
  if (!reader.rest.empty()) reader.Refuse("more lines than a saved game holds");
  const std::string refusal = reader.refusal.empty() ? CheckSavedGame(g) : reader.refusal;
  if (!refusal.empty()) return {false, refusal, {}};

  VictimChance = g.victimChance;
  EnemyChance = g.enemyChance;
  Money = g.money;
  Score = g.score;
  Inventory = g.inventory;
  const std::string name =
      g.metKind == 0 ? "" : NamesOf(g.metKind)[static_cast<std::size_t>(g.metIndex)];
  CurrentState = {
      static_cast<TEncounterKind>(g.kind), g.difficulty, g.typeIndex, name, g.reward, g.penalty};
  ShownStory = {static_cast<TStory>(g.story), g.storyIndex, g.storyNumber};
  ShopButtonShown = g.shopButton != 0;
  ShowGame();
  WindowOps().SetVisible(TControl::ShopPanel, g.shopOpen != 0);
  return {true, {}, {g.shopOpen != 0, g.focus}};
}

}  // namespace uGameLogic
