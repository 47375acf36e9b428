// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shop panel under the pointer: the description line and the tooltips of the buy
// buttons. Pointer moves go through the window as a player's would.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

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

  for (const QPoint& point : path) {
    MovePointer(f, point);
    QTest::qWait(5);
  }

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
  QTest::qWait(20);
  QCOMPARE(f.Label("Label6")->text(), description);

  MovePointer(f, kOnPicture + QPoint(1, 1));
  QCOMPARE(f.Label("Label6")->text(), QString());
}

// ---- Tooltips ---------------------------------------------------------------------------
// Qt's timers are coarse, above all under the sanitizers: the checks keep wide margins around
// the half-second wake-up and the two and a half seconds shown.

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
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
  MovePointer(f, kParking);
  MovePointer(f, from);
  if (from == kOnPicture) {
    QTest::qWait(20);
    QVERIFY(!QToolTip::isVisible());
  } else {
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 1500);
  }

  QElapsedTimer rest;
  MovePointer(f, point);
  rest.start();
  QTest::qWait(300);
  // A hint left shown by the previous button may take a moment to fade; it is not this one.
  const bool early = ShownHint() == hint;
  QVERIFY2(!early || rest.elapsed() >= 450,
           qPrintable(QStringLiteral("shown within %1 ms of rest").arg(rest.elapsed())));

  QTRY_COMPARE_WITH_TIMEOUT(ShownHint(), hint, 1500);
  QElapsedTimer shown;
  shown.start();

  QTest::qWait(1500);  // well within the time shown
  QCOMPARE(ShownHint(), hint);
  QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 3300 - static_cast<int>(shown.elapsed()));
}

void ShopPointerTest::noTooltipElsewhere_data() {
  QTest::addColumn<bool>("inShop");
  QTest::addColumn<QPoint>("point");
  QTest::newRow("done") << true << kOnDone;
  QTest::newRow("inventory") << true << kOnInventory;
  QTest::newRow("picture") << true << kOnPicture;
  QTest::newRow("money") << true << kOnMoney;
  QTest::newRow("main button") << false << kOnMainButton;
  QTest::newRow("shop button") << false << kOnShopButton;
}

void ShopPointerTest::noTooltipElsewhere() {
  QFETCH(bool, inShop);
  QFETCH(QPoint, point);
  TFormFixture f;
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  if (inShop) f.Click("BitBtn8");
  MovePointer(f, kParking);
  QTest::qWait(20);

  MovePointer(f, point);
  QTest::qWait(1200);

  QVERIFY2(!QToolTip::isVisible(), qPrintable(QToolTip::text()));
}

// After the hint has gone, moving about on the same button must not bring it back; leaving
// the button and coming back does.
void ShopPointerTest::tooltipNotRepeatedUntilThePointerLeaves() {
  TFormFixture f;
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
  MovePointer(f, kOnPicture);
  MovePointer(f, kOnCloak);
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 1500);
  QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 4000);

  MovePointer(f, kOnCloak + QPoint(1, 0));
  QTest::qWait(300);
  MovePointer(f, kOnCloak + QPoint(2, 1));
  QTest::qWait(1200);
  QVERIFY2(!QToolTip::isVisible(), "shown again without leaving the button");

  MovePointer(f, kOnPicture);
  QTest::qWait(20);
  MovePointer(f, kOnCloak);
  QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 1500);
  QCOMPARE(QToolTip::text(), kCloakHint);
}

QTEST_MAIN(ShopPointerTest)
#include "ShopPointerTest.moc"
