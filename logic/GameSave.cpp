// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSave.h"

#include "SaveCheck.h"
#include "SavedGameText.h"
#include "TextFormat.h"
#include "uGameLogic.h"

namespace uGameLogic {
namespace {

// Takes the game back, and shows it as the window showed it when it was saved.
void Restore(const TSavedGame& game) {
  VictimChance = game.victimChance;
  EnemyChance = game.enemyChance;
  Money = game.money;
  Score = game.score;
  Inventory = game.inventory;
  CurrentState = {static_cast<TEncounterKind>(game.kind),
                  game.difficulty,
                  game.typeIndex,
                  game.name,
                  game.reward,
                  game.penalty};
  const TShownWindow& shown = game.shown;
  TWindowOps& window = WindowOps();
  ChangeMoney(0);  // shows the money in both of its labels, as every change of it does
  window.SetText(TControl::lblScore, FormatText("%d", {Score}));
  ShowInventoryCounts();
  window.SetText(TControl::BitBtn1, shown.mainCaption);
  if (!shown.skipCaption.empty()) window.SetText(TControl::BitBtn2, shown.skipCaption);
  window.SetVisible(TControl::BitBtn2, shown.skipShown);
  window.SetVisible(TControl::BitBtn8, shown.shopButtonShown);
  if (!shown.story.empty()) window.SetText(TControl::lblMessage, shown.story);
  window.SetVisible(TControl::ShopPanel, shown.shopOpen);
}

}  // namespace

std::string SaveGame(const TShownWindow& shown) {
  const recCurrentState& current = CurrentState;
  return WriteSavedGame({VictimChance, EnemyChance, Money, Score, Inventory,
                         static_cast<std::int32_t>(current.Kind), current.TypeIndex,
                         current.Difficulty, current.Reward, current.Penalty, current.Name, shown});
}

TRestoreOutcome RestoreGame(std::string_view saved) {
  TSavedGame game;
  TRestoreOutcome outcome;
  outcome.refusal = ReadSavedGame(saved, game);
  if (outcome.refusal.empty()) outcome.refusal = CheckSavedGame(game);
  if (!outcome.refusal.empty()) return outcome;
  Restore(game);
  outcome.restored = true;
  outcome.shown = game.shown;
  return outcome;
}

}  // namespace uGameLogic
