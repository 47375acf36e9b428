// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard while the shop panel covers the window, and what a visit leaves alone: keys
// go through the window as a player's would, and never reach the main area beneath.
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "ShopFixture.h"

class ShopKeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitShopTests(); }
  // Qt Test runs this after every data row, even one that a failed check ended early, so a row's
  // seed source does not carry over into the next.
  void cleanup() { CleanUpShopTest(); }

  void tabCyclesThroughThePanelOnly_data();
  void tabCyclesThroughThePanelOnly();
  void enterAndSpacePressOnlyPanelButtons_data();
  void enterAndSpacePressOnlyPanelButtons();
  void focusGoesToDoneAndBackToTheOpener_data();
  void focusGoesToDoneAndBackToTheOpener();
  void tabWritesTheDescriptionLine_data();
  void tabWritesTheDescriptionLine();
  void escapeLeavesTheShopAsDoneDoes_data();
  void escapeLeavesTheShopAsDoneDoes();
  void visitChangesNoGameState_data();
  void visitChangesNoGameState();
  void purchaseCountsInThePendingFight_data();
  void purchaseCountsInThePendingFight();
};

// ---- Keyboard and game state ------------------------------------------------------------

void ShopKeyboardTest::tabCyclesThroughThePanelOnly_data() {
  QTest::addColumn<TEncounterKind>("pending");
  QTest::newRow("nothing pending") << uGameLogic::ekNone;
  QTest::newRow("victim pending") << uGameLogic::ekVictim;
  QTest::newRow("enemy pending") << uGameLogic::ekEnemy;
}

void ShopKeyboardTest::tabCyclesThroughThePanelOnly() {
  QFETCH(TEncounterKind, pending);
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, pending);
  QCOMPARE(uGameLogic::CurrentState.Kind, pending);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
  // Taken with the panel already open, so the comparison at the end covers the key presses alone.
  const QStringList before = GameSnapshot(f);
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn7"));

  QStringList forward, backward;
  // The ring has six buttons, so the seventh press shows that it closes: from BitBtn7 the sixth
  // Tab is back at BitBtn7 and the seventh at BitBtn9 again. The backward run starts there, so its
  // first press lands on BitBtn7.
  for (int i = 0; i < 7; ++i) {
    f.Key(Qt::Key_Tab);
    forward << f.FocusName();
  }
  for (int i = 0; i < 7; ++i) {
    f.Key(Qt::Key_Backtab);
    backward << f.FocusName();
  }

  QCOMPARE(forward, (QStringList{"BitBtn9", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7",
                                 "BitBtn9"}));
  QCOMPARE(backward, (QStringList{"BitBtn7", "BitBtn6", "BitBtn5", "BitBtn4", "BitBtn3", "BitBtn9",
                                  "BitBtn7"}));
  QVERIFY(f.form->ShopIsOpen());
  QCOMPARE(GameSnapshot(f), before);
}

// With "Инвентарь" focused, every Enter or Space opens the inventory view; none reaches the
// main or the skip button beneath, so the pending encounter is never settled or passed.
void ShopKeyboardTest::enterAndSpacePressOnlyPanelButtons_data() {
  QTest::addColumn<TEncounterKind>("pending");
  QTest::addColumn<Qt::Key>("key");
  for (const auto& [kind, kindName] :
       {std::pair{uGameLogic::ekVictim, "victim"}, std::pair{uGameLogic::ekEnemy, "enemy"}}) {
    for (const auto& [key, keyName] :
         {std::pair{Qt::Key_Return, "Return"}, std::pair{Qt::Key_Enter, "keypad Enter"},
          std::pair{Qt::Key_Space, "Space"}}) {
      QTest::addRow("%s pending, %s", kindName, keyName) << kind << key;
    }
  }
}

void ShopKeyboardTest::enterAndSpacePressOnlyPanelButtons() {
  QFETCH(TEncounterKind, pending);
  QFETCH(Qt::Key, key);
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, pending);
  QCOMPARE(uGameLogic::CurrentState.Kind, pending);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
  const QStringList before = GameSnapshot(f);
  // The panel opens with the focus on BitBtn7, where a press would close the shop. One Tab moves
  // to BitBtn9, whose box leaves the panel open for the next press.
  f.Key(Qt::Key_Tab);
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn9"));

  constexpr int kPresses = 6;
  for (int i = 0; i < kPresses; ++i) f.Key(key);

  // Exactly one box per press: fewer would mean a lost key, more a key handled twice.
  QCOMPARE(f.boxes.size(), std::size_t{kPresses});
  for (const TRecordedBox& box : f.boxes) QCOMPARE(box.icon, TMessageIcon::Information);
  QVERIFY(f.form->ShopIsOpen());
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn9"));
  QCOMPARE(GameSnapshot(f), before);
}

void ShopKeyboardTest::focusGoesToDoneAndBackToTheOpener_data() {
  // Stored as int because a click has no key; 0 is free for it, as no Qt::Key has that value.
  QTest::addColumn<int>("openKey");   // 0: a click on the shop button
  QTest::addColumn<int>("closeKey");  // 0: a click on "Готово"
  QTest::newRow("click, click") << 0 << 0;
  QTest::newRow("click, Return") << 0 << int(Qt::Key_Return);
  QTest::newRow("Return, Space") << int(Qt::Key_Return) << int(Qt::Key_Space);
  QTest::newRow("Space, keypad Enter") << int(Qt::Key_Space) << int(Qt::Key_Enter);
}

void ShopKeyboardTest::focusGoesToDoneAndBackToTheOpener() {
  QFETCH(int, openKey);
  QFETCH(int, closeKey);
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});

  if (openKey == 0) {
    f.Click("BitBtn8");
  } else {
    f.Key(Qt::Key_Tab);  // from the main button past the hidden skip button
    QCOMPARE(f.FocusName(), QStringLiteral("BitBtn8"));
    f.Key(Qt::Key(openKey));
  }
  QVERIFY(f.form->ShopIsOpen());
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn7"));
  QVERIFY(f.Button("BitBtn7")->isDefault());

  if (closeKey == 0) {
    f.Click("BitBtn7");
  } else {
    f.Key(Qt::Key(closeKey));
  }
  QVERIFY(!f.form->ShopIsOpen());
  QVERIFY(f.form->Control("MainArea")->isVisible());
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn8"));
}

// Tab onto a button writes its description line as pointing at it does; the focus the panel
// gives "Готово" when it opens writes nothing, so the line keeps what it showed.
void ShopKeyboardTest::tabWritesTheDescriptionLine_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<QString>("focus");
  QTest::addColumn<QString>("description");
  const int tab = Qt::Key_Tab;
  const int back = Qt::Key_Backtab;
  QTest::newRow("opened") << QList<int>{} << "BitBtn7"
                          << "";
  QTest::newRow("Tab to Инвентарь")
      << QList<int>{tab} << "BitBtn9" << QStringLiteral("Посмотреть содержимое инвентаря");
  QTest::newRow("Tab to the arrows") << QList<int>{tab, tab} << "BitBtn3" << Described(kArrowsHint);
  QTest::newRow("Tab to the flask")
      << QList<int>{tab, tab, tab} << "BitBtn4" << Described(kFlaskHint);
  QTest::newRow("Tab to the cloak")
      << QList<int>{tab, tab, tab, tab} << "BitBtn5" << Described(kCloakHint);
  QTest::newRow("Shift+Tab to the master cloak")
      << QList<int>{back} << "BitBtn6" << Described(kMasterCloakHint);
  QTest::newRow("round to Готово")
      << QList<int>{back, tab} << "BitBtn7" << QStringLiteral("Покинуть магазин");
}

void ShopKeyboardTest::tabWritesTheDescriptionLine() {
  QFETCH(QList<int>, keys);
  QFETCH(QString, focus);
  QFETCH(QString, description);
  TFormFixture f;
  QVERIFY(f.active);
  MovePointer(f, kParking);
  OpenTheShop(f);
  QVERIFY(f.form->ShopIsOpen());

  for (int key : keys) f.Key(Qt::Key(key));

  QCOMPARE(f.FocusName(), focus);
  QCOMPARE(f.Label("Label6")->text(), description);
  // Pointing at the bare panel clears it again, as after pointing at the button.
  MovePointer(f, kOnBarePanel);
  QCOMPARE(f.Label("Label6")->text(), QString());
}

// Escape is the cancel key of the panel that holds the keyboard: wherever the focus is in it,
// it leaves the shop as "Готово" does, and the focus goes back to the shop button.
void ShopKeyboardTest::escapeLeavesTheShopAsDoneDoes_data() {
  QTest::addColumn<TEncounterKind>("pending");
  QTest::addColumn<int>("tabs");  // from "Готово"
  QTest::newRow("on Готово, nothing pending") << uGameLogic::ekNone << 0;
  QTest::newRow("on Инвентарь, victim pending") << uGameLogic::ekVictim << 1;
  QTest::newRow("on the arrows, enemy pending") << uGameLogic::ekEnemy << 2;
  QTest::newRow("on the master cloak, nothing pending") << uGameLogic::ekNone << 5;
}

void ShopKeyboardTest::escapeLeavesTheShopAsDoneDoes() {
  QFETCH(TEncounterKind, pending);
  QFETCH(int, tabs);
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, pending);
  GiveState(500, {0, 0, 0, 0});
  const QStringList before = GameSnapshot(f);
  f.Key(Qt::Key_Tab);  // from the main button, or from "Пропустить" when someone is met
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn8"));
  f.Key(Qt::Key_Return);
  QVERIFY(f.form->ShopIsOpen());
  for (int i = 0; i < tabs; ++i) f.Key(Qt::Key_Tab);

  f.Key(Qt::Key_Escape);

  QVERIFY(!f.form->ShopIsOpen());
  QVERIFY(f.form->Control("MainArea")->isVisible());
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn8"));
  QCOMPARE(GameSnapshot(f), before);
  QVERIFY(f.boxes.empty());
  // With the shop closed Escape does nothing.
  f.Key(Qt::Key_Escape);
  QCOMPARE(GameSnapshot(f), before);
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn8"));
}

void ShopKeyboardTest::visitChangesNoGameState_data() {
  QTest::addColumn<TEncounterKind>("pending");
  QTest::newRow("empty street") << uGameLogic::ekNone;
  QTest::newRow("victim pending") << uGameLogic::ekVictim;
  QTest::newRow("enemy pending") << uGameLogic::ekEnemy;
}

void ShopKeyboardTest::visitChangesNoGameState() {
  QFETCH(TEncounterKind, pending);
  TFormFixture f;
  Step(f, pending);
  QCOMPARE(uGameLogic::CurrentState.Kind, pending);
  GiveState(777, {1, 2, 0, 1});
  // GiveState refreshes the money labels only. Without this call the snapshot would hold counters
  // that disagree with the inventory, and any rewrite of them during the visit would look like a
  // change.
  uGameLogic::ShowInventoryCounts();
  const QStringList before = GameSnapshot(f);

  f.Click("BitBtn8");
  QVERIFY(f.form->ShopIsOpen());
  QVERIFY(!f.form->Control("MainArea")->isVisible());
  // Holds although MainArea is hidden, because the snapshot asks isHidden, which reports a
  // widget's own flag and not that of its parents.
  QCOMPARE(GameSnapshot(f), before);
  f.Click("BitBtn7");

  QVERIFY(!f.form->ShopIsOpen());
  QVERIFY(f.form->Control("MainArea")->isVisible());
  QCOMPARE(GameSnapshot(f), before);
  // isVisible also needs every parent shown, so this can be asked only after the panel has closed.
  QCOMPARE(f.Button("BitBtn2")->isVisible(), pending != uGameLogic::ekNone);
  QVERIFY(f.boxes.empty());
}

// An enemy no roll can beat (Difficulty 104) is pending while the player buys an oil flask;
// with the coin pinned to come up 1, the flask bought turns the fight.
void ShopKeyboardTest::purchaseCountsInThePendingFight_data() {
  QTest::addColumn<bool>("buyFlask");
  QTest::newRow("flask bought") << true;
  QTest::newRow("nothing bought") << false;
}

void ShopKeyboardTest::purchaseCountsInThePendingFight() {
  QFETCH(bool, buyFlask);
  using uGameLogic::RandomBetween;
  // The lambda repeats the draws of the step in their order; the street draw must be consumed
  // although its result is forced. If the first of the last two draws is not 6, the other is
  // skipped, which is harmless since that seed is rejected anyway.
  const std::uint32_t strongestEnemy = SeedWhere([] {
    RandomBetween(0, 100);  // street
    return RandomBetween(0, 6) == 6 && RandomBetween(1, 75) == 75;
  });
  const std::uint32_t coinComesUpOne = SeedWhere([] {
    RandomBetween(0, 100);  // roll without an arrow
    return RandomBetween(0, 1) == 1;
  });
  TFormFixture f;
  PinSeed(strongestEnemy);
  TFormFixture::ForceStreet(uGameLogic::ekEnemy);
  f.Click("BitBtn1");
  QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekEnemy);
  // A roll without an arrow ends at 100, below 104, so only the flask can decide the fight.
  QCOMPARE(uGameLogic::CurrentState.Difficulty, 104);
  // Copied now, because settling the fight moves CurrentState on.
  const int reward = uGameLogic::CurrentState.Reward;
  // Exactly the price of one flask: buying it leaves $0, so after a win the money equals the
  // reward alone. No arrows are held, which keeps the fight to the arrowless roll that the second
  // seed was sought for.
  GiveState(1500, {0, 0, 0, 0});

  f.Click("BitBtn8");
  if (buyFlask) f.Click("BitBtn4");
  f.Click("BitBtn7");
  QVERIFY(!f.form->ShopIsOpen());
  QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekEnemy);
  // Pinned after the visit, right before the click that settles the fight, replacing the seed
  // chosen for the street.
  PinSeed(coinComesUpOne);
  f.Click("BitBtn1");

  const QString oilWon = QStringLiteral(
      "Враг был сильнее вас, но вы ловко бросили ему под ноги флягу с маслом, после чего тот "
      "поскользнулся и упал. Вы же спокойно обшарили тело и забрали добычу (+%1 кредитов).");
  QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekNone);
  // Zero in both rows: the flask bought is used up in the fight, or there never was one.
  QCOMPARE(uGameLogic::Inventory[uGameLogic::invOilFlasks], 0);
  QCOMPARE(f.Label("lblOil")->text(), QStringLiteral("0"));
  if (buyFlask) {
    QCOMPARE(f.Label("lblMessage")->text(), oilWon.arg(reward));
    QCOMPARE(uGameLogic::Money, reward);
    QCOMPARE(uGameLogic::Score, 2);
  } else {
    QVERIFY(f.Label("lblMessage")->text() != oilWon.arg(reward));
    // Nothing was spent in this row, so less than 1500 means that the lost fight cost money,
    // whatever the amount.
    QVERIFY(uGameLogic::Money < 1500);
    QCOMPARE(uGameLogic::Score, -2);
  }
  // The panel's money label follows the money while the panel is hidden.
  QCOMPARE(f.Label("lblCredits2")->text(), QStringLiteral("$%1").arg(uGameLogic::Money));
}

QTEST_MAIN(ShopKeyboardTest)
#include "ShopKeyboardTest.moc"
