// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the shop shows and does for every front end: the offers of the buy buttons, the $500
// rule of the shop button, the inventory view and the purchase announcement. The purchases
// themselves are GameStateTest's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "LogicFixture.h"
#include "ShopFront.h"
#include "uGameLogic.h"

namespace {

using namespace uGameLogic;
using testing::ElementsAre;

// Checks the text and rules of the shop against literal Russian strings, so a changed letter,
// price or line break fails a test. Each test sets the global Money or Inventory where it matters,
// calls one shop function, and compares its result with the expected value. What the player would
// see is read from the fixture's window, which records each operation as a string such as "show
// ShopPanel". The parameterised suites take their cases from the tables that follow them.
class ShopFrontTest : public LogicTest {};

// The offers word for word as the shop was written; the front ends show nothing else.
TEST_F(ShopFrontTest, OffersAreTheShopsFourOffers) {
  // The caption is spelled out whole, although it repeats the name and the price, so that the
  // wording built by OfferCaption is checked too. The name is in the accusative because it follows
  // a verb, as in "Вы купили флягу с маслом".
  struct Expected {
    const char* button;
    const char* caption;
    const char* description;
    const char* name;
    TInventorySlot slot;
    std::int32_t amount;
    std::int32_t price;
    bool cloak;
  };
  // Rows are matched to kShopOffers by index, so both must keep the same order. The loop's length
  // comes from this table: a new offer needs a row here to be checked.
  const std::array<Expected, 4> expected = {{
      {"BitBtn3", "Купить стрелы - $500",
       "Стрелы сильно повышают вероятность завалить сильных противников, и почти на 100% "
       "действенны против слабых",
       "стрелы", invArrows, 5, 500, false},
      {"BitBtn4", "Купить флягу с маслом - $1500",
       "Если в драке приходится туго, вы можете воспользоваться флягой с маслом, чтобы враг "
       "поскользнулся и упал, ну а дальше дело техники",
       "флягу с маслом", invOilFlasks, 1, 1500, false},
      {"BitBtn5", "Купить плащ - $4000", "Плащ снижает вероятность того, что вас заметят враги",
       "плащ", invCloak, 1, 4000, true},
      {"BitBtn6", "Купить плащ вора - $10000",
       "Воровской плащ помогает вам слиться со стенами, вас будет очень сложно заметить",
       "плащ вора", invMasterCloak, 1, 10000, true},
  }};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TShopOffer& offer = kShopOffers[i];
    const Expected& e = expected[i];
    // Adds the button's name to any failure in this pass, since the expectations are the same
    // lines for all four offers.
    SCOPED_TRACE(e.button);
    EXPECT_EQ(offer.button, e.button);
    EXPECT_EQ(OfferCaption(offer), e.caption);
    // The tooltip is the whole hint: the description line and its closing full stop.
    EXPECT_EQ(offer.hint, std::string(e.description) + ".");
    EXPECT_EQ(DescriptionLine(offer), e.description);
    EXPECT_EQ(offer.name, e.name);
    EXPECT_EQ(offer.slot, e.slot);
    EXPECT_EQ(offer.amount, e.amount);
    EXPECT_EQ(offer.price, e.price);
    EXPECT_EQ(offer.cloak, e.cloak);
  }
}

// The calls are the complete expected record, in order, so an extra window operation fails the
// case as well.
struct VisitCase {
  const char* name;
  std::int32_t money;
  std::vector<std::string> calls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// VisitCase; without it a failure would show the struct's raw bytes.
void PrintTo(const VisitCase& c, std::ostream* os) {
  *os << c.name;
}

class VisitShopTest : public ShopFrontTest, public testing::WithParamInterface<VisitCase> {};

TEST_P(VisitShopTest, OpensFromFiveHundredElseWarns) {
  const VisitCase& c = GetParam();
  Money = c.money;
  const bool opened = VisitShop();
  // The limit is inclusive: 499 gives false and a warning, 500 gives true and the panel.
  EXPECT_EQ(opened, c.money >= 500);
  EXPECT_EQ(window.calls, c.calls);
  EXPECT_EQ(Money, c.money) << "a visit costs nothing";
}

const std::vector<std::string> kTooPoor = {
    "warn \"Вы решили не смешить людей и не ходить в магазин с такой маленькой суммой денег\r\n"
    "(требуется как минимум $500 для посещения Магазина).\""};

// The cases sit on both sides of the limit and at the ends of the range; 2147483647 is the largest
// std::int32_t.
INSTANTIATE_TEST_SUITE_P(Cases, VisitShopTest,
                         testing::Values(VisitCase{"NoMoney", 0, kTooPoor},
                                         VisitCase{"OneDollarShort", 499, kTooPoor},
                                         VisitCase{"Exactly500", 500, {"show ShopPanel"}},
                                         VisitCase{"Rich", 2147483647, {"show ShopPanel"}}),
                         [](const testing::TestParamInfo<VisitCase>& info) {
                           // Becomes the end of the test's name, so it must be unique within the
                           // suite and free of spaces and punctuation.
                           return std::string(info.param.name);
                         });

struct InventoryCase {
  const char* name;
  std::array<std::int32_t, 4> inventory;  // arrows, flasks, cloak, master cloak
  const char* text;
};

void PrintTo(const InventoryCase& c, std::ostream* os) {
  *os << c.name;
}

class InventoryTextTest : public ShopFrontTest,
                          public testing::WithParamInterface<InventoryCase> {};

TEST_P(InventoryTextTest, ListsSuppliesAndAtMostOneCloak) {
  const InventoryCase& c = GetParam();
  Inventory = c.inventory;
  ShowInventory();
  // ElementsAre with one element demands exactly one box.
  EXPECT_THAT(window.calls, ElementsAre(std::string("info \"") + c.text + "\""));
  EXPECT_EQ(InventoryText(), c.text);
}

// Supplies are listed even at zero, while a cloak adds a line without a number, and only when
// owned. Every line, the last included, ends in CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryTextTest,
    testing::Values(
        InventoryCase{"Empty",
                      {0, 0, 0, 0},
                      "Содержимое вашего инвентаря:\r\n\r\nСтрелы: 0\r\nФляги с маслом: 0\r\n"},
        InventoryCase{"Cloak",
                      {12, 3, 1, 0},
                      "Содержимое вашего инвентаря:\r\n\r\nСтрелы: 12\r\nФляги с маслом: 3\r\n"
                      "Плащ\r\n"},
        InventoryCase{"MasterCloakAlone",
                      {0, 1, 0, 1},
                      "Содержимое вашего инвентаря:\r\n\r\nСтрелы: 0\r\nФляги с маслом: 1\r\n"
                      "Плащ вора\r\n"},
        // Both cloaks owned: the master cloak alone is listed.
        InventoryCase{"BothCloaks",
                      {5, 0, 1, 1},
                      "Содержимое вашего инвентаря:\r\n\r\nСтрелы: 5\r\nФляги с маслом: 0\r\n"
                      "Плащ вора\r\n"}),
    [](const testing::TestParamInfo<InventoryCase>& info) { return std::string(info.param.name); });

// The announcement names what was bought and the money left after the purchase.
TEST_F(ShopFrontTest, AnnouncementNamesThePurchaseAndTheMoneyLeft) {
  Money = 2300;
  // The announcement takes only the offer and reads the money as it stands, so the purchase must
  // come first: 2300 - 500 = 1800, then 1800 - 1500 = 300.
  ASSERT_TRUE(BuyOffer(kShopOffers[0]));
  EXPECT_EQ(PurchaseAnnouncement(kShopOffers[0]), "Вы купили стрелы. Деньги: $1800.");
  ASSERT_TRUE(BuyOffer(kShopOffers[1]));
  EXPECT_EQ(PurchaseAnnouncement(kShopOffers[1]), "Вы купили флягу с маслом. Деньги: $300.");
}

}  // namespace
