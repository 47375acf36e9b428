// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the game state, money and score, and of the shop purchases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "LogicFixture.h"
#include "RecordingWindow.h"
#include "ShopFront.h"
#include "uGameLogic.h"

namespace {

using namespace uGameLogic;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

class GameStateTest : public LogicTest {};

std::string SetTextCall(TControl control, const std::string& text) {
  return "setText " + std::string(ControlName(control)) + " \"" + text + "\"";
}

// ---- Texts --------------------------------------------------------------------------------

// Every text the record holds, field after field in the record's order. The binding names
// each field of recStringsArray, so a field added to it or taken from it stops this compiling.
std::vector<std::string> EveryText(const recStringsArray& texts) {
  const auto& [emptyStreet, victimSeen, enemySeen, robPrompt, fightPrompt, skippedFmt, spotted,
               victims, enemies, robSucceeded, robFailed, fightWon, arrowWon, oilWon, fightLostPaid,
               fightLostBroke] = texts;
  std::vector<std::string> every;
  const auto add = [&every](const auto& field) {
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::string>) {
      every.push_back(field);
    } else {
      every.insert(every.end(), field.begin(), field.end());
    }
  };
  add(emptyStreet);
  add(victimSeen);
  add(enemySeen);
  add(robPrompt);
  add(fightPrompt);
  add(skippedFmt);
  add(spotted);
  add(victims);
  add(enemies);
  add(robSucceeded);
  add(robFailed);
  add(fightWon);
  add(arrowWon);
  add(oilWon);
  add(fightLostPaid);
  add(fightLostBroke);
  return every;
}

// The other tests compare the window against Texts, so the texts themselves are checked once
// against the texts as the game was written, word for word.
TEST_F(GameStateTest, InitTextsFillsTheFortyNineGameTexts) {
  struct Field {
    const char* name;
    std::vector<std::string> actual;
    std::vector<std::string> expected;
  };
  const std::vector<Field> fields = {
      {"EmptyStreet",
       {Texts.EmptyStreet.begin(), Texts.EmptyStreet.end()},
       {"Вы идете по улице, но никого не видите.", "На улицах пусто. Видимо, все сидят по домам.",
        "Вы не замечаете ни единой живой души."}},
      {"VictimSeen",
       {Texts.VictimSeen.begin(), Texts.VictimSeen.end()},
       {"Вы видите %s %d уровня, на поясе кошелек, туго набитый монетами.",
        "Вы видите %s %d уровня, на поясе блестит что-то явно ценное.",
        "Вы видите %s %d уровня, ваш наметанный глаз замечает оттопыренный карман."}},
      {"EnemySeen",
       {Texts.EnemySeen.begin(), Texts.EnemySeen.end()},
       {"Вы видите вооруженного %s %d уровня.",
        "Вы видите %s %d уровня, настроенного недружелюбно.",
        "Вы видите %s %d уровня, ищущего с кем бы подраться."}},
      {"RobPrompt", {Texts.RobPrompt}, {"Хотите ограбить?"}},
      {"FightPrompt", {Texts.FightPrompt}, {"Хотите вступить в бой?"}},
      {"SkippedFmt", {Texts.SkippedFmt}, {"Вы тактично пропустили %s."}},
      {"Spotted", {Texts.Spotted}, {"Он вас заметил!"}},
      {"Victims",
       {Texts.Victims.begin(), Texts.Victims.end()},
       {"Молодую девушку", "Женщину", "Оборванца", "Худого господина", "Толстого господина",
        "Пирата", "Накачанного пирата", "Язычника", "Хаммерита", "Хранителя"}},
      {"Enemies",
       {Texts.Enemies.begin(), Texts.Enemies.end()},
       {"Злого пирата", "Вора", "Городского стражника", "Грабителя", "Хаунта", "Зомби",
        "Призрака"}},
      {"RobSucceeded",
       {Texts.RobSucceeded.begin(), Texts.RobSucceeded.end()},
       {"Вы успешно ограбили жертву (+%d кредитов).",
        "Завидев вас, жертва бросает ценности и в панике убегает (+%d кредитов).",
        "Вы заметили жертву раньше, чем заметили вас, и ценности перекочевали в ваш карман (+%d "
        "кредитов)."}},
      {"RobFailed",
       {Texts.RobFailed.begin(), Texts.RobFailed.end()},
       {"Вам не удалось остаться незамеченным - жертва с криками убежала.",
        "Вы спугнули жертву и ничего не смогли добыть для себя.",
        "В следующий раз нужно срезать кошелек аккуратнее - тогда, может быть, жертва не поднимет "
        "такой шум."}},
      {"FightWon",
       {Texts.FightWon.begin(), Texts.FightWon.end()},
       {"Вы одолели врага в тяжелой схватке и обшарили карманы (+%d кредитов).",
        "Вы избили врага и даже нашли чем поживиться (+%d кредитов).",
        "Ваши умения махать клинком вам пригодились, из поверженной жертвы выпадает лут (+%d "
        "кредитов)."}},
      {"ArrowWon",
       {Texts.ArrowWon.begin(), Texts.ArrowWon.end()},
       {"Вы застрелили врага в тяжелой схватке и обшарили карманы (+%d кредитов).",
        "Вы метко подстрелили врага и даже нашли чем поживиться (+%d кредитов).",
        "Ваши умения стрелять из лука вам пригодились, из поверженной жертвы выпадает лут (+%d "
        "кредитов)."}},
      {"OilWon",
       {Texts.OilWon},
       {"Враг был сильнее вас, но вы ловко бросили ему под ноги флягу с маслом, после чего тот "
        "поскользнулся и упал. Вы же спокойно обшарили тело и забрали добычу (+%d кредитов)."}},
      {"FightLostPaid",
       {Texts.FightLostPaid.begin(), Texts.FightLostPaid.end()},
       {"К несчастью враг оказался круче, вы еле живой унесли ноги, бросив часть имущества (-%d "
        "кредитов).",
        "Вас чуть не прибили, а карманы врага пополнились вашей добычей (-%d кредитов).",
        "Вам еще повезло, что вы можете ходить после такой встречи. Стоит ли расстраиваться о "
        "потерянных деньгах? (-%d кредитов)."}},
      {"FightLostBroke",
       {Texts.FightLostBroke.begin(), Texts.FightLostBroke.end()},
       {"К несчастью враг оказался круче, вы еле живой унесли ноги.",
        "Вас чуть не прибили, но врагу было нечем поживиться - ваши карманы были пусты.",
        "Вам еще повезло, что вы можете ходить после такой встречи. А денег у вас все равно не "
        "было."}},
  };
  std::vector<std::string> expectedInOrder;
  for (const Field& field : fields) {
    EXPECT_EQ(field.actual, field.expected) << field.name;
    expectedInOrder.insert(expectedInOrder.end(), field.expected.begin(), field.expected.end());
  }

  // Counted in the game's own record, not in the lists above: forty-nine places for texts,
  // all of them filled by InitTexts, and the lists above are the whole record, in its order.
  Texts = {};
  InitTexts();
  const std::vector<std::string> held = EveryText(Texts);
  EXPECT_EQ(held.size(), 49u) << "texts the record holds";
  const auto filled = std::count_if(held.begin(), held.end(),
                                    [](const std::string& text) { return !text.empty(); });
  EXPECT_EQ(filled, 49) << "texts InitTexts fills";
  const auto [differs, _] =
      std::mismatch(held.begin(), held.end(), expectedInOrder.begin(), expectedInOrder.end());
  EXPECT_TRUE(differs == held.end() && held.size() == expectedInOrder.size())
      << "the lists above are not the record: its text " << (differs - held.begin()) << " is \""
      << (differs != held.end() ? *differs : std::string("(none)")) << "\"";
}

// ---- NewGame ------------------------------------------------------------------------------

TEST_F(GameStateTest, NewGameDrawsTheChancesInRangeResetsTheGameAndWritesNoControl) {
  std::set<std::int32_t> victimChances;
  std::set<std::int32_t> enemyChances;
  for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
    // A game in progress, with an enemy pending.
    Money = 900;
    Score = -5;
    Inventory = {5, 1, 1, 1};
    CurrentState.Kind = ekEnemy;
    PinSeed(seed);
    NewGame();
    ASSERT_GE(VictimChance, 50);
    ASSERT_LE(VictimChance, 90);
    ASSERT_GE(EnemyChance, 30);
    ASSERT_LE(EnemyChance, 50);
    victimChances.insert(VictimChance);
    enemyChances.insert(EnemyChance);
    ASSERT_EQ(Money, 0);
    ASSERT_EQ(Score, 0);
    ASSERT_THAT(Inventory, ElementsAre(0, 0, 0, 0));
    ASSERT_EQ(CurrentState.Kind, ekNone);
  }
  // Every value of both ranges is drawn: the ranges are full, both ends included.
  EXPECT_EQ(victimChances.size(), 41u);
  EXPECT_EQ(enemyChances.size(), 21u);
  EXPECT_TRUE(window.calls.empty());
}

TEST_F(GameStateTest, EveryNewGameWithTheClockDrawsTheChancesAgain) {
  SetSeedSource({});
  std::set<std::pair<std::int32_t, std::int32_t>> chances;
  for (int game = 0; game < 50; ++game) {
    NewGame();
    chances.insert({VictimChance, EnemyChance});
  }
  // 50 games from the clock that all drew the same pair would mean the chances are not
  // drawn afresh (861 pairs are possible).
  EXPECT_GT(chances.size(), 1u);
}

// ---- ChangeMoney --------------------------------------------------------------------------

struct MoneyCase {
  const char* name;
  std::int32_t before;
  std::int32_t delta;
  std::int32_t after;
  std::int32_t returned;  // the absolute value of the change applied
};

// Test names and failure reports show the case by its name.
void PrintTo(const MoneyCase& c, std::ostream* os) {
  *os << c.name;
}

class ChangeMoneyTest : public GameStateTest, public testing::WithParamInterface<MoneyCase> {};

TEST_P(ChangeMoneyTest, AppliesTheChangeWithinRangeShowsItInBothLabelsAndReturnsIt) {
  const MoneyCase& c = GetParam();
  Money = c.before;
  EXPECT_EQ(ChangeMoney(c.delta), c.returned);
  EXPECT_EQ(Money, c.after);
  const std::string shown = std::string("$").append(std::to_string(c.after));
  EXPECT_THAT(window.calls, ElementsAre(SetTextCall(TControl::lblCredits, shown),
                                        SetTextCall(TControl::lblCredits2, shown)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeMoneyTest,
    testing::Values(MoneyCase{"LossBeyondTheMoneyHeldStopsAtZero", 30, -100, 0, 30},
                    MoneyCase{"LossWhileBroke", 0, -100, 0, 0}, MoneyCase{"Gain", 0, 245, 245, 245},
                    MoneyCase{"LossOfExactlyTheMoneyHeld", 100, -100, 0, 100},
                    MoneyCase{"NoChange", 7, 0, 7, 0},
                    // Saturation at the 32-bit maximum instead of wrapping round.
                    MoneyCase{"GainSaturatesAtInt32Max", kMax - 10, 245, kMax, 10},
                    MoneyCase{"GainAtInt32MaxChangesNothing", kMax, kMax, kMax, 0},
                    MoneyCase{"LargestLossFromInt32Max", kMax, kMin, 0, kMax}),
    [](const testing::TestParamInfo<MoneyCase>& info) { return std::string(info.param.name); });

// ---- ChangeScore --------------------------------------------------------------------------

// Cases whose outcome the multiplier cannot change: a score of 4 or below has multiplier 1,
// and the 32-bit limits hold whatever the multiplier.
struct ScoreCase {
  const char* name;
  std::int32_t before;
  std::int32_t points;
  std::int32_t after;
  std::int32_t returned;
};

// Test names and failure reports show the case by its name.
void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << c.name;
}

class ChangeScoreTest : public GameStateTest, public testing::WithParamInterface<ScoreCase> {};

TEST_P(ChangeScoreTest, GivesTheSameScoreWhateverTheSeed) {
  const ScoreCase& c = GetParam();
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Score = c.before;
    window.calls.clear();
    PinSeed(seed);
    ASSERT_EQ(ChangeScore(c.points), c.returned) << "seed " << seed;
    ASSERT_EQ(Score, c.after) << "seed " << seed;
    ASSERT_THAT(window.calls,
                ElementsAre(SetTextCall(TControl::lblScore, std::to_string(c.after))));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeScoreTest,
    testing::Values(ScoreCase{"GainFromZero", 0, 2, 2, 2},
                    ScoreCase{"GainFromBelowZero", -4, 2, -2, 2},
                    ScoreCase{"LossFromZeroShowsMinusOne", 0, -1, -1, 1},
                    ScoreCase{"GainAtFourHasMultiplierOne", 4, 2, 6, 2},
                    ScoreCase{"GainSaturatesAtInt32Max", kMax - 1, 2, kMax, 1},
                    ScoreCase{"GainAtInt32MaxChangesNothing", kMax, 2, kMax, 0},
                    ScoreCase{"LossSaturatesAtInt32Min", kMin + 1, -2, kMin, 1},
                    ScoreCase{"LossAtInt32MinChangesNothing", kMin, -2, kMin, 0}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

// Cases where the multiplier is drawn: over many seeds every allowed score occurs and no other.
TEST_F(GameStateTest, ChangeScoreScalesByEveryMultiplierUpToAFifthOfTheScorePlusOne) {
  struct Case {
    std::int32_t before;
    std::int32_t points;
    std::set<std::int32_t> after;
  };
  const std::vector<Case> cases = {
      {5, 2, {7, 9}},         // multiplier 1 or 2
      {12, 2, {14, 16, 18}},  // 1, 2 or 3
      {12, -2, {10, 8, 6}},   // losses are scaled alike
      {9, -1, {8, 7}},
  };
  for (const Case& c : cases) {
    std::set<std::int32_t> seen;
    for (std::uint32_t seed = 1; seed <= 500; ++seed) {
      Score = c.before;
      PinSeed(seed);
      const std::int32_t returned = ChangeScore(c.points);
      seen.insert(Score);
      ASSERT_EQ(returned, Score > c.before ? Score - c.before : c.before - Score);
      ASSERT_EQ(window.Text(TControl::lblScore), std::to_string(Score));
    }
    EXPECT_EQ(seen, c.after) << "score " << c.before << ", points " << c.points;
  }
}

// At the top of the range the multiplier reaches about 429 million: the product must be formed
// without overflowing (UBSan checks it in the asan build) and lower the score by an even amount.
TEST_F(GameStateTest, ChangeScoreWithTheLargestMultipliersStaysInRange) {
  constexpr std::int64_t kLargestLoss = 2 * (std::int64_t{kMax} / 5 + 1);
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Score = kMax;
    PinSeed(seed);
    const std::int32_t returned = ChangeScore(-2);
    ASSERT_GE(std::int64_t{Score}, std::int64_t{kMax} - kLargestLoss);
    ASSERT_LE(Score, kMax - 2);
    ASSERT_EQ((kMax - Score) % 2, 0);
    ASSERT_EQ(returned, kMax - Score);
  }
}

// ---- Shop purchases -----------------------------------------------------------------------

enum class Offer { Arrows, Flask, Cloak, MasterCloak };

// Buys through the shop's offer table, as the buy buttons do; true when bought.
bool Buy(Offer offer) {
  return BuyOffer(kShopOffers.at(static_cast<std::size_t>(offer)));
}

struct PurchaseCase {
  const char* name;
  Offer offer;
  std::int32_t moneyBefore;
  std::array<std::int32_t, 4> inventoryBefore;  // arrows, flasks, cloak, master cloak
  std::int32_t moneyAfter;
  std::array<std::int32_t, 4> inventoryAfter;
  std::vector<std::string> calls;
};

// Test names and failure reports show the case by its name.
void PrintTo(const PurchaseCase& c, std::ostream* os) {
  *os << c.name;
}

class PurchaseTest : public GameStateTest, public testing::WithParamInterface<PurchaseCase> {};

TEST_P(PurchaseTest, BuysOrRefusesWithTheExactWarning) {
  const PurchaseCase& c = GetParam();
  Money = c.moneyBefore;
  Inventory = c.inventoryBefore;
  Score = 3;
  // A purchase made while an enemy is pending leaves the enemy pending as it was.
  CurrentState = {ekEnemy, 40, 2, Texts.Enemies[2], 150, 200};
  const bool bought = Buy(c.offer);
  EXPECT_EQ(bought, !c.calls.front().starts_with("warn")) << "the result says what happened";
  EXPECT_EQ(Money, c.moneyAfter);
  EXPECT_EQ(Inventory, c.inventoryAfter);
  EXPECT_THAT(window.calls, ElementsAreArray(c.calls));
  EXPECT_EQ(Score, 3);
  EXPECT_EQ(CurrentState.Kind, ekEnemy);
  EXPECT_EQ(CurrentState.Difficulty, 40);
  EXPECT_EQ(CurrentState.Reward, 150);
  EXPECT_EQ(CurrentState.Penalty, 200);
}

// The four calls of a purchase made: both money labels, then the arrow and flask counters.
std::vector<std::string> Bought(const char* money, const char* arrows, const char* flasks) {
  return {std::string("setText lblCredits \"") + money + "\"",
          std::string("setText lblCredits2 \"") + money + "\"",
          std::string("setText lblArrows \"") + arrows + "\"",
          std::string("setText lblOil \"") + flasks + "\""};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseTest,
    testing::Values(
        PurchaseCase{"ArrowsForExactlyTheirPrice",
                     Offer::Arrows,
                     500,
                     {0, 0, 0, 0},
                     0,
                     {5, 0, 0, 0},
                     Bought("$0", "5", "0")},
        PurchaseCase{"ArrowsAddToThoseHeld",
                     Offer::Arrows,
                     1234,
                     {3, 2, 0, 0},
                     734,
                     {8, 2, 0, 0},
                     Bought("$734", "8", "2")},
        PurchaseCase{"ArrowsOneDollarShort",
                     Offer::Arrows,
                     499,
                     {0, 0, 0, 0},
                     499,
                     {0, 0, 0, 0},
                     {"warn \"У вас недостаточно денег, чтобы купить стрелы.\""}},
        PurchaseCase{"FlaskForExactlyItsPrice",
                     Offer::Flask,
                     1500,
                     {2, 0, 0, 0},
                     0,
                     {2, 1, 0, 0},
                     Bought("$0", "2", "1")},
        PurchaseCase{"FlaskOneDollarShort",
                     Offer::Flask,
                     1499,
                     {0, 0, 0, 0},
                     1499,
                     {0, 0, 0, 0},
                     {"warn \"У вас недостаточно денег, чтобы купить флягу с маслом.\""}},
        // The cloak has no counter, but the arrow and flask counters are rewritten unchanged.
        PurchaseCase{"CloakRewritesTheCountersUnchanged",
                     Offer::Cloak,
                     4000,
                     {7, 2, 0, 0},
                     0,
                     {7, 2, 1, 0},
                     Bought("$0", "7", "2")},
        PurchaseCase{"CloakOneDollarShort",
                     Offer::Cloak,
                     3999,
                     {0, 0, 0, 0},
                     3999,
                     {0, 0, 0, 0},
                     {"warn \"У вас недостаточно денег, чтобы купить плащ.\""}},
        // Ownership is checked before money: no "not enough money" although $0 is short.
        PurchaseCase{"SecondCloakRefusedBeforeTheMoneyIsChecked",
                     Offer::Cloak,
                     0,
                     {0, 0, 1, 0},
                     0,
                     {0, 0, 1, 0},
                     {"warn \"Вам не нужно покупать еще один плащ.\""}},
        PurchaseCase{"SecondCloakRefusedWithMoneyEnough",
                     Offer::Cloak,
                     4000,
                     {0, 0, 1, 0},
                     4000,
                     {0, 0, 1, 0},
                     {"warn \"Вам не нужно покупать еще один плащ.\""}},
        PurchaseCase{"MasterCloakWithTheCloakOwned",
                     Offer::MasterCloak,
                     10000,
                     {1, 1, 1, 0},
                     0,
                     {1, 1, 1, 1},
                     Bought("$0", "1", "1")},
        PurchaseCase{"CloakWithTheMasterCloakOwned",
                     Offer::Cloak,
                     4500,
                     {0, 0, 0, 1},
                     500,
                     {0, 0, 1, 1},
                     Bought("$500", "0", "0")},
        PurchaseCase{"MasterCloakOneDollarShort",
                     Offer::MasterCloak,
                     9999,
                     {0, 0, 1, 0},
                     9999,
                     {0, 0, 1, 0},
                     {"warn \"У вас недостаточно денег, чтобы купить плащ вора.\""}},
        PurchaseCase{"SecondMasterCloakRefused",
                     Offer::MasterCloak,
                     20000,
                     {0, 0, 1, 1},
                     20000,
                     {0, 0, 1, 1},
                     {"warn \"Вам не нужно покупать еще один плащ вора.\""}}),
    [](const testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

}  // namespace
