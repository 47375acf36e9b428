// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstddef>

#include "EncounterRolls.h"
#include "TextFormat.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

void SetText(TControl control, std::string_view text) {
  WindowOps().SetText(control, text);
}

// A victim or an enemy waits for a decision: the main button acts, the skip button passes.
void OfferDecision(std::string_view sighting, std::string_view prompt,
                   std::string_view mainCaption) {
  std::string message(sighting);
  message += ' ';
  message += prompt;
  SetText(TControl::lblMessage, message);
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

void RollEnemy() {
  CurrentState.Kind = ekEnemy;
  CurrentState.TypeIndex = RandomBetween(0, kEnemyRolls.lastTypeIndex);
  const std::int32_t level = Draw(kLevel);
  CurrentState.Difficulty = DifficultyAt(kEnemyRolls, level, CurrentState.TypeIndex);
  CurrentState.Name = At(Texts.Enemies, CurrentState.TypeIndex);
  // Each sum draws its first term before its factor.
  const std::int32_t rewardBase = Draw(kRewardBase);
  CurrentState.Reward = rewardBase + Draw(kEnemyRolls.rewardFactor) * CurrentState.Difficulty;
  const std::int32_t penaltyBase = Draw(kEnemyRolls.penaltyBase);
  CurrentState.Penalty = penaltyBase + Draw(kEnemyRolls.penaltyFactor) * CurrentState.Difficulty;
  const std::string& seen = At(Texts.EnemySeen, RandomBetween(0, 2));
  OfferDecision(FormatText(seen, {CurrentState.Name, level}), Texts.FightPrompt, kCaptionAttack);
}

void RollVictim() {
  CurrentState.Kind = ekVictim;
  CurrentState.TypeIndex = RandomBetween(0, kVictimRolls.lastTypeIndex);
  const std::int32_t level = Draw(kLevel);
  CurrentState.Difficulty = DifficultyAt(kVictimRolls, level, CurrentState.TypeIndex);
  CurrentState.Name = At(Texts.Victims, CurrentState.TypeIndex);
  const std::int32_t rewardBase = Draw(kRewardBase);
  CurrentState.Reward = rewardBase + Draw(kVictimRolls.rewardFactor) * CurrentState.Difficulty;
  CurrentState.Penalty = 0;
  const std::string& seen = At(Texts.VictimSeen, RandomBetween(0, 2));
  OfferDecision(FormatText(seen, {CurrentState.Name, level}), Texts.RobPrompt, kCaptionRob);
}

void SettleFight(std::int32_t roll, bool arrowUsed) {
  if (roll > CurrentState.Difficulty) {
    const std::int32_t i = RandomBetween(0, 2);
    const std::int32_t gain = ChangeMoney(CurrentState.Reward);
    const std::string& text = At(arrowUsed ? Texts.ArrowWon : Texts.FightWon, i);
    SetText(TControl::lblMessage, FormatText(text, {gain}));
    ChangeScore(2);
  } else if (Inventory[invOilFlasks] > 0 && RandomBetween(0, 1) == 1) {
    const std::int32_t gain = ChangeMoney(CurrentState.Reward);
    SetText(TControl::lblMessage, FormatText(Texts.OilWon, {gain}));
    ChangeScore(2);
    --Inventory[invOilFlasks];
    ShowInventoryCounts();
  } else {
    if (Money > 0) {
      const std::int32_t i = RandomBetween(0, 2);
      const std::int32_t loss = ChangeMoney(-CurrentState.Penalty);
      SetText(TControl::lblMessage, FormatText(At(Texts.FightLostPaid, i), {loss}));
    } else {
      SetText(TControl::lblMessage, At(Texts.FightLostBroke, RandomBetween(0, 2)));
    }
    ChangeScore(-2);
  }
}

void SettleRobbery(std::int32_t roll) {
  const std::int32_t i = RandomBetween(0, 2);
  if (roll > CurrentState.Difficulty) {
    const std::int32_t gain = ChangeMoney(CurrentState.Reward);
    SetText(TControl::lblMessage, FormatText(At(Texts.RobSucceeded, i), {gain}));
    ChangeScore(1);
  } else {
    // The penalty of a victim is 0: the money labels are rewritten with the same value, and
    // the texts take the number without showing it.
    const std::int32_t loss = ChangeMoney(-CurrentState.Penalty);
    SetText(TControl::lblMessage, FormatText(At(Texts.RobFailed, i), {loss}));
    ChangeScore(-1);
  }
}

}  // namespace

void NewEncounter() {
  ReseedFromClock();
  // Each percent draw has 101 outcomes and the tests are strict.
  if (RandomBetween(0, 100) < EnemyChance) {
    RollEnemy();
  } else if (RandomBetween(0, 100) < VictimChance) {
    RollVictim();
  } else {
    CurrentState.Kind = ekNone;
    CurrentState.TypeIndex = RandomBetween(0, 2);
    SetText(TControl::lblMessage, At(Texts.EmptyStreet, CurrentState.TypeIndex));
    CloseDecision();
  }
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
    roll = RandomBetween(50, 100);
    --Inventory[invArrows];
    ShowInventoryCounts();
  } else {
    roll = RandomBetween(0, 100);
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
      SetText(TControl::lblMessage, Texts.Spotted);
      WindowOps().SetVisible(TControl::BitBtn8, false);
      return;
    }
  }
  CurrentState.Kind = ekNone;
  SetText(TControl::lblMessage, FormatText(Texts.SkippedFmt, {CurrentState.Name}));
}

}  // namespace uGameLogic
