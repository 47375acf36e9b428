// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveCheck.h"

#include <algorithm>
#include <optional>

#include "EncounterRolls.h"
#include "SavedStory.h"
#include "ShopFront.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

constexpr TDrawRange kVictimChance{50, 90};
constexpr TDrawRange kEnemyChance{30, 50};
constexpr TDrawRange kCloakHeld{0, 1};
constexpr TDrawRange kEmptyStreetIndex{0, 2};
// The shop panel's buttons beside the buy buttons: "Готово" and "Инвентарь".
constexpr std::array<std::string_view, 2> kPanelButtons = {"BitBtn7", "BitBtn9"};

// The victim or enemy met last, known by its name.
struct TMet {
  TEncounterKind kind;
  std::int32_t typeIndex;
  const TEncounterRolls& rolls;
};

template <typename TNames>
std::optional<std::int32_t> IndexOf(const TNames& names, const std::string& name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<std::int32_t>(found - names.begin());
}

std::optional<TMet> MetByName(const std::string& name) {
  if (const auto index = IndexOf(Texts.Victims, name)) return TMet{ekVictim, *index, kVictimRolls};
  if (const auto index = IndexOf(Texts.Enemies, name)) return TMet{ekEnemy, *index, kEnemyRolls};
  return std::nullopt;
}

// Whether some draw of base and of factor gives value = base + factor x difficulty.
bool Drawable(std::int64_t value, TDrawRange base, TDrawRange factor, std::int64_t difficulty) {
  for (std::int64_t f = factor.lo; f <= factor.hi; ++f) {
    if (base.Holds(value - f * difficulty)) return true;
  }
  return false;
}

// A victim or an enemy that waits must be the one met last.
std::string CheckPending(const TSavedGame& game, const TMet& met) {
  const auto kind = static_cast<TEncounterKind>(game.kind);
  if (kind == ekNone || (kind == met.kind && game.typeIndex == met.typeIndex)) return {};
  return "a pending encounter that is not the one named";
}

// The level the met one was seen at, or "" and the reason its figures fit no roll.
std::string CheckRoll(const TSavedGame& game, const TMet& met, std::int64_t& level) {
  level = std::int64_t{game.difficulty} - DifficultyAt(met.rolls, 0, met.typeIndex);
  if (!kLevel.Holds(level)) return "a Difficulty that fits no level";
  if (!Drawable(game.reward, kRewardBase, met.rolls.rewardFactor, game.difficulty)) {
    return "a Reward that no roll gives";
  }
  if (!Drawable(game.penalty, met.rolls.penaltyBase, met.rolls.penaltyFactor, game.difficulty)) {
    return "a Penalty that no roll gives";
  }
  return {};
}

// Before the first press: a new game, as NewGame leaves it, with the odds it drew.
std::string CheckNotBegun(const TSavedGame& game) {
  TSavedGame fresh;
  fresh.victimChance = game.victimChance;
  fresh.enemyChance = game.enemyChance;
  fresh.shown = {"", std::string(kCaptionStart), "", false, false, false, "BitBtn1"};
  return game == fresh ? "" : "a game not yet begun that holds something";
}

// Only empty streets so far: nothing won, lost or bought, and the skip button never shown.
std::string CheckNobodyMet(const TSavedGame& game) {
  if (!kEmptyStreetIndex.Holds(game.typeIndex)) return "a TypeIndex out of range";
  TSavedGame streets;
  streets.victimChance = game.victimChance;
  streets.enemyChance = game.enemyChance;
  streets.typeIndex = game.typeIndex;
  const std::string& story = Texts.EmptyStreet[static_cast<std::size_t>(game.typeIndex)];
  streets.shown = {story, std::string(kCaptionNext), "", false, true, false, game.shown.focus};
  return game == streets ? "" : "a game with only empty streets that holds something";
}

// The window and the story while a victim or an enemy waits, or after the last one met.
std::string CheckWindow(const TSavedGame& game, const TMet& met, std::int64_t level) {
  const TShownWindow& shown = game.shown;
  const auto kind = static_cast<TEncounterKind>(game.kind);
  if (shown.skipCaption != kCaptionSkip) return "a skip button caption not of the game";
  const bool deciding = shown.skipShown && shown.shopButtonShown;
  const auto level32 = static_cast<std::int32_t>(level);
  if (kind == ekVictim) {
    if (shown.mainCaption != kCaptionRob || !deciding) return "buttons that do not offer a robbery";
    return IsSighting(shown.story, ekVictim, game.name, level32) ? "" : "not the victim's story";
  }
  if (kind == ekEnemy && shown.mainCaption == kCaptionAttack) {
    if (!deciding) return "buttons that do not offer a fight";
    return IsSighting(shown.story, ekEnemy, game.name, level32) ? "" : "not the enemy's story";
  }
  if (shown.mainCaption != kCaptionNext || shown.skipShown) return "buttons of no state";
  if (kind == ekEnemy) {  // it spotted the player, who must fight it next
    if (shown.shopButtonShown || shown.shopOpen) return "the shop reachable before a forced fight";
    return shown.story == Texts.Spotted ? "" : "not the story of being spotted";
  }
  if (!shown.shopButtonShown) return "the shop button hidden with nothing pending";
  if (kEmptyStreetIndex.Holds(game.typeIndex) &&
      shown.story == Texts.EmptyStreet[static_cast<std::size_t>(game.typeIndex)]) {
    return {};
  }
  if (game.typeIndex != met.typeIndex) return "a TypeIndex that is not the one named";
  return IsOutcome(shown.story, met.kind, game.name, game.reward, game.penalty)
             ? ""
             : "a story the game could not have shown";
}

std::string CheckFocus(const TShownWindow& shown) {
  const std::string_view focus = shown.focus;
  if (shown.shopOpen) {
    const bool offer = std::any_of(kShopOffers.begin(), kShopOffers.end(),
                                   [focus](const TShopOffer& o) { return o.button == focus; });
    const bool other =
        std::find(kPanelButtons.begin(), kPanelButtons.end(), focus) != kPanelButtons.end();
    return offer || other ? "" : "the focus outside the open shop";
  }
  const bool shownButton = focus == "BitBtn1" || (focus == "BitBtn2" && shown.skipShown) ||
                           (focus == "BitBtn8" && shown.shopButtonShown);
  return shownButton ? "" : "the focus on no button shown";
}

}  // namespace

std::string CheckSavedGame(const TSavedGame& game) {
  if (!kVictimChance.Holds(game.victimChance)) return "VictimChance out of range";
  if (!kEnemyChance.Holds(game.enemyChance)) return "EnemyChance out of range";
  if (game.money < 0) return "Money below zero";
  if (game.inventory[invArrows] < 0 || game.inventory[invOilFlasks] < 0) {
    return "a negative supply count";
  }
  if (!kCloakHeld.Holds(game.inventory[invCloak]) ||
      !kCloakHeld.Holds(game.inventory[invMasterCloak])) {
    return "a cloak count other than 0 or 1";
  }
  if (game.kind < 0 || game.kind > static_cast<std::int32_t>(ekEnemy)) {
    return "an unknown encounter kind";
  }
  if (game.shown.shopOpen && !game.shown.shopButtonShown) return "the shop open without its button";
  std::string why;
  if (game.shown.mainCaption == kCaptionStart) {
    why = CheckNotBegun(game);
  } else if (game.name.empty()) {
    why = CheckNobodyMet(game);
  } else if (const std::optional<TMet> met = MetByName(game.name)) {
    std::int64_t level = 0;
    why = CheckPending(game, *met);
    if (why.empty()) why = CheckRoll(game, *met, level);
    if (why.empty()) why = CheckWindow(game, *met, level);
  } else {
    why = "a Name that is no victim's or enemy's";
  }
  return why.empty() ? CheckFocus(game.shown) : why;
}

}  // namespace uGameLogic
