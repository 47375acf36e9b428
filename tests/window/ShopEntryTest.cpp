// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shop panel on the real form: who may enter, the real message boxes, the four offers
// and their refusals, and the inventory view. Every test starts a new game on a new form.
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "JpegDecoder.h"
#include "ShopFixture.h"

class ShopEntryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitShopTests(); }
  void cleanup() { CleanUpShopTest(); }

  void shopButtonLetsInFromFiveHundred_data();
  void shopButtonLetsInFromFiveHundred();
  void shopPictureIsDrawnUnscaledFromTheTopLeft();
  void realBoxesAreModalWithOneOk_data();
  void realBoxesAreModalWithOneOk();
  void offers_data();
  void offers();
  void inventoryView_data();
  void inventoryView();

  // Last: should the fault it shows come back, it ends the whole program.
  void boxClosedBeforeItIsActivated();
};

// ---- Entering ---------------------------------------------------------------------------

void ShopEntryTest::shopButtonLetsInFromFiveHundred_data() {
  QTest::addColumn<int>("money");
  QTest::addColumn<bool>("opens");
  QTest::newRow("nothing") << 0 << false;
  QTest::newRow("one short") << 499 << false;
  QTest::newRow("exactly enough") << 500 << true;
  QTest::newRow("plenty") << 10000 << true;
}

void ShopEntryTest::shopButtonLetsInFromFiveHundred() {
  QFETCH(int, money);
  QFETCH(bool, opens);
  TFormFixture f;
  Step(f, uGameLogic::ekNone);
  GiveState(money, {0, 0, 0, 0});

  f.Click("BitBtn8");

  QCOMPARE(f.form->ShopIsOpen(), opens);
  QWidget* panel = f.form->Control("ShopPanel");
  QCOMPARE(panel != nullptr && panel->isVisible(), opens);
  QCOMPARE(f.form->Control("MainArea")->isVisible(), !opens);
  if (opens) {
    QVERIFY(f.boxes.empty());
    QCOMPARE(f.Label("lblCredits2")->text(), QStringLiteral("$%1").arg(money));
    // Below its picture, between its buttons, the panel is the window's black.
    QCOMPARE(f.form->grab().toImage().pixelColor(kOnBarePanel), QColor(Qt::black));
  } else {
    QCOMPARE(f.boxes.size(), std::size_t{1});
    QCOMPARE(f.boxes[0].icon, TMessageIcon::Warning);
    QCOMPARE(f.boxes[0].text, kTooPoorForShop);
  }
  QCOMPARE(uGameLogic::Money, money);
}

// What a real message box showed.
struct TSeenBox {
  bool seen = false;
  QString text, title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  const QWidget* owner = nullptr;
};

// Runs action, which opens one modal box, and presses the box's OK button: as a player would,
// once the box is the active window, or at once, as soon as it appears and before the window
// system has activated it (a quick click on a busy machine).
TSeenBox PressOkOnTheBoxOf(const std::function<void()>& action, bool atOnce) {
  TSeenBox box;
  QTimer closer;
  closer.setInterval(atOnce ? 0 : 10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    auto* shown = qobject_cast<QMessageBox*>(modal);
    if (shown == nullptr) {
      modal->close();  // not the expected box; close it so that the test fails instead of hanging
      return;
    }
    if (!atOnce && !shown->isActiveWindow()) {
      shown->activateWindow();  // offscreen, nothing else activates it
      return;
    }
    closer.stop();
    box.seen = true;
    box.text = shown->text();
    box.title = shown->windowTitle();
    box.icon = shown->icon();
    box.owner = shown->parentWidget();
    for (QAbstractButton* each : shown->buttons()) box.buttons << shown->standardButton(each);
    shown->button(QMessageBox::Ok)->click();
  });
  closer.start();
  action();  // returns when the box is closed
  return box;
}

// The real boxes, not the recorder: modal, owned by the window, titled with the application,
// one OK button; closing one leaves the focus where it was.
// The shop's picture, a little larger than its box, is drawn pixel for pixel and cut off at the
// box, where the title is fitted into its own.
void ShopEntryTest::shopPictureIsDrawnUnscaledFromTheTopLeft() {
  TFormFixture f;
  OpenTheShop(f);
  QVERIFY(f.form->ShopIsOpen());
  QLabel* picture = f.Label("Image2");
  QCOMPARE(picture->size(), QSize(689, 529));
  QCOMPARE(picture->pixmap().size(), QSize(708, 530));
  QCOMPARE(picture->pixmap().toImage().pixelColor(0, 0),
           DecodeJpegResource(QStringLiteral(":/pictures/shop.jpg")).image.pixelColor(0, 0));
}

void ShopEntryTest::realBoxesAreModalWithOneOk_data() {
  QTest::addColumn<bool>("inShop");
  QTest::addColumn<QByteArray>("button");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QMessageBox::Icon>("icon");
  QTest::newRow("too poor for the shop")
      << false << QByteArray("BitBtn8") << kTooPoorForShop << QMessageBox::Warning;
  QTest::newRow("arrows refused") << true << QByteArray("BitBtn3")
                                  << QStringLiteral(
                                         "У вас недостаточно денег, чтобы купить стрелы.")
                                  << QMessageBox::Warning;
  QTest::newRow("inventory view")
      << true << QByteArray("BitBtn9")
      << QStringLiteral("Содержимое вашего инвентаря:\n\nСтрелы: 0\nФляги с маслом: 0\n")
      << QMessageBox::Information;
}

void ShopEntryTest::realBoxesAreModalWithOneOk() {
  QFETCH(bool, inShop);
  QFETCH(QByteArray, button);
  QFETCH(QString, text);
  QFETCH(QMessageBox::Icon, icon);
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, uGameLogic::ekNone);
  if (inShop) {
    GiveState(500, {0, 0, 0, 0});
    f.Click("BitBtn8");
  }
  GiveState(499, {0, 0, 0, 0});
  f.form->SetMessageBoxHandler({});

  const TSeenBox box = PressOkOnTheBoxOf([&] { f.Click(button.constData()); }, false);

  QVERIFY(box.seen);
  QCOMPARE(box.text, text);
  QCOMPARE(box.icon, icon);
  QCOMPARE(box.title, QStringLiteral("Gloamrun"));
  QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  QCOMPARE(box.owner, static_cast<const QWidget*>(f.form.get()));
  QCOMPARE(f.form->ShopIsOpen(), inShop);
  // The window's own record: offscreen, nothing is activated again when the box closes.
  QCOMPARE(f.form->focusWidget()->objectName(), QString::fromLatin1(button));
}

// ---- Offers -----------------------------------------------------------------------------

// Rows that refuse keep the supply counters at 0, so that the counters shown before (never
// rewritten since the game began) already agree with the inventory.
void ShopEntryTest::offers_data() {
  QTest::addColumn<int>("money");
  QTest::addColumn<TInventory>("inventory");
  QTest::addColumn<QByteArray>("button");
  QTest::addColumn<int>("moneyAfter");
  QTest::addColumn<TInventory>("inventoryAfter");
  QTest::addColumn<QString>("credits");
  QTest::addColumn<QString>("arrows");
  QTest::addColumn<QString>("oil");
  QTest::addColumn<QString>("warning");  // empty: none

  const QString none;
  const QString shortOf = QStringLiteral("У вас недостаточно денег, чтобы купить %1.");
  const QString ownedAlready = QStringLiteral("Вам не нужно покупать еще один %1.");

  QTest::newRow("arrows at exactly their price")
      << 500 << TInventory{0, 0, 0, 0} << QByteArray("BitBtn3") << 0 << TInventory{5, 0, 0, 0}
      << "$0"
      << "5"
      << "0" << none;
  QTest::newRow("arrows one dollar short") << 499 << TInventory{0, 0, 0, 0} << QByteArray("BitBtn3")
                                           << 499 << TInventory{0, 0, 0, 0} << "$499"
                                           << "0"
                                           << "0" << shortOf.arg("стрелы");
  QTest::newRow("arrows add to those held")
      << 1234 << TInventory{3, 2, 0, 0} << QByteArray("BitBtn3") << 734 << TInventory{8, 2, 0, 0}
      << "$734"
      << "8"
      << "2" << none;
  QTest::newRow("flask at exactly its price")
      << 1500 << TInventory{0, 0, 0, 0} << QByteArray("BitBtn4") << 0 << TInventory{0, 1, 0, 0}
      << "$0"
      << "0"
      << "1" << none;
  QTest::newRow("flask one dollar short") << 1499 << TInventory{0, 0, 0, 0} << QByteArray("BitBtn4")
                                          << 1499 << TInventory{0, 0, 0, 0} << "$1499"
                                          << "0"
                                          << "0" << shortOf.arg("флягу с маслом");
  QTest::newRow("cloak rewrites the counters unchanged")
      << 4000 << TInventory{2, 3, 0, 0} << QByteArray("BitBtn5") << 0 << TInventory{2, 3, 1, 0}
      << "$0"
      << "2"
      << "3" << none;
  QTest::newRow("cloak one dollar short") << 3999 << TInventory{0, 0, 0, 0} << QByteArray("BitBtn5")
                                          << 3999 << TInventory{0, 0, 0, 0} << "$3999"
                                          << "0"
                                          << "0" << shortOf.arg("плащ");
  QTest::newRow("cloak again with little money: ownership first")
      << 100 << TInventory{0, 0, 1, 0} << QByteArray("BitBtn5") << 100 << TInventory{0, 0, 1, 0}
      << "$100"
      << "0"
      << "0" << ownedAlready.arg("плащ");
  QTest::newRow("cloak again with money enough")
      << 5000 << TInventory{0, 0, 1, 0} << QByteArray("BitBtn5") << 5000 << TInventory{0, 0, 1, 0}
      << "$5000"
      << "0"
      << "0" << ownedAlready.arg("плащ");
  QTest::newRow("cloak with the master cloak owned")
      << 4000 << TInventory{0, 0, 0, 1} << QByteArray("BitBtn5") << 0 << TInventory{0, 0, 1, 1}
      << "$0"
      << "0"
      << "0" << none;
  QTest::newRow("master cloak with the cloak owned")
      << 10000 << TInventory{0, 0, 1, 0} << QByteArray("BitBtn6") << 0 << TInventory{0, 0, 1, 1}
      << "$0"
      << "0"
      << "0" << none;
  QTest::newRow("master cloak one dollar short")
      << 9999 << TInventory{0, 0, 0, 0} << QByteArray("BitBtn6") << 9999 << TInventory{0, 0, 0, 0}
      << "$9999"
      << "0"
      << "0" << shortOf.arg("плащ вора");
  QTest::newRow("master cloak again") << 20000 << TInventory{0, 0, 0, 1} << QByteArray("BitBtn6")
                                      << 20000 << TInventory{0, 0, 0, 1} << "$20000"
                                      << "0"
                                      << "0" << ownedAlready.arg("плащ вора");
}

void ShopEntryTest::offers() {
  QFETCH(int, money);
  QFETCH(TInventory, inventory);
  QFETCH(QByteArray, button);
  QFETCH(int, moneyAfter);
  QFETCH(TInventory, inventoryAfter);
  QFETCH(QString, credits);
  QFETCH(QString, arrows);
  QFETCH(QString, oil);
  QFETCH(QString, warning);
  TFormFixture f;
  OpenTheShop(f);
  QVERIFY(f.form->ShopIsOpen());
  GiveState(money, inventory);  // as earlier purchases in this visit might have left them

  f.Click(button.constData());

  QCOMPARE(uGameLogic::Money, moneyAfter);
  QCOMPARE(HeldInventory(), inventoryAfter);
  QCOMPARE(f.Label("lblCredits")->text(), credits);
  QCOMPARE(f.Label("lblCredits2")->text(), credits);
  QCOMPARE(f.Label("lblArrows")->text(), arrows);
  QCOMPARE(f.Label("lblOil")->text(), oil);
  if (warning.isEmpty()) {
    QCOMPARE(BoxTexts(f), QStringList());
  } else {
    QCOMPARE(BoxTexts(f), QStringList{warning});
    QCOMPARE(f.boxes[0].icon, TMessageIcon::Warning);
  }
  QVERIFY(f.form->ShopIsOpen());
  QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekNone);
}

void ShopEntryTest::inventoryView_data() {
  QTest::addColumn<TInventory>("inventory");
  QTest::addColumn<QString>("text");
  const QString head = QStringLiteral("Содержимое вашего инвентаря:\n\n");
  QTest::newRow("arrows and both cloaks: the master cloak alone is listed")
      << TInventory{5, 0, 1, 1} << head + "Стрелы: 5\nФляги с маслом: 0\nПлащ вора\n";
  QTest::newRow("the cloak") << TInventory{0, 0, 1, 0}
                             << head + "Стрелы: 0\nФляги с маслом: 0\nПлащ\n";
  QTest::newRow("the master cloak")
      << TInventory{0, 2, 0, 1} << head + "Стрелы: 0\nФляги с маслом: 2\nПлащ вора\n";
  QTest::newRow("no cloak") << TInventory{12, 3, 0, 0} << head + "Стрелы: 12\nФляги с маслом: 3\n";
  QTest::newRow("nothing") << TInventory{0, 0, 0, 0} << head + "Стрелы: 0\nФляги с маслом: 0\n";
}

void ShopEntryTest::inventoryView() {
  QFETCH(TInventory, inventory);
  QFETCH(QString, text);
  TFormFixture f;
  Step(f, uGameLogic::ekNone);
  GiveState(500, inventory);
  f.Click("BitBtn8");

  f.Click("BitBtn9");

  QCOMPARE(BoxTexts(f), QStringList{text});
  QCOMPARE(f.boxes[0].icon, TMessageIcon::Information);
  QCOMPARE(HeldInventory(), inventory);
  QCOMPARE(uGameLogic::Money, 500);
  QVERIFY(f.form->ShopIsOpen());
}

// ---- Message boxes, closed at once ------------------------------------------------------

// The box goes away before the window system has made it the active window; the window must
// outlive it and carry on as with any other box.
void ShopEntryTest::boxClosedBeforeItIsActivated() {
  TFormFixture f;
  QVERIFY(f.active);
  OpenTheShop(f);
  f.form->SetMessageBoxHandler({});

  const TSeenBox box = PressOkOnTheBoxOf([&] { f.Click("BitBtn9"); }, true);

  QVERIFY(box.seen);
  QCOMPARE(box.icon, QMessageBox::Information);
  QVERIFY(f.form->ShopIsOpen());
  f.form->SetMessageBoxHandler([&f](TMessageIcon icon, const QString& text) {
    f.boxes.push_back({icon, text});
  });
  f.Click("BitBtn9");
  QCOMPARE(f.boxes.size(), std::size_t{1});
}

QTEST_MAIN(ShopEntryTest)
#include "ShopEntryTest.moc"
