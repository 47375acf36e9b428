// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the main area shows, from the game: the story as data and its text, and the whole main
// area written at once, as a restored game is shown.
#include <cstddef>

#include "TextFormat.h"
#include "uGameLogic.h"

namespace uGameLogic {

recShownStory ShownStory;
bool ShopButtonShown = false;

namespace {

// The text of its field that the story fills.
const std::string& Format(const recShownStory& story) {
  const auto i = static_cast<std::size_t>(story.Index);
  switch (story.Text) {
    case stEmptyStreet:
      return Texts.EmptyStreet.at(i);
    case stVictimSeen:
      return Texts.VictimSeen.at(i);
    case stEnemySeen:
      return Texts.EnemySeen.at(i);
    case stSkipped:
      return Texts.SkippedFmt;
    case stSpotted:
      return Texts.Spotted;
    case stRobSucceeded:
      return Texts.RobSucceeded.at(i);
    case stRobFailed:
      return Texts.RobFailed.at(i);
    case stFightWon:
      return Texts.FightWon.at(i);
    case stArrowWon:
      return Texts.ArrowWon.at(i);
    case stOilWon:
      return Texts.OilWon;
    case stFightLostPaid:
      return Texts.FightLostPaid.at(i);
    case stFightLostBroke:
      return Texts.FightLostBroke.at(i);
    case stNone:
      break;
  }
  static const std::string kNoStory;
  return kNoStory;
}

// The main button's caption for the game as it stands.
std::string_view MainCaption() {
  if (ShownStory.Text == stNone) return kCaptionStart;
  if (CurrentState.Kind == ekVictim) return kCaptionRob;
  if (CurrentState.Kind == ekEnemy && ShownStory.Text == stEnemySeen) return kCaptionAttack;
  return kCaptionNext;  // nothing pending, or an enemy that spotted the player
}

}  // namespace

std::string StoryText(const recShownStory& story) {
  const std::string& format = Format(story);
  switch (story.Text) {
    case stVictimSeen:
      return FormatText(format, {CurrentState.Name, story.Number}) + ' ' + Texts.RobPrompt;
    case stEnemySeen:
      return FormatText(format, {CurrentState.Name, story.Number}) + ' ' + Texts.FightPrompt;
    case stSkipped:
      return FormatText(format, {CurrentState.Name});
    default:
      return FormatText(format, {story.Number});
  }
}

void TellStory(const recShownStory& story) {
  ShownStory = story;
  WindowOps().SetText(TControl::lblMessage, StoryText(story));
}

void ShowGame() {
  TWindowOps& window = WindowOps();
  ChangeMoney(0);  // shows the money in both of its labels, as every change of it does
  window.SetText(TControl::lblScore, FormatText("%d", {Score}));
  ShowInventoryCounts();
  window.SetText(TControl::BitBtn1, MainCaption());
  if (!CurrentState.Name.empty()) window.SetText(TControl::BitBtn2, kCaptionSkip);
  window.SetVisible(TControl::BitBtn2,
                    MainCaption() == kCaptionRob || MainCaption() == kCaptionAttack);
  window.SetVisible(TControl::BitBtn8, ShopButtonShown);
  if (ShownStory.Text != stNone) window.SetText(TControl::lblMessage, StoryText(ShownStory));
}

}  // namespace uGameLogic
