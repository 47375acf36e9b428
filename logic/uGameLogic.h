// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game itself: state of one game in module globals, the 49 game texts, the encounter
// engine and the shop purchases. Writes to the window only through WindowOps().
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "EncounterRolls.h"
#include "GameRandom.h"
#include "WindowOps.h"

namespace uGameLogic {

enum class TEncounterKind : std::uint8_t { ekNone = 0, ekVictim = 1, ekEnemy = 2 };
using enum TEncounterKind;

enum TInventorySlot : std::int32_t {
  invArrows = 0,
  invOilFlasks = 1,
  invCloak = 2,
  invMasterCloak = 3,
};

// The pending encounter. Settling or passing one resets Kind alone: the other fields keep
// the last victim or enemy until NewEncounter rolls the next one.
struct recCurrentState {
  TEncounterKind Kind = ekNone;
  std::int32_t Difficulty = 0;  // a roll must be strictly greater to win
  std::int32_t TypeIndex = 0;   // into Victims, Enemies, or the EmptyStreet text shown
  std::string Name;
  std::int32_t Reward = 0;
  std::int32_t Penalty = 0;  // 0 for a victim
};

// Each kind of text has one for every index drawn; every draw of an index starts at 0.
using TText3 = std::array<std::string, kTextIndex.Count()>;
static_assert(kTextIndex.lo == 0 && kEnemyRolls.typeIndex.lo == 0 &&
              kVictimRolls.typeIndex.lo == 0);

// The game texts, UTF-8. "%s" takes a name, "%d" a number (see FormatText).
struct recStringsArray {
  TText3 EmptyStreet;
  TText3 VictimSeen;
  TText3 EnemySeen;
  std::string RobPrompt;
  std::string FightPrompt;
  std::string SkippedFmt;
  std::string Spotted;
  std::array<std::string, kVictimRolls.typeIndex.Count()> Victims;  // by TypeIndex
  std::array<std::string, kEnemyRolls.typeIndex.Count()> Enemies;
  TText3 RobSucceeded;
  TText3 RobFailed;
  TText3 FightWon;
  TText3 ArrowWon;
  std::string OilWon;
  TText3 FightLostPaid;
  TText3 FightLostBroke;
};

extern recStringsArray Texts;
extern std::int32_t VictimChance;              // percent threshold for a victim, kVictimChance
extern std::int32_t EnemyChance;               // percent threshold for an enemy, kEnemyChance
extern std::int32_t Money;                     // never below 0
extern std::int32_t Score;                     // may fall below 0; held within the 32-bit range
extern std::array<std::int32_t, 4> Inventory;  // by TInventorySlot; cloaks hold 0 or 1
extern recCurrentState CurrentState;

// Which game text the story label shows.
enum class TStory : std::uint8_t {
  stNone,  // nothing yet: the story label is empty until the first press
  stEmptyStreet,
  stVictimSeen,  // the sighting, then RobPrompt
  stEnemySeen,   // the sighting, then FightPrompt
  stSkipped,
  stSpotted,
  stRobSucceeded,
  stRobFailed,
  stFightWon,
  stArrowWon,
  stOilWon,
  stFightLostPaid,
  stFightLostBroke,
};
using enum TStory;

// The story last written into lblMessage, as data. The name it may show is CurrentState.Name.
struct recShownStory {
  TStory Text = stNone;
  std::int32_t Index = 0;   // which of the three texts of its field; 0 for a field of one text
  std::int32_t Number = 0;  // the level of a sighting, the money won or lost; 0 for the others

  bool operator==(const recShownStory&) const = default;
};

// What the main area shows beyond the figures, kept as the game writes it.
extern recShownStory ShownStory;
extern bool ShopButtonShown;  // BitBtn8

// Captions the engine writes into the main and the skip button; the main button's first.
inline constexpr std::string_view kCaptionStart = "Начать игру";
inline constexpr std::string_view kCaptionAttack = "Атаковать!";
inline constexpr std::string_view kCaptionRob = "Грабить!";
inline constexpr std::string_view kCaptionNext = "Дальше...";
inline constexpr std::string_view kCaptionSkip = "Пропустить";

// Fills Texts. Called once, when the window is created, before NewGame.
void InitTexts();

// Reseeds, draws VictimChance then EnemyChance, and zeroes money, score, inventory and the
// pending encounter; no story is shown and the shop button is hidden. Writes no control: the
// window's initial captions already show that.
void NewGame();

// Adds delta to Money, never letting it fall below 0 (nor past the 32-bit maximum), and
// shows it in both money labels. Returns the absolute value of the change applied.
std::int32_t ChangeMoney(std::int32_t delta);

// Reseeds, scales points by a multiplier drawn from 1..Score/5+1 (1 at a score of 0 or
// below), adds them to Score saturating at the 32-bit limits, and shows the score.
// Returns the absolute value of the change applied.
std::int32_t ChangeScore(std::int32_t points);

// Shows the arrow and oil flask counters; the cloaks have none.
void ShowInventoryCounts();

// The main button's press: shows the shop button (hidden before the first press and after
// being spotted), then takes the step.
void PressMainButton();
// The main button's step: rolls a new encounter when none is pending, else settles it.
void TakeAction();
// The skip button's step: passes the pending encounter by; an enemy may spot the player.
void SkipEncounter();
// Rolls the next encounter; called only by TakeAction.
void NewEncounter();

// Writes the story into lblMessage and keeps it as ShownStory.
void TellStory(const recShownStory& story);
// The text lblMessage shows for the story; "" for stNone. Requires InitTexts and an Index
// within its field.
std::string StoryText(const recShownStory& story);
// Writes every control of the main area from the game: the figures, the story, the captions
// of BitBtn1 and BitBtn2 and whether BitBtn2 and BitBtn8 are shown. A game not begun writes
// no story, and BitBtn2's caption is written once someone has been met, as play writes them.
void ShowGame();

// Buys amount units for price, or warns that the money is short. True when bought. A counter
// holds at most the 32-bit maximum: units past it are lost, as money past its limit is.
bool BuySupply(std::string_view name, TInventorySlot slot, std::int32_t amount, std::int32_t price);
// Buys a cloak for price, or warns that one is owned already or that the money is short.
// True when bought.
bool BuyCloak(std::string_view name, TInventorySlot slot, std::int32_t price);

}  // namespace uGameLogic
