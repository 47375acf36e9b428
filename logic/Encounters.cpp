// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>

#include "EncounterRolls.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

void SetText(TControl control, std::string_view text) {
  WindowOps().SetText(control, text);
}

// A victim or an enemy waits for a decision: the main button acts, the skip button passes.
void OfferDecision(const recShownStory& sighting, std::string_view mainCaption) {
  TellStory(sighting);
  SetText(TControl::BitBtn1, mainCaption);
  SetText(TControl::BitBtn2, kCaptionSkip);
  WindowOps().SetVisible(TControl::BitBtn2, true);
}

// The text at a drawn index; draws of an index are never negative.
template <typename TTexts>
const std::string& At(const TTexts& texts, std::int32_t index) {
  return texts[static_cast<std::size_t>(index)];
}

std::int32_t Draw(const TDrawRange& range) {
  return RandomBetween(range.lo, range.hi);
}

// Nothing waits for a decision any more.
void CloseDecision() {
  SetText(TControl::BitBtn1, kCaptionNext);
  WindowOps().SetVisible(TControl::BitBtn2, false);
}

// Someone of a kind is met: who, at what level, for what, as its rolls say.
template <typename TNames>
void RollMet(TEncounterKind kind, const TEncounterRolls& rolls, const TNames& names,
             TStory sighting, std::string_view mainCaption) {
  CurrentState.Kind = kind;
  CurrentState.TypeIndex = Draw(rolls.typeIndex);
  const std::int32_t level = Draw(kLevel);
  CurrentState.Difficulty = DifficultyAt(rolls, level, CurrentState.TypeIndex);
  CurrentState.Name = At(names, CurrentState.TypeIndex);
  // Each sum draws its first term before its factor; a kind without a penalty draws none.
  const std::int32_t rewardBase = Draw(kRewardBase);
  CurrentState.Reward = rewardBase + Draw(rolls.rewardFactor) * CurrentState.Difficulty;
  CurrentState.Penalty = 0;
  if (rolls.Penalised()) {
    const std::int32_t penaltyBase = Draw(rolls.penaltyBase);
    CurrentState.Penalty = penaltyBase + Draw(rolls.penaltyFactor) * CurrentState.Difficulty;
  }
  OfferDecision({sighting, Draw(kTextIndex), level}, mainCaption);
}

void SettleFight(std::int32_t roll, bool arrowUsed) {
  if (roll > CurrentState.Difficulty) {
    const std::int32_t i = Draw(kTextIndex);
    const std::int32_t gain = ChangeMoney(CurrentState.Reward);
    TellStory({arrowUsed ? stArrowWon : stFightWon, i, gain});
    ChangeScore(kFightPoints);
  } else if (Inventory[invOilFlasks] > 0 && RandomBetween(0, 1) == 1) {
    const std::int32_t gain = ChangeMoney(CurrentState.Reward);
    TellStory({stOilWon, 0, gain});
    ChangeScore(kFightPoints);
    --Inventory[invOilFlasks];
    ShowInventoryCounts();
  } else {
    if (Money > 0) {
      const std::int32_t i = Draw(kTextIndex);
      const std::int32_t loss = ChangeMoney(-CurrentState.Penalty);
      TellStory({stFightLostPaid, i, loss});
    } else {
      TellStory({stFightLostBroke, Draw(kTextIndex), 0});
    }
    ChangeScore(-kFightPoints);
  }
}

void SettleRobbery(std::int32_t roll) {
  const std::int32_t i = Draw(kTextIndex);
  if (roll > CurrentState.Difficulty) {
    const std::int32_t gain = ChangeMoney(CurrentState.Reward);
    TellStory({stRobSucceeded, i, gain});
    ChangeScore(kRobPoints);
  } else {
    // The penalty of a victim is 0: the money labels are rewritten with the same value, and
    // the texts do not show it.
    ChangeMoney(-CurrentState.Penalty);
    TellStory({stRobFailed, i, 0});
    ChangeScore(-kRobPoints);
  }
}

}  // namespace

void NewEncounter() {
  ReseedFromClock();
  // Each percent draw has 101 outcomes and the tests are strict.
  if (Draw(kPercent) < EnemyChance) {
    RollMet(ekEnemy, kEnemyRolls, Texts.Enemies, stEnemySeen, kCaptionAttack);
  } else if (Draw(kPercent) < VictimChance) {
    RollMet(ekVictim, kVictimRolls, Texts.Victims, stVictimSeen, kCaptionRob);
  } else {
    CurrentState.Kind = ekNone;
    CurrentState.TypeIndex = Draw(kTextIndex);
    TellStory({stEmptyStreet, CurrentState.TypeIndex, 0});
    CloseDecision();
  }
}

void PressMainButton() {
  ShopButtonShown = true;
  WindowOps().SetVisible(TControl::BitBtn8, true);
  TakeAction();
}

void TakeAction() {
  if (CurrentState.Kind == ekNone) {
    NewEncounter();
    return;
  }
  ReseedFromClock();
  // An arrow is spent on every fight while any are held, whatever the odds; victims are
  // never shot at.
  const bool arrowUsed = CurrentState.Kind == ekEnemy && Inventory[invArrows] > 0;
  std::int32_t roll = 0;
  if (arrowUsed) {
    roll = Draw(kArrowRoll);
    --Inventory[invArrows];
    ShowInventoryCounts();
  } else {
    roll = Draw(kPercent);
  }
  if (CurrentState.Kind == ekEnemy) {
    SettleFight(roll, arrowUsed);
  } else {
    SettleRobbery(roll);
  }
  CurrentState.Kind = ekNone;
  CloseDecision();
}

void SkipEncounter() {
  if (CurrentState.Kind == ekNone) return;
  CloseDecision();
  if (CurrentState.Kind == ekEnemy) {
    ReseedFromClock();
    const std::int32_t stealth = Inventory[invMasterCloak] > 0 ? 99
                                 : Inventory[invCloak] > 0     ? 80
                                                               : 50;
    if (RandomBetween(1, 100) > stealth) {
      // Kind stays ekEnemy: the next press of the main button fights this enemy, and the
      // shop stays closed until then.
      TellStory({stSpotted, 0, 0});
      ShopButtonShown = false;
      WindowOps().SetVisible(TControl::BitBtn8, false);
      return;
    }
  }
  CurrentState.Kind = ekNone;
  TellStory({stSkipped, 0, 0});
}

}  // namespace uGameLogic
