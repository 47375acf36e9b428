// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shop panel under the pointer: the description line and the tooltips of the buy
// buttons. Pointer moves go through the window as a player's would.
#include <QMessageBox>
#include <QtTest>
#include <functional>
#include <optional>

#include "HeldTimer.h"
#include "ShopFixture.h"

class ShopPointerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitShopTests(); }
  void cleanup() { CleanUpShopTest(); }

  void descriptionFollowsThePointer_data();
  void descriptionFollowsThePointer();
  void descriptionKeptBetweenVisits_data();
  void descriptionKeptBetweenVisits();
  void buyButtonTooltipAfterRest_data();
  void buyButtonTooltipAfterRest();
  void noTooltipElsewhere_data();
  void noTooltipElsewhere();
  void tooltipNotRepeatedUntilThePointerLeaves();
  void focusBackInTheWindowLeavesTheLine();
  void escapeTakesTheHintAwayOnly_data();
  void escapeTakesTheHintAwayOnly();
};

// ---- Description line -------------------------------------------------------------------

void ShopPointerTest::descriptionFollowsThePointer_data() {
  QTest::addColumn<QList<QPoint>>("path");
  QTest::addColumn<QString>("description");
  QTest::newRow("arrows") << QList<QPoint>{kOnArrows} << Described(kArrowsHint);
  QTest::newRow("flask") << QList<QPoint>{kOnFlask} << Described(kFlaskHint);
  QTest::newRow("cloak") << QList<QPoint>{kOnCloak} << Described(kCloakHint);
  QTest::newRow("master cloak") << QList<QPoint>{kOnMasterCloak} << Described(kMasterCloakHint);
  QTest::newRow("done") << QList<QPoint>{kOnDone} << QStringLiteral("Покинуть магазин");
  QTest::newRow("inventory") << QList<QPoint>{kOnInventory}
                             << QStringLiteral("Посмотреть содержимое инвентаря");
  QTest::newRow("a buy button, then another")
      << QList<QPoint>{kOnArrows, kOnMasterCloak} << Described(kMasterCloakHint);
  QTest::newRow("a buy button, then along it")
      << QList<QPoint>{kOnCloak, kOnCloak + QPoint(20, 5)} << Described(kCloakHint);
  QTest::newRow("the picture, then a button") << QList<QPoint>{kOnPicture, kOnInventory}
                                              << QStringLiteral("Посмотреть содержимое инвентаря");
  QTest::newRow("a buy button, then the picture") << QList<QPoint>{kOnFlask, kOnPicture} << "";
  QTest::newRow("a buy button, then the bare panel") << QList<QPoint>{kOnFlask, kOnBarePanel} << "";
  QTest::newRow("done, then the picture") << QList<QPoint>{kOnDone, kOnPicture} << "";
  QTest::newRow("a buy button, then the money caption")
      << QList<QPoint>{kOnArrows, kOnMoneyCaption} << Described(kArrowsHint);
  QTest::newRow("a buy button, then the money")
      << QList<QPoint>{kOnArrows, kOnMoney} << Described(kArrowsHint);
  QTest::newRow("a buy button, then the description line")
      << QList<QPoint>{kOnCloak, kOnDescription} << Described(kCloakHint);
  QTest::newRow("the description line alone") << QList<QPoint>{kOnDescription} << "";
}

void ShopPointerTest::descriptionFollowsThePointer() {
  QFETCH(QList<QPoint>, path);
  QFETCH(QString, description);
  TFormFixture f;
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  MovePointer(f, kParking);
  f.Click("BitBtn8");
  QVERIFY(f.form->ShopIsOpen());

  for (const QPoint& point : path) MovePointer(f, point);

  QCOMPARE(f.Label("Label6")->text(), description);
}

// The description line keeps its last text while the panel is hidden, and shows it again on
// the next visit until the pointer moves, wherever the pointer has gone meanwhile.
void ShopPointerTest::descriptionKeptBetweenVisits_data() {
  QTest::addColumn<QPoint>("pointedAt");
  QTest::addColumn<bool>("leftByClick");  // else by Enter on the focused "Готово"
  QTest::addColumn<QString>("description");
  QTest::newRow("left with a click on Готово")
      << kOnDone << true << QStringLiteral("Покинуть магазин");
  QTest::newRow("left with Enter after pointing at the arrows")
      << kOnArrows << false << Described(kArrowsHint);
}

void ShopPointerTest::descriptionKeptBetweenVisits() {
  QFETCH(QPoint, pointedAt);
  QFETCH(bool, leftByClick);
  QFETCH(QString, description);
  TFormFixture f;
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  MovePointer(f, kParking);
  f.Click("BitBtn8");
  QCOMPARE(f.Label("Label6")->text(), QString());

  MovePointer(f, pointedAt);
  if (leftByClick) {
    ClickAt(f, pointedAt);
  } else {
    f.Key(Qt::Key_Return);
  }
  QVERIFY(!f.form->ShopIsOpen());
  MovePointer(f, kOnPicture);  // over the title picture of the main area
  f.Click("BitBtn8");
  QVERIFY(f.form->ShopIsOpen());
  // Whatever the opening queued (the pointer entering the panel shown under it) has acted.
  QCoreApplication::processEvents();
  QCOMPARE(f.Label("Label6")->text(), description);

  MovePointer(f, kOnPicture + QPoint(1, 1));
  QCOMPARE(f.Label("Label6")->text(), QString());
}

// ---- Tooltips ---------------------------------------------------------------------------
// No check waits for the clock. The hint timer's two delays are held (THeldTimer): the test
// reads their intervals as values and fires them when their time would be up. Qt's own
// tooltip wake-up is fired the same way, by sending the event it would send.

void ShopPointerTest::buyButtonTooltipAfterRest_data() {
  QTest::addColumn<QPoint>("from");  // on a buy button: its hint is shown before the move
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<QString>("hint");
  QTest::newRow("arrows") << kOnPicture << kOnArrows << kArrowsHint;
  QTest::newRow("flask") << kOnPicture << kOnFlask << kFlaskHint;
  QTest::newRow("cloak") << kOnPicture << kOnCloak << kCloakHint;
  QTest::newRow("master cloak") << kOnPicture << kOnMasterCloak << kMasterCloakHint;
  // Straight from one shown hint to the next button: the old hint goes, the new one waits.
  QTest::newRow("flask after the arrows' hint") << kOnArrows << kOnFlask << kFlaskHint;
  QTest::newRow("cloak after the master cloak's hint") << kOnMasterCloak << kOnCloak << kCloakHint;
}

void ShopPointerTest::buyButtonTooltipAfterRest() {
  QFETCH(QPoint, from);
  QFETCH(QPoint, point);
  QFETCH(QString, hint);
  TFormFixture f;
  OpenTheShop(f);
  THintTimer* hints = HintTimerOf(f);
  QVERIFY(hints != nullptr);
  THeldTimer wakeUp(hints->WakeUpTimer());
  THeldTimer shown(hints->ShownTimer());
  MovePointer(f, kParking);
  MovePointer(f, from);
  if (from == kOnPicture) {
    QVERIFY2(!wakeUp.Armed(), "the wake-up runs over the picture");
  } else {
    QVERIFY2(wakeUp.Fire(), "no wake-up on the first button");
    QVERIFY(!ShownHint().isEmpty());
  }

  MovePointer(f, point);
  QCOMPARE(ShownHint(), QString());  // the old hint is gone at once
  // The wake-up: half a second of rest, from this move on.
  QVERIFY2(wakeUp.Armed(), "the move onto the button starts no wake-up");
  QCOMPARE(wakeUp->interval(), 500);
  QVERIFY(wakeUp->isSingleShot());
  QCOMPARE(wakeUp->timerType(), Qt::PreciseTimer);
  QVERIFY(!shown.Armed());
  // Qt's own tooltip, due 0.7 s after the move, is not shown: only the hint timer's applies.
  QtToolTipWakeUp(f, point);
  QCOMPARE(ShownHint(), QString());
  QVERIFY(wakeUp.Armed());

  QVERIFY(wakeUp.Fire());
  QCOMPARE(ShownHint(), hint);
  // The time shown: two and a half seconds from now.
  QVERIFY2(shown.Armed(), "the hint is shown with no time limit");
  QCOMPARE(shown->interval(), 2500);
  QVERIFY(shown->isSingleShot());
  QCOMPARE(shown->timerType(), Qt::PreciseTimer);
  QVERIFY2(!wakeUp.Armed(), "the wake-up runs on after the hint appeared");

  // Moves along the button while it is up keep it up, within the same time.
  MovePointer(f, point + QPoint(2, 1));
  QCOMPARE(ShownHint(), hint);
  QVERIFY2(!wakeUp.Armed(), "a move along the button starts the wake-up again");
  QVERIFY2(shown.Armed(), "a move along the button ends the time shown");

  QVERIFY(shown.Fire());
  QCOMPARE(ShownHint(), QString());
  QVERIFY2(!wakeUp.Armed(), "the wake-up runs again after the hint went");
}

void ShopPointerTest::noTooltipElsewhere_data() {
  QTest::addColumn<bool>("inShop");
  QTest::addColumn<bool>("shopVisited");  // the shop was opened and closed before
  QTest::addColumn<QPoint>("point");
  QTest::newRow("done") << true << true << kOnDone;
  QTest::newRow("inventory") << true << true << kOnInventory;
  QTest::newRow("picture") << true << true << kOnPicture;
  QTest::newRow("money") << true << true << kOnMoney;
  QTest::newRow("main button") << false << false << kOnMainButton;
  QTest::newRow("shop button") << false << false << kOnShopButton;
  // With the hint timer made and watching its buttons, behind the main area.
  QTest::newRow("main button after a visit") << false << true << kOnMainButton;
  QTest::newRow("shop button after a visit") << false << true << kOnShopButton;
}

// Nothing can show a tooltip there: the hint timer does not run, and Qt's own tooltip event,
// sent as its wake-up would send it, shows nothing.
void ShopPointerTest::noTooltipElsewhere() {
  QFETCH(bool, inShop);
  QFETCH(bool, shopVisited);
  QFETCH(QPoint, point);
  TFormFixture f;
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  if (shopVisited) {
    f.Click("BitBtn8");
    QVERIFY(f.form->ShopIsOpen());
  }
  if (shopVisited && !inShop) {
    f.Click("BitBtn7");
    QVERIFY(!f.form->ShopIsOpen());
  }
  THintTimer* hints = HintTimerOf(f);
  QCOMPARE(hints != nullptr, shopVisited);
  std::optional<THeldTimer> wakeUp;
  if (hints != nullptr) wakeUp.emplace(hints->WakeUpTimer());
  MovePointer(f, kParking);

  MovePointer(f, point);
  QVERIFY2(!wakeUp || !wakeUp->Armed(), "the hint timer's wake-up runs");
  QtToolTipWakeUp(f, point);
  QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));

  // The event reached the control under the pointer: with a tooltip of its own it shows it.
  QWidget* under = f.form->childAt(point);
  QVERIFY(under != nullptr);
  under->setToolTip(QStringLiteral("probe"));
  QtToolTipWakeUp(f, point);
  QCOMPARE(ShownHint(), QStringLiteral("probe"));
}

// After the hint has gone, moving about on the same button must not bring it back; leaving
// the button and coming back does.
void ShopPointerTest::tooltipNotRepeatedUntilThePointerLeaves() {
  TFormFixture f;
  OpenTheShop(f);
  THintTimer* hints = HintTimerOf(f);
  QVERIFY(hints != nullptr);
  THeldTimer wakeUp(hints->WakeUpTimer());
  THeldTimer shown(hints->ShownTimer());
  MovePointer(f, kOnPicture);
  MovePointer(f, kOnCloak);
  QVERIFY(wakeUp.Fire());
  QCOMPARE(ShownHint(), kCloakHint);
  QVERIFY(shown.Fire());
  QCOMPARE(ShownHint(), QString());

  MovePointer(f, kOnCloak + QPoint(1, 0));
  MovePointer(f, kOnCloak + QPoint(2, 1));
  QVERIFY2(!wakeUp.Armed(), "the wake-up runs again without leaving the button");
  QtToolTipWakeUp(f, kOnCloak + QPoint(2, 1));
  QVERIFY2(!QToolTip::isVisible(), "shown again without leaving the button");

  MovePointer(f, kOnPicture);
  QVERIFY(!wakeUp.Armed());
  MovePointer(f, kOnCloak);
  QVERIFY2(wakeUp.Fire(), "no wake-up after coming back");
  QCOMPARE(ShownHint(), kCloakHint);
}

// The focus that comes back when the window is active again (after a box, or another window)
// is no move of the player's: the line keeps what the pointer wrote since Tab wrote its own.
void ShopPointerTest::focusBackInTheWindowLeavesTheLine() {
  TFormFixture f;
  QVERIFY(f.active);
  OpenTheShop(f);
  f.Key(Qt::Key_Tab);
  QCOMPARE(f.Label("Label6")->text(), QStringLiteral("Посмотреть содержимое инвентаря"));
  MovePointer(f, kOnArrows);
  QCOMPARE(f.Label("Label6")->text(), Described(kArrowsHint));

  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  f.form->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(f.form.get()));

  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn9"));
  QCOMPARE(f.Label("Label6")->text(), Described(kArrowsHint));
}

// A shown hint goes at Escape, the pointer staying where it is, wherever the keyboard focus is
// in the panel; that Escape goes no further (the shop stays open), and the hint stays away
// until the pointer leaves the button. The next Escape leaves the shop.
void ShopPointerTest::escapeTakesTheHintAwayOnly_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<int>("tabs");  // from "Готово", before the pointer comes
  QTest::newRow("arrows, focus on Готово") << kOnArrows << kArrowsHint << 0;
  QTest::newRow("flask, focus on the flask") << kOnFlask << kFlaskHint << 3;
  QTest::newRow("master cloak, focus on Инвентарь") << kOnMasterCloak << kMasterCloakHint << 1;
}

void ShopPointerTest::escapeTakesTheHintAwayOnly() {
  QFETCH(QPoint, point);
  QFETCH(QString, hint);
  QFETCH(int, tabs);
  TFormFixture f;
  QVERIFY(f.active);
  OpenTheShop(f);
  for (int i = 0; i < tabs; ++i) f.Key(Qt::Key_Tab);
  const QString focus = f.FocusName();
  THintTimer* hints = HintTimerOf(f);
  QVERIFY(hints != nullptr);
  THeldTimer wakeUp(hints->WakeUpTimer());
  THeldTimer shown(hints->ShownTimer());
  MovePointer(f, kParking);
  MovePointer(f, point);
  QVERIFY(wakeUp.Fire());
  QCOMPARE(ShownHint(), hint);

  f.Key(Qt::Key_Escape);

  QCOMPARE(ShownHint(), QString());
  QVERIFY2(!shown.Armed(), "the time shown runs on after the hint went");
  QVERIFY2(f.form->ShopIsOpen(), "the Escape that took the hint away left the shop");
  QCOMPARE(f.FocusName(), focus);
  MovePointer(f, point + QPoint(1, 1));
  QVERIFY2(!wakeUp.Armed(), "the hint comes back without the pointer leaving the button");

  f.Key(Qt::Key_Escape);
  QVERIFY(!f.form->ShopIsOpen());
}

QTEST_MAIN(ShopPointerTest)
#include "ShopPointerTest.moc"
