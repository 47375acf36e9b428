// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a restore refuses: a text cut or edited, of another format, with values out of
// range or a window that does not fit the game. Each row edits the text saved in a situation
// reached by playing and restores it into a page with a game of its own, which must come out
// of the refusal untouched, and for the row's reason. Edits that stay within the game are taken.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "GameSave.h"
#include "SavedGameFixture.h"

namespace {

using namespace uGameLogic;
using savedgame::Situation;
using savedgame::StateOf;

using TEdit = std::function<std::string(const std::string&)>;

// The position of the value of the line "key value".
std::size_t ValueAt(const std::string& text, const std::string& key) {
  // The line feed before the key ties the match to the start of a line, so the text's first line
  // cannot be found this way. The blank after it keeps a key from matching a longer one that
  // begins the same.
  const std::size_t line = text.find("\n" + key + " ");
  // EXPECT_NE does not stop the caller: with a key that is not there the test is marked failed,
  // and the position returned below means nothing.
  EXPECT_NE(line, std::string::npos) << key;
  // Skips the line feed, the key and the blank: with the line feed at 30, the value of Money
  // starts at 30 + 5 + 2 = 37.
  return line + key.size() + 2;
}

// The value runs up to the line feed that ends its line, so a line with nothing after the blank
// gives an empty string.
std::string ValueOf(const std::string& text, const std::string& key) {
  const std::size_t at = ValueAt(text, key);
  return text.substr(at, text.find('\n', at) - at);
}

// For lines that hold a single number, such as Difficulty, TypeIndex or Reward. std::stoi throws
// on a value that does not start with a number and stops at the first character after the digits,
// so of several numbers it would give just the first.
std::int32_t NumberOf(const std::string& text, const std::string& key) {
  return std::stoi(ValueOf(text, key));
}

// The text with the value of one line replaced; the value may come from the text itself.
TEdit Set(const std::string& key, std::function<std::string(const std::string&)> value) {
  // Key and value are captured by copy, because the edit is stored in a table and runs long after
  // Set has returned. The value function is given the whole text rather than the old value, so it
  // can work from other lines too; the line feed that ends the line is kept.
  return [key, value](const std::string& text) {
    const std::size_t at = ValueAt(text, key);
    return text.substr(0, at) + value(text) + text.substr(text.find('\n', at));
  };
}
// A string literal picks this overload, since it is not callable and cannot become a
// std::function; a lambda picks the one above.
TEdit Set(const std::string& key, const std::string& value) {
  return Set(key, [value](const std::string&) { return value; });
}

// The Difficulty of the encounter waiting in the text, met at a level.
std::string DifficultyAtLevel(const std::string& text, std::int32_t level, std::int32_t step) {
  // The inverse of level = Difficulty - 5 - step * TypeIndex, where step is 4 for enemies and 2
  // for victims. An enemy with TypeIndex 3 put at level 76 gets 76 + 5 + 4 * 3 = 93, and at level
  // 0 it gets 17; levels run from 1 to 75, so both lie just outside.
  return std::to_string(level + 5 + step * NumberOf(text, "TypeIndex"));
}

// One case: the situation to play to and the edit made to the text saved there. The name becomes
// part of the test's name, so it may hold only letters, digits and underscores and must be unique
// within its table.
struct Row {
  const char* name;
  Situation situation;
  TEdit edit;
  const char* refusal;  // part of the reason given; none for an edit that is taken
};

// GoogleTest finds this through the namespace of Row; without it a failure would print the row as
// raw bytes.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// Joins the playing fixture with a row as the parameter, so that one test body serves all three
// tables.
class SavedGameEdit : public savedgame::SavedGameTest, public testing::WithParamInterface<Row> {};

// Saves a game reached by playing, edits the text and restores it over a different game. A row
// without a refusal must restore and save again as the same text; the others must fail for their
// own reason and leave the state and the window as they were.
TEST_P(SavedGameEdit, IsRefusedWholeOrTakenAsAGameOfThisBuild) {
  const Row& row = GetParam();
  Reach(row.situation);
  // A fatal failure inside Reach returns only from Reach, so without this check the test would go
  // on to save a game in the wrong situation.
  ASSERT_FALSE(HasFatalFailure());
  // Must come before NewPage, which replaces both the game and the window that are saved here.
  const std::string saved = SaveGame(player.Shown());
  const std::string edited = row.edit(saved);

  // Reach starts its pages from seeds 1, 1001 and so on below 100000, so this page plays from
  // other seeds than the saved game did.
  NewPage(424242);
  // The state and the number of window calls are taken after NewPage, so that what starting the
  // page does is not put down to the restore.
  const auto before = StateOf();
  const std::size_t calls = player.window->calls.size();
  const TRestoreOutcome outcome = RestoreGame(edited);
  if (row.refusal == nullptr) {
    EXPECT_TRUE(outcome.restored) << outcome.refusal << "\n" << edited;
    // Saves from the restored globals and the window contents that the restore handed back.
    // Equality with the edited text shows that no value was dropped, clamped or rewritten on the
    // way.
    EXPECT_EQ(SaveGame(outcome.shown), edited);
    // The checks below are for refused rows only, and HasSubstr must not be given the null refusal
    // of a taken row.
    return;
  }
  EXPECT_FALSE(outcome.restored) << edited;
  // Checking the reason keeps a row from passing because some other rule turned the text down
  // first.
  EXPECT_THAT(outcome.refusal, testing::HasSubstr(row.refusal)) << edited;
  EXPECT_EQ(StateOf(), before);
  // The state alone would not show a restore that drew part of the game before it gave up; a
  // longer call list does.
  EXPECT_EQ(player.window->calls.size(), calls) << "the refused restore wrote to the window";
}

// Stands ahead of the tables because they copy it while they are initialised, and objects of one
// source file are initialised in the order they are defined.
const TEdit kUnedited = [](const std::string& text) { return text; };
// The usual starting point for edits: somebody is named, a fight is offered and the skip button is
// shown, so there is a value to spoil on many lines.
const Situation kEnemy = Situation::EnemyWaits;

// clang-format off
const Row kFormatRows[] = {
  {"Empty", kEnemy, [](const std::string&) { return std::string(); }, "cut short"},
  {"LastLineFeedCut", kEnemy, [](const std::string& t) { return t.substr(0, t.size() - 1); }, "cut short"},
  {"NextVersion", kEnemy, [](const std::string& t) { return "Gloamrun saved game 2" + t.substr(t.find('\n')); }, "another format"},
  {"OtherProgram", kEnemy, [](const std::string& t) { return "{\"money\": 5}\n" + t.substr(t.find('\n') + 1); }, "another format"},
  {"CarriageReturns", kEnemy, [](const std::string& t) {
     // The first line now ends in a carriage return too, so the text is already refused at its
     // format line, before any value is read.
     std::string out;
     for (const char c : t) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
     return out;
   }, "another format"},
  {"LineMissing", kEnemy, [](const std::string& t) {
     // Cuts from the line feed before Kind up to the one that ends its line. That second line feed
     // stays and ends the previous line, so exactly one line goes missing.
     const std::size_t at = t.find("\nKind ");
     return t.substr(0, at) + t.substr(t.find('\n', at + 1));
   }, "no Kind line"},
  {"KeysSwapped", kEnemy, [](const std::string& t) {
     // Swaps the keys and leaves the values where they are. After the first replacement there are
     // two Score lines, so the second search starts past the first of them; this relies on Money
     // standing before Score. The 7 is the line feed, five letters and the blank.
     std::string out = t;
     out.replace(out.find("\nMoney "), 7, "\nScore ");
     out.replace(out.find("\nScore ", out.find("\nScore ") + 1), 7, "\nMoney ");
     return out;
   }, "no Money line"},
  {"LineMore", kEnemy, [](const std::string& t) { return t + "Extra 1\n"; }, "more lines"},
  {"MoneyNegative", kEnemy, Set("Money", "-1"), "Money below zero"},
  {"MoneyPast32Bits", kEnemy, Set("Money", "2147483648"), "Money past the 32-bit range"},
  {"MoneyPast64Bits", kEnemy, Set("Money", "99999999999999999999"), "Money past the 32-bit range"},
  {"ScorePast32Bits", kEnemy, Set("Score", "2147483648"), "Score past the 32-bit range"},
  {"ScoreBelow32Bits", kEnemy, Set("Score", "-2147483649"), "Score past the 32-bit range"},
  {"MoneyWithPlus", kEnemy, Set("Money", "+5"), "Money is not a number"},
  {"MoneyWithLeadingZero", kEnemy, Set("Money", "0500"), "Money is not a number"},
  {"MoneyWithLetters", kEnemy, Set("Money", "12a"), "Money is not a number"},
  {"MoneyEmpty", kEnemy, Set("Money", ""), "Money is not a number"},
  {"ScoreMinusZero", kEnemy, Set("Score", "-0"), "Score is not a number"},
  {"VictimChanceLow", kEnemy, Set("VictimChance", "49"), "VictimChance out of range"},
  {"VictimChanceHigh", kEnemy, Set("VictimChance", "91"), "VictimChance out of range"},
  {"EnemyChanceLow", kEnemy, Set("EnemyChance", "29"), "EnemyChance out of range"},
  {"EnemyChanceForced", kEnemy, Set("EnemyChance", "101"), "EnemyChance out of range"},
  {"ArrowsNegative", kEnemy, Set("Inventory", "-1 0 0 0"), "negative supply"},
  {"FlasksNegative", kEnemy, Set("Inventory", "0 -5 0 0"), "negative supply"},
  {"TwoCloaks", kEnemy, Set("Inventory", "0 0 2 0"), "cloak count"},
  {"MasterCloakNegative", kEnemy, Set("Inventory", "0 0 0 -1"), "cloak count"},
  {"InventoryShort", kEnemy, Set("Inventory", "0 0 0"), "Inventory is not a number"},
  {"InventoryLong", kEnemy, Set("Inventory", "0 0 0 0 0"), "Inventory is not a number"},
  {"InventoryDoubleBlank", kEnemy, Set("Inventory", "0  0 0 0"), "Inventory is not a number"},
  {"KindUnknown", kEnemy, Set("Kind", "3"), "unknown encounter kind"},
  {"KindNegative", kEnemy, Set("Kind", "-1"), "unknown encounter kind"},
  {"KindByName", kEnemy, Set("Kind", "ekEnemy"), "Kind is not a number"},
  {"ShownUnknown", kEnemy, Set("Shown", "BitBtn2 BitBtn8 BitBtn9"), "cannot be shown"},
  {"ShownTwice", kEnemy, Set("Shown", "BitBtn2 BitBtn2 BitBtn8"), "cannot be shown"},
  {"ShownOutOfOrder", kEnemy, Set("Shown", "BitBtn8 BitBtn2"), "cannot be shown"},
  {"ShownTrailingBlank", kEnemy, Set("Shown", "BitBtn2 BitBtn8 "), "cannot be shown"},
};

// These rows keep the layout of the text and break its agreement with the game or between its
// lines. The next TypeIndex is taken modulo 7, so 6 wraps to 0 and stays a valid index that only
// the name contradicts. Rewards are put on either side of what a roll can give: at Difficulty 40
// the enemy rows write 9 + 80 = 89 and 26 + 200 = 226, and the victim row 26 + 120 = 146.
const Row kGameRows[] = {
  {"EnemyOfAnotherType", kEnemy, Set("TypeIndex", [](const std::string& t) { return std::to_string((NumberOf(t, "TypeIndex") + 1) % 7); }), "not the one named"},
  {"EnemyTypeIndexPastTheList", kEnemy, Set("TypeIndex", "7"), "not the one named"},
  {"EnemyNamedAsAVictim", kEnemy, Set("Name", "Пирата"), "not the one named"},
  {"NameOfNoOne", kEnemy, Set("Name", "Дракона"), "no victim's or enemy's"},
  {"EnemyBelowLevel1", kEnemy, Set("Difficulty", [](const std::string& t) { return DifficultyAtLevel(t, 0, 4); }), "fits no level"},
  {"EnemyAboveLevel75", kEnemy, Set("Difficulty", [](const std::string& t) { return DifficultyAtLevel(t, 76, 4); }), "fits no level"},
  {"EnemyRewardBelowAnyRoll", kEnemy, Set("Reward", [](const std::string& t) { return std::to_string(9 + 2 * NumberOf(t, "Difficulty")); }), "Reward"},
  {"EnemyRewardAboveAnyRoll", kEnemy, Set("Reward", [](const std::string& t) { return std::to_string(26 + 5 * NumberOf(t, "Difficulty")); }), "Reward"},
  {"EnemyWithoutPenalty", kEnemy, Set("Penalty", "0"), "Penalty"},
  {"VictimWithPenalty", Situation::VictimWaits, Set("Penalty", "1"), "Penalty"},
  {"VictimRewardAboveAnyRoll", Situation::VictimWaits, Set("Reward", [](const std::string& t) { return std::to_string(26 + 3 * NumberOf(t, "Difficulty")); }), "Reward"},
  {"VictimBelowLevel1", Situation::VictimWaits, Set("Difficulty", [](const std::string& t) { return DifficultyAtLevel(t, 0, 2); }), "fits no level"},
  {"MainCaptionOfNoGame", kEnemy, Set("BitBtn1", "Бежать!"), "buttons of no state"},
  {"MainCaptionOfAVictim", kEnemy, Set("BitBtn1", "Грабить!"), "buttons of no state"},
  {"SkipCaptionOfNoGame", kEnemy, Set("BitBtn2", "Убежать"), "skip button caption"},
  {"FightOfferedWithoutSkip", kEnemy, Set("Shown", "BitBtn8"), "do not offer a fight"},
  {"ShopOpenWithoutItsButton", kEnemy, Set("Shown", "BitBtn2 ShopPanel"), "shop open without its button"},
  {"FocusOnAHiddenButton", kEnemy, Set("Focus", "BitBtn7"), "focus on no button shown"},
  {"FocusNowhere", kEnemy, Set("Focus", ""), "focus on no button shown"},
  {"FocusOnTheBox", kEnemy, Set("Focus", "MessageOk"), "focus on no button shown"},
  {"StoryEdited", kEnemy, Set("lblMessage", [](const std::string& t) { return ValueOf(t, "lblMessage") + "!"; }), "not the enemy's story"},
  {"StoryOfAnotherLevel", kEnemy, Set("lblMessage", [](const std::string& t) {
     const std::string story = ValueOf(t, "lblMessage");
     // The level is the word just before the marker: the search goes back from there to the
     // nearest blank, and the digits start one past it.
     const std::size_t end = story.find(" уровня");
     const std::size_t start = story.rfind(' ', end - 1) + 1;
     const int level = std::stoi(story.substr(start, end - start));
     // 10 becomes 11, but 75 becomes 74, so the new level is still one the game can show and is
     // wrong only against the saved Difficulty.
     return story.substr(0, start) + std::to_string(level == 75 ? 74 : level + 1) + story.substr(end);
   }), "not the enemy's story"},
  {"StoryOfAVictim", Situation::VictimWaits, Set("lblMessage", "Вы видите Вора 10 уровня, на поясе кошелек, туго набитый монетами. Хотите ограбить?"), "not the victim's story"},
  {"StoryOfABox", Situation::AfterWin, Set("lblMessage", "У вас недостаточно денег, чтобы купить стрелы."), "could not have shown"},
  {"StoryEmpty", Situation::AfterWin, Set("lblMessage", ""), "could not have shown"},
  {"WinOfMoreThanTheReward", Situation::AfterWin, Set("lblMessage", [](const std::string& t) {
     // AfterWin is recognised by "(+" in the story, so the search finds it. The digits from there
     // to the next blank are replaced by one more than the saved Reward, for example 121 for a
     // Reward of 120.
     const std::string story = ValueOf(t, "lblMessage");
     const std::size_t plus = story.find("(+") + 2;
     const std::size_t end = story.find(' ', plus);
     return story.substr(0, plus) + std::to_string(NumberOf(t, "Reward") + 1) + story.substr(end);
   }), "could not have shown"},
  {"OutcomeOfAnotherType", Situation::AfterWin, Set("TypeIndex", [](const std::string& t) { return std::to_string(NumberOf(t, "TypeIndex") == 5 ? 6 : 5); }), "not the one named"},
  {"SpottedWithTheShopButton", Situation::Spotted, Set("Shown", "BitBtn8"), "shop reachable"},
  {"SpottedStoryOfASighting", Situation::Spotted, Set("lblMessage", "Вы тактично пропустили Вора."), "not the story of being spotted"},
  {"MoneyBeforeAnyoneMet", Situation::OnlyEmptyStreets, Set("Money", "600"), "only empty streets"},
  {"AnotherEmptyStreet", Situation::OnlyEmptyStreets, Set("TypeIndex", [](const std::string& t) { return std::to_string((NumberOf(t, "TypeIndex") + 1) % 3); }), "only empty streets"},
  {"ScoreBeforeTheFirstPress", Situation::NotBegun, Set("Score", "1"), "not yet begun"},
  {"StoryBeforeTheFirstPress", Situation::NotBegun, Set("lblMessage", "Он вас заметил!"), "not yet begun"},
  {"ShopFocusWithTheShopClosed", Situation::AfterWin, Set("Focus", "BitBtn3"), "focus on no button shown"},
  {"MainFocusWithTheShopOpen", Situation::ShopOpen, Set("Focus", "BitBtn1"), "focus outside the open shop"},
};

// Edits that leave a game this build can reach, at the edges of its ranges.
const Row kTakenRows[] = {
  {"NotBegun", Situation::NotBegun, kUnedited, nullptr},
  {"OnlyEmptyStreets", Situation::OnlyEmptyStreets, kUnedited, nullptr},
  {"VictimWaits", Situation::VictimWaits, kUnedited, nullptr},
  {"EnemyWaits", kEnemy, kUnedited, nullptr},
  {"Spotted", Situation::Spotted, kUnedited, nullptr},
  {"AfterWin", Situation::AfterWin, kUnedited, nullptr},
  {"ShopOpen", Situation::ShopOpen, kUnedited, nullptr},
  {"MoneyAtThe32BitLimit", kEnemy, Set("Money", "2147483647"), nullptr},
  {"ScoreBelowZero", kEnemy, Set("Score", "-2147483648"), nullptr},
  {"ArrowsAtThe32BitLimit", kEnemy, Set("Inventory", "2147483647 2147483647 1 1"), nullptr},
  {"FocusOnTheShopButton", kEnemy, Set("Focus", "BitBtn8"), nullptr},
  {"FocusOnTheInventoryButton", Situation::ShopOpen, Set("Focus", "BitBtn9"), nullptr},
};
// clang-format on

std::string RowName(const testing::TestParamInfo<Row>& info) {
  // Without this the cases would be numbered, and their names would shift whenever a row is
  // inserted.
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Format, SavedGameEdit, testing::ValuesIn(kFormatRows), RowName);
INSTANTIATE_TEST_SUITE_P(Game, SavedGameEdit, testing::ValuesIn(kGameRows), RowName);
INSTANTIATE_TEST_SUITE_P(Taken, SavedGameEdit, testing::ValuesIn(kTakenRows), RowName);

// Cut anywhere, a saved game is refused: no prefix of its text is a game.
using SavedGameCut = savedgame::SavedGameTest;

// Tries each length from the empty text up to the one that lacks only the last line feed, in games
// not begun, with an encounter waiting and with one just settled.
TEST_F(SavedGameCut, EveryCutOfASavedGameIsRefused) {
  for (const Situation situation :
       {Situation::NotBegun, Situation::EnemyWaits, Situation::AfterWin}) {
    // The page made by SetUp already counts as NotBegun, so the first pass plays nothing. Later
    // passes begin with the game restored at the end of the previous one, which does not fit the
    // next situation, so Reach loads a new page.
    Reach(situation);
    ASSERT_FALSE(HasFatalFailure());
    const std::string saved = SaveGame(player.Shown());
    NewPage(7);
    for (std::size_t length = 0; length < saved.size(); ++length) {
      // The view avoids copying the text for each length; saved outlives it.
      const TRestoreOutcome outcome = RestoreGame(std::string_view(saved).substr(0, length));
      // Fatal, so that a fault shows the first bad length once instead of a message for each
      // length after it.
      ASSERT_FALSE(outcome.restored) << "cut at " << length << " of\n" << saved;
    }
    // The counter-check: the whole text restores into the same page, so the refusals above came
    // from the cut and not from the text or the page.
    ASSERT_TRUE(RestoreGame(saved).restored);
  }
}

}  // namespace
