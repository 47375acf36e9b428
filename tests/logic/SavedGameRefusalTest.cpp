// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of what a restore refuses: a text cut or edited, of another format, with numbers out of
// range, or numbers that no play leaves together. Each row restores a text into a page with a
// game of its own, which must come out of a refusal untouched, and for the row's reason; a row
// without a reason is a game play can reach, which must be taken.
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
  // The leading line feed and trailing blank make the key match only as a whole word at the start
  // of a line; the first line of the text has no line feed before it and cannot match.
  const std::size_t line = text.find("\n" + key + " ");
  // EXPECT rather than ASSERT, since ASSERT can only be used in a function that returns void. A
  // key that is not found marks the test as failed, but the edit still runs on.
  EXPECT_NE(line, std::string::npos) << key;
  // The 2 steps over the line feed and the blank around the key: for "\nMoney 0" the value is 1 +
  // 5 + 1 = 7 characters after the match.
  return line + key.size() + 2;
}

// The text with the value of one line replaced.
TEdit Set(const std::string& key, const std::string& value) {
  // Key and value are captured as copies, because the edit is kept in a table and runs long after
  // the arguments are gone.
  return [key, value](const std::string& text) {
    const std::size_t at = ValueAt(text, key);
    // The value runs up to the line feed, which stays, so a line of several numbers is replaced as
    // a whole: Set("Inventory", "0 0 0") turns four numbers into three. An empty value leaves the
    // key and its blank.
    return text.substr(0, at) + value + text.substr(text.find('\n', at));
  };
}

// A game as its numbers, in the order of the lines; the chances are 60 and 40.
struct TGame {
  // The numbers are held as text so that a row can also give ones the game's own types or ranges
  // would not hold.
  const char* money;
  const char* score;
  const char* inventory;
  const char* encounter;  // Kind TypeIndex Difficulty Reward Penalty
  // Kind and TypeIndex of the one met last. They stay after the encounter is over, when the Kind
  // in the Encounter line is 0, and so tell whose Difficulty, Reward and Penalty are still
  // standing there.
  const char* met;
  const char* story;  // Text Index Number
  // Two flags: whether the shop button is shown, then whether the shop is open. "1 0" suits most
  // rows; a spotted player has "0 0" and an open shop "1 1".
  const char* shop = "1 0";
  const char* focus = "BitBtn1";
};
// Must give the lines just as SaveGame writes them, in the same order and with the last line feed:
// a row that is taken is saved again and compared with this text character by character.
std::string TextOf(const TGame& g) {
  return std::string("Gloamrun saved game 2\nChances 60 40\n") + "Money " + g.money + "\nScore " +
         g.score + "\nInventory " + g.inventory + "\nEncounter " + g.encounter + "\nMet " + g.met +
         "\nStory " + g.story + "\nShop " + g.shop + "\nFocus " + g.focus + "\n";
}

struct Row {
  const char* name;
  Situation situation;  // the game played to, whose text is edited; or the row's game
  // Gets the text saved in the situation and returns the one to restore; it may ignore what it
  // gets, as the edits made by Game do.
  TEdit edit;
  const char* refusal;  // part of the reason given; none for a text that is taken
};

// GoogleTest finds this by the namespace of Row, and then names the row in a failure's message
// instead of dumping the bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// SavedGameTest already derives from testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second testing::Test base.
class SavedGameEdit : public savedgame::SavedGameTest, public testing::WithParamInterface<Row> {};

// Plays to the row's situation, saves and edits the text, then restores it into a different game.
// A taken text must save again as itself; a refused one must give the row's reason and change
// neither the game state nor the window.
TEST_P(SavedGameEdit, IsRefusedWholeOrTakenAsAGameOfThisBuild) {
  const Row& row = GetParam();
  Reach(row.situation);
  // A failed ASSERT inside Reach returns from Reach only, so without this check the test would go
  // on and save a game in the wrong situation.
  ASSERT_FALSE(HasFatalFailure());
  const std::string edited = row.edit(SaveGame(player.Kept()));

  // The restore must meet a game other than the saved one, or leftovers of the saved game could
  // pass for restored ones. The seeds start far above the pages Reach opens, which begin at 1,
  // 1001 and so on up to 99001.
  NewPage(424242);
  const auto before = StateOf();
  // Counted after the new page is set up, so that a difference later can only come from the
  // restore.
  const std::size_t calls = player.window->calls.size();
  const TRestoreOutcome outcome = RestoreGame(edited);
  if (row.refusal == nullptr) {
    EXPECT_TRUE(outcome.restored) << outcome.refusal << "\n" << edited;
    // Saved with the window part the restore handed back, not with player.Kept(), so the shop and
    // the focus are checked along with the numbers. A value lost or altered on the way shows up as
    // a differing line.
    EXPECT_EQ(SaveGame(outcome.window), edited);
    return;
  }
  EXPECT_FALSE(outcome.restored) << edited;
  // The reason is checked too: a text with a second, unintended error would otherwise be refused
  // by another rule and leave the row's own rule untested.
  EXPECT_THAT(outcome.refusal, testing::HasSubstr(row.refusal)) << edited;
  EXPECT_EQ(StateOf(), before);
  EXPECT_EQ(player.window->calls.size(), calls) << "the refused restore wrote to the window";
}

// Has to stand above the tables: they copy this function object while the file's globals are
// initialized in order, and an earlier copy would be empty.
const TEdit kUnedited = [](const std::string& text) { return text; };
const Situation kEnemy = Situation::EnemyWaits;
TEdit Game(const TGame& game) {
  // The text is built once, when the table is, and replaces the played one entirely. The row's
  // situation is still played to first, but has no influence on what is restored.
  return [text = TextOf(game)](const std::string&) { return text; };
}

// A victim (Молодую девушку, level 1: Difficulty 6, Reward 15 + 2 x 6) robbed, and an enemy
// (Злого пирата, level 1: Difficulty 6, Reward 10 + 2 x 6, Penalty 51 + 2 x 6) fought.
#define ROBBED "0 0 6 27 0", "1 0"
// Like ROBBED, this fills two fields of TGame, encounter and met, which is why it is a macro. Kind
// 0 says the encounter is over; "2 0" says it was with enemy type 0.
#define FOUGHT "0 0 6 22 63", "2 0"
// A ghost at level 75: Difficulty 104, which no roll beats.
#define GHOST "0 6 104 218 233", "2 6"
// The largest 32-bit number; one more is refused in MoneyPast32Bits. At this limit a gain may fall
// short of the Reward: with 2147483640 before the robbery, a Reward of 27 can add only 7, which is
// the story number in RobbedSevenOfReward27AtTheMoneyLimit.
constexpr const char* kMost = "2147483647";

// clang-format off
const Row kFormatRows[] = {
  {"Empty", kEnemy, [](const std::string&) { return std::string(); }, "cut short"},
  {"LastLineFeedCut", kEnemy, [](const std::string& t) { return t.substr(0, t.size() - 1); }, "cut short"},
  {"NextVersion", kEnemy, [](const std::string& t) { return "Gloamrun saved game 3" + t.substr(t.find('\n')); }, "another format"},
  {"TheFirstVersion", kEnemy, [](const std::string&) {
     // Ends with a line feed, so the reason expected is the format in the first line and not a
     // text cut short.
     return std::string("Gloamrun saved game 1\nVictimChance 72\nEnemyChance 35\nMoney 0\nScore 0\n"
                        "Inventory 0 0 0 0\nKind 0\nTypeIndex 0\nDifficulty 0\nReward 0\nPenalty 0\n"
                        "Name \nBitBtn1 Начать игру\nBitBtn2 \nShown \nFocus BitBtn1\nlblMessage \n");
   }, "another format"},
  {"OtherProgram", kEnemy, [](const std::string& t) { return "{\"money\": 5}\n" + t.substr(t.find('\n') + 1); }, "another format"},
  {"CarriageReturns", kEnemy, [](const std::string& t) {
     std::string out;
     // The first line then ends in a carriage return, so the refusal comes from the format line,
     // before a number is read.
     for (const char c : t) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
     return out;
   }, "another format"},
  {"LineMissing", kEnemy, [](const std::string& t) {
     const std::size_t at = t.find("\nMet ");
     // The line feed before "Met" goes and the one ending that line stays, so the neighbours
     // remain separate lines and only one line is missing.
     return t.substr(0, at) + t.substr(t.find('\n', at + 1));
   }, "no Met line"},
  {"KeysSwapped", kEnemy, [](const std::string& t) {
     std::string out = t;
     out.replace(out.find("\nMoney "), 7, "\nScore ");
     // After the first replacement two lines are called Score. The search starts one character
     // past the first of them, to rename the original Score line and not the one just changed.
     // Only the keys trade places; the values stay.
     out.replace(out.find("\nScore ", out.find("\nScore ") + 1), 7, "\nMoney ");
     return out;
   }, "no Money line"},
  {"LineMore", kEnemy, [](const std::string& t) { return t + "Extra 1\n"; }, "more lines"},
  {"MoneyPast32Bits", kEnemy, Set("Money", "2147483648"), "Money is not a 32-bit number"},
  {"MoneyPast64Bits", kEnemy, Set("Money", "99999999999999999999"), "Money is not a 32-bit number"},
  {"ScoreBelow32Bits", kEnemy, Set("Score", "-2147483649"), "Score is not a 32-bit number"},
  {"MoneyWithPlus", kEnemy, Set("Money", "+5"), "Money is not a 32-bit number"},
  {"MoneyWithLeadingZero", kEnemy, Set("Money", "0500"), "Money is not a 32-bit number"},
  {"MoneyWithLetters", kEnemy, Set("Money", "12a"), "Money is not a 32-bit number"},
  {"MoneyEmpty", kEnemy, Set("Money", ""), "Money is not a 32-bit number"},
  {"ScoreMinusZero", kEnemy, Set("Score", "-0"), "Score is not a 32-bit number"},
  {"InventoryShort", kEnemy, Set("Inventory", "0 0 0"), "another count of numbers"},
  {"InventoryLong", kEnemy, Set("Inventory", "0 0 0 0 0"), "another count of numbers"},
  {"InventoryTrailingBlank", kEnemy, Set("Inventory", "0 0 0 0 "), "another count of numbers"},
  {"InventoryDoubleBlank", kEnemy, Set("Inventory", "0  0 0 0"), "Inventory is not a 32-bit number"},
  {"KindByName", kEnemy, Set("Encounter", "ekEnemy 0 6 22 63"), "Encounter is not a 32-bit number"},
};

// Where one edited line would clash with others, the row gives a whole game, so that just the
// named number is wrong. Enemy type 0 has Difficulty 6 at level 1, thus level + 5: the rows with 5
// and 81 stand for levels 0 and 76, one step outside 1 to 75.
const Row kRangeRows[] = {
  {"MoneyNegative", kEnemy, Set("Money", "-1"), "Money below zero"},
  {"VictimChanceLow", kEnemy, Set("Chances", "49 40"), "VictimChance out of range"},
  {"VictimChanceHigh", kEnemy, Set("Chances", "91 40"), "VictimChance out of range"},
  {"EnemyChanceLow", kEnemy, Set("Chances", "60 29"), "EnemyChance out of range"},
  {"EnemyChanceForced", kEnemy, Set("Chances", "60 101"), "EnemyChance out of range"},
  {"ArrowsNegative", kEnemy, Set("Inventory", "-1 0 0 0"), "negative supply"},
  {"TwoCloaks", kEnemy, Set("Inventory", "0 0 2 0"), "cloak count"},
  {"MasterCloakNegative", kEnemy, Set("Inventory", "0 0 0 -1"), "cloak count"},
  {"KindUnknown", kEnemy, Game({"0", "0", "0 0 0 0", "3 0 6 22 63", "2 0", "3 0 1"}), "unknown encounter kind"},
  {"MetKindNegative", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 63", "-1 0", "3 0 1"}), "unknown encounter kind"},
  {"StoryUnknown", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 63", "2 0", "13 0 1"}), "unknown story"},
  {"ShopFlagTwo", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 63", "2 0", "3 0 1", "2 0"}), "Shop flag"},
  {"MetIndexPastTheEnemies", kEnemy, Game({"0", "0", "0 0 0 0", "2 7 31 72 100", "2 7", "3 0 1"}), "Met index of no one"},
  {"EnemyBelowLevel1", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 5 20 50", "2 0", "3 0 0"}), "fits no level"},
  {"EnemyAboveLevel75", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 81 200 200", "2 0", "3 0 76"}), "fits no level"},
  {"EnemyRewardBelowAnyRoll", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 21 63", "2 0", "3 0 1"}), "Reward"},
  {"EnemyWithoutPenalty", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 0", "2 0", "3 0 1"}), "Penalty"},
  {"VictimWithPenalty", kEnemy, Game({"0", "0", "0 0 0 0", "1 0 6 27 1", "1 0", "2 0 1"}), "Penalty"},
};

// Numbers each within range that no play leaves together, each beside a game play reaches.
const Row kGameRows[] = {
  {"RobbedSevenOfReward27WithMoney7", kEnemy, Game({"7", "1", "0 0 0 0", ROBBED, "6 0 7"}), "gain below the Reward"},
  {"RobbedSevenOfReward27AtTheMoneyLimit", kEnemy, Game({kMost, "1", "0 0 0 0", ROBBED, "6 0 7"}), nullptr},
  {"RobbedNothingWithMoney0", kEnemy, Game({"0", "1", "0 0 0 0", ROBBED, "6 0 0"}), "gain below the Reward"},
  {"RobbedMoreThanTheReward", kEnemy, Game({"28", "1", "0 0 0 0", ROBBED, "6 0 28"}), "not the Reward"},
  {"Money5AfterWinning27", kEnemy, Game({"5", "1", "0 0 0 0", ROBBED, "6 0 27"}), "less money than won"},
  {"Money5AfterWinning27AndBuyingArrows", kEnemy, Game({"5", "1", "5 0 0 0", ROBBED, "6 0 27"}), nullptr},
  {"ShopOpenWith7AndNothingBought", Situation::ShopOpen, Game({"7", "1", "0 0 0 0", ROBBED, "4 0 0", "1 1", "BitBtn7"}), "shop open without money or purchase"},
  {"ShopOpenWith7AfterBuyingACloak", Situation::ShopOpen, Game({"7", "1", "0 0 1 0", ROBBED, "4 0 0", "1 1", "BitBtn5"}), nullptr},
  {"ShopOpenWith500", Situation::ShopOpen, Game({"500", "1", "0 0 0 0", ROBBED, "4 0 0", "1 1", "BitBtn9"}), nullptr},
  {"PaidLossOf1OfPenalty63WithMoneyLeft", kEnemy, Game({"5", "-2", "0 0 0 0", FOUGHT, "11 0 1"}), "loss below the Penalty"},
  {"PaidLossOf1OfPenalty63WithNoMoneyLeft", kEnemy, Game({"0", "-2", "0 0 0 0", FOUGHT, "11 0 1"}), nullptr},
  {"BrokeLossWithMoneyLeft", kEnemy, Game({"100", "-2", "0 0 0 0", FOUGHT, "12 2 0"}), "money after a loss with none"},
  {"BrokeLoss", kEnemy, Game({"0", "-2", "0 0 0 0", FOUGHT, "12 2 0"}), nullptr},
  {"ScoreAtTheLimitAfterALoss", kEnemy, Game({"100", kMost, "0 0 0 0", FOUGHT, "11 0 63"}), "score the outcome cannot leave"},
  {"ScoreBelowTheLimitAfterALoss", kEnemy, Game({"100", "2147483645", "0 0 0 0", FOUGHT, "11 0 63"}), nullptr},
  {"ScoreAtTheBottomAfterAWin", kEnemy, Game({"22", "-2147483648", "0 0 0 0", FOUGHT, "8 0 22"}), "score the outcome cannot leave"},
  {"WinWithoutAnArrowWhileArrowsAreHeld", kEnemy, Game({"22", "2", "3 0 0 0", FOUGHT, "8 0 22"}), "arrows held after a fight without one"},
  {"WinWithoutAnArrowThenArrowsBought", kEnemy, Game({"22", "2", "5 0 0 0", FOUGHT, "8 0 22"}), nullptr},
  {"WinWithAnArrowWhileArrowsAreHeld", kEnemy, Game({"22", "2", "3 0 0 0", FOUGHT, "9 0 22"}), nullptr},
  {"LossAnArrowWouldHaveWon", kEnemy, Game({"100", "-2", "3 0 0 0", FOUGHT, "11 0 63"}), "arrows held after a fight without one"},
  {"WinOverADifficultyNoRollBeats", kEnemy, Game({"218", "2", "0 0 0 0", GHOST, "8 0 218"}), "cannot beat the Difficulty"},
  {"OilWinOverADifficultyNoRollBeats", kEnemy, Game({"218", "2", "3 0 0 0", GHOST, "10 0 218"}), nullptr},
  {"LossOfAnArrowToTheGhost", kEnemy, Game({"0", "-2", "3 0 0 0", GHOST, "12 1 0"}), nullptr},
  {"SightingOfAnotherLevel", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 63", "2 0", "3 0 2"}), "another level"},
  {"SightingIndexPastTheTexts", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 63", "2 0", "3 3 1"}), "story index"},
  {"EnemyWaitsWithAVictimsStory", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 63", "2 0", "2 0 1"}), "another than the one met"},
  {"EnemyOfAnotherTypeThanMet", kEnemy, Game({"0", "0", "0 0 0 0", "2 1 6 22 63", "2 0", "3 0 1"}), "TypeIndex"},
  {"NumberInAStoryOfNone", kEnemy, Game({"0", "0", "0 0 0 0", "0 1 6 22 63", "2 0", "1 1 5"}), "shows none"},
  {"SpottedWithTheShopButton", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 63", "2 0", "5 0 0", "1 0"}), "shop button"},
  {"Spotted", kEnemy, Game({"0", "0", "0 0 0 0", "2 0 6 22 63", "2 0", "5 0 0", "0 0"}), nullptr},
  {"MoneyBeforeAnyoneMet", Situation::OnlyEmptyStreets, Set("Money", "600"), "nobody met"},
  {"AnotherEmptyStreet", Situation::OnlyEmptyStreets, Game({"0", "0", "0 0 0 0", "0 1 0 0 0", "0 0", "1 2 0"}), "TypeIndex"},
  {"ScoreBeforeTheFirstPress", Situation::NotBegun, Set("Score", "1"), "nobody met"},
  {"StoryBeforeTheFirstPress", Situation::NotBegun, Set("Story", "5 0 0"), "another than the one met"},
  {"ShopButtonBeforeTheFirstPress", Situation::NotBegun, Set("Shop", "1 0"), "shop button"},
  {"FocusOnAHiddenButton", kEnemy, Set("Focus", "BitBtn7"), "focus on no button shown"},
  {"FocusNowhere", kEnemy, Set("Focus", ""), "focus on no button shown"},
  {"FocusOnTheBox", kEnemy, Set("Focus", "MessageOk"), "focus on no button shown"},
  {"FocusOnSkipWithNothingWaiting", kEnemy, Game({"0", "0", "0 0 0 0", "0 1 6 22 63", "2 0", "1 1 0", "1 0", "BitBtn2"}), "focus on no button shown"},
  {"MainFocusWithTheShopOpen", Situation::ShopOpen, Set("Focus", "BitBtn1"), "focus outside the open shop"},
};

// Games play reaches, at the edges of the ranges.
const Row kTakenRows[] = {
  {"NotBegun", Situation::NotBegun, kUnedited, nullptr},
  {"OnlyEmptyStreets", Situation::OnlyEmptyStreets, kUnedited, nullptr},
  {"VictimWaits", Situation::VictimWaits, kUnedited, nullptr},
  {"EnemyWaits", kEnemy, kUnedited, nullptr},
  {"SpottedPlayed", Situation::Spotted, kUnedited, nullptr},
  {"AfterWin", Situation::AfterWin, kUnedited, nullptr},
  {"ShopOpen", Situation::ShopOpen, kUnedited, nullptr},
  {"MoneyAtThe32BitLimit", kEnemy, Set("Money", kMost), nullptr},
  {"ScoreAtTheBottom", kEnemy, Set("Score", "-2147483648"), nullptr},
  {"CountersAtThe32BitLimit", kEnemy, Set("Inventory", "2147483647 2147483647 1 1"), nullptr},
  {"FocusOnTheShopButton", kEnemy, Set("Focus", "BitBtn8"), nullptr},
  {"FocusOnTheInventoryButton", Situation::ShopOpen, Set("Focus", "BitBtn9"), nullptr},
};
// clang-format on

std::string RowName(const testing::TestParamInfo<Row>& info) {
  // GoogleTest accepts only letters, digits and underscores here, and a name may occur once per
  // table.
  return info.param.name;
}

// A table runs only if it is instantiated here, under a prefix of its own, which also lets a
// single table be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Format, SavedGameEdit, testing::ValuesIn(kFormatRows), RowName);
INSTANTIATE_TEST_SUITE_P(Range, SavedGameEdit, testing::ValuesIn(kRangeRows), RowName);
INSTANTIATE_TEST_SUITE_P(Game, SavedGameEdit, testing::ValuesIn(kGameRows), RowName);
INSTANTIATE_TEST_SUITE_P(Taken, SavedGameEdit, testing::ValuesIn(kTakenRows), RowName);

// Cut anywhere, a saved game is refused: no prefix of its text is a game.
using SavedGameCut = savedgame::SavedGameTest;

TEST_F(SavedGameCut, EveryCutOfASavedGameIsRefused) {
  // Three different texts: nobody met yet, an enemy still waiting, and an encounter over with its
  // gain shown.
  for (const Situation situation :
       {Situation::NotBegun, Situation::EnemyWaits, Situation::AfterWin}) {
    Reach(situation);
    ASSERT_FALSE(HasFatalFailure());
    const std::string saved = SaveGame(player.Kept());
    // One page serves for all the cuts, since a refused restore leaves it as it was.
    NewPage(7);
    // Runs from the empty text to the one lacking only its last line feed; the full length is left
    // out, as that is the game itself.
    for (std::size_t length = 0; length < saved.size(); ++length) {
      const TRestoreOutcome outcome = RestoreGame(std::string_view(saved).substr(0, length));
      // ASSERT stops at the first cut that is taken; going on would restore into a changed game
      // and could repeat the message for many lengths.
      ASSERT_FALSE(outcome.restored) << "cut at " << length << " of\n" << saved;
    }
    // The counter-check: the uncut text is taken by the same page, so the refusals above were due
    // to the cuts.
    ASSERT_TRUE(RestoreGame(saved).restored);
  }
}

}  // namespace
