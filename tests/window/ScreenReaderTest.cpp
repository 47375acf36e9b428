// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the form tells a screen reader: the story texts announced when the focus does not
// carry them (and only then), purchases with the money left, the figures named with their
// captions, the shop panel as a named group and its buttons with their hints.
#include <QAccessible>
#include <QtTest>

#include "ShopFixture.h"

namespace {

// The texts announced, in order: each time the form's Notification-role object is shown
// (Qt then sends the "showing" event screen readers present), the name it is shown with.
// Offscreen, Qt's accessibility is never active, so its events cannot be caught themselves.
QStringList announced;

class TAnnouncementSpy final : public QObject {
 public:
  explicit TAnnouncementSpy(const TFormFixture& f)
      : notice(f.form->findChild<QWidget*>(QStringLiteral("StoryNotice"))) {
    if (notice != nullptr) notice->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(notice);
      announced << (shown->role() == QAccessible::Notification
                        ? shown->text(QAccessible::Name)
                        : QStringLiteral("(shown without the Notification role)"));
    }
    return false;
  }
  QWidget* const notice;
};

// Lets the announcer's deferred delivery run.
void Settle() {
  for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
}

QString Story(const TFormFixture& f) {
  return f.Label("lblMessage")->text();
}

using TPlayerMoves = std::function<void(TFormFixture&)>;

}  // namespace

Q_DECLARE_METATYPE(TPlayerMoves)

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitShopTests(); }
  void init() { announced.clear(); }
  void cleanup() { CleanUpShopTest(); }

  void storyIsAnnouncedUnlessTheFocusCarriesIt_data();
  void storyIsAnnouncedUnlessTheFocusCarriesIt();
  void purchaseIsAnnouncedWithTheMoneyLeft();
  void figuresAreNamedWithTheirCaptions_data();
  void figuresAreNamedWithTheirCaptions();
  void shopPanelAndButtonsDescribeThemselves_data();
  void shopPanelAndButtonsDescribeThemselves();
};

void ScreenReaderTest::storyIsAnnouncedUnlessTheFocusCarriesIt_data() {
  QTest::addColumn<TEncounterKind>("street");
  QTest::addColumn<TPlayerMoves>("moves");  // after the step that rolled the street
  QTest::addColumn<QString>("focusAfter");
  QTest::addColumn<bool>("announcedAfter");

  const TPlayerMoves none = [](TFormFixture&) {};
  const TPlayerMoves settleByKeyboard = [](TFormFixture& f) {
    QTest::keyClick(f.Window(), Qt::Key_Tab, Qt::ShiftModifier);
    announced.clear();  // the focus move itself announces nothing
    f.Key(Qt::Key_Return);
  };
  const TPlayerMoves passByKeyboard = [](TFormFixture& f) { f.Key(Qt::Key_Return); };
  const TPlayerMoves nextByKeyboard = [](TFormFixture& f) {
    announced.clear();
    PinSeed(7);
    TFormFixture::ForceStreet(uGameLogic::ekNone);
    f.Key(Qt::Key_Return);
  };

  // The focus stays on the main button: the new text is announced.
  QTest::newRow("empty street") << uGameLogic::ekNone << none << "BitBtn1" << true;
  QTest::newRow("next empty street") << uGameLogic::ekNone << nextByKeyboard << "BitBtn1" << true;
  QTest::newRow("robbery") << uGameLogic::ekVictim << settleByKeyboard << "BitBtn1" << true;
  QTest::newRow("fight") << uGameLogic::ekEnemy << settleByKeyboard << "BitBtn1" << true;
  // The focus moves to a button described with the text: it is spoken with the button.
  QTest::newRow("victim sighted") << uGameLogic::ekVictim << none << "BitBtn2" << false;
  QTest::newRow("enemy sighted") << uGameLogic::ekEnemy << none << "BitBtn2" << false;
  QTest::newRow("victim passed") << uGameLogic::ekVictim << passByKeyboard << "BitBtn1" << false;
}

void ScreenReaderTest::storyIsAnnouncedUnlessTheFocusCarriesIt() {
  QFETCH(TEncounterKind, street);
  QFETCH(TPlayerMoves, moves);
  QFETCH(QString, focusAfter);
  QFETCH(bool, announcedAfter);
  TFormFixture f;
  TAnnouncementSpy spy(f);
  QVERIFY(spy.notice != nullptr);
  QVERIFY(f.active);
  PinSeed(7);
  TFormFixture::ForceStreet(street);
  f.Key(Qt::Key_Return);
  Settle();
  moves(f);
  Settle();

  QCOMPARE(f.FocusName(), focusAfter);
  QVERIFY(!Story(f).isEmpty());
  QCOMPARE(announced, announcedAfter ? QStringList{Story(f)} : QStringList{});
  // Either way the focused button carries the text for a screen reader reading it again.
  QCOMPARE(QApplication::focusWidget()->accessibleDescription(), Story(f));
}

void ScreenReaderTest::purchaseIsAnnouncedWithTheMoneyLeft() {
  TFormFixture f;
  TAnnouncementSpy spy(f);
  QVERIFY(spy.notice != nullptr);
  Step(f, uGameLogic::ekNone);
  GiveState(2300, {0, 0, 0, 0});
  f.Click("BitBtn8");
  Settle();
  announced.clear();

  f.Click("BitBtn6");  // the thief's cloak: refused with a box, nothing announced
  Settle();
  QCOMPARE(BoxTexts(f),
           QStringList{QStringLiteral("У вас недостаточно денег, чтобы купить плащ вора.")});
  QCOMPARE(announced, QStringList{});

  f.Click("BitBtn3");
  Settle();
  f.Click("BitBtn4");
  Settle();
  QCOMPARE(announced, (QStringList{QStringLiteral("Вы купили стрелы. Деньги: $1800."),
                                   QStringLiteral("Вы купили флягу с маслом. Деньги: $300.")}));
  QCOMPARE(BoxTexts(f).size(), 1);
}

void ScreenReaderTest::figuresAreNamedWithTheirCaptions_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("name");
  QTest::newRow("score") << "lblScore"
                         << "Счет: 6";
  QTest::newRow("money") << "lblCredits"
                         << "Добыча: $1234";
  QTest::newRow("arrows") << "lblArrows"
                          << "Стрелы: 3";
  QTest::newRow("oil flasks") << "lblOil"
                              << "Фляги с маслом: 2";
  QTest::newRow("money in the shop") << "lblCredits2"
                                     << "Деньги: $1234";
}

void ScreenReaderTest::figuresAreNamedWithTheirCaptions() {
  QFETCH(QString, label);
  QFETCH(QString, name);
  TFormFixture f;
  Step(f, uGameLogic::ekNone);
  f.Click("BitBtn8");  // too poor: the box, and the shop not yet built
  GiveState(1234, {3, 2, 0, 0});
  uGameLogic::ShowInventoryCounts();
  uGameLogic::ChangeScore(6);  // from 0 the multiplier is 1
  f.Click("BitBtn8");
  QVERIFY(f.form->ShopIsOpen());

  auto* shown = qobject_cast<QLabel*>(f.form->Control(label.toLatin1().constData()));
  QVERIFY(shown != nullptr);
  QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), name);
}

void ScreenReaderTest::shopPanelAndButtonsDescribeThemselves_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("description");
  QTest::newRow("panel") << "ShopPanel" << QAccessible::Grouping << "Магазин" << QString();
  QTest::newRow("arrows") << "BitBtn3" << QAccessible::Button << "Купить стрелы - $500"
                          << kArrowsHint;
  QTest::newRow("flask") << "BitBtn4" << QAccessible::Button << "Купить флягу с маслом - $1500"
                         << kFlaskHint;
  QTest::newRow("cloak") << "BitBtn5" << QAccessible::Button << "Купить плащ - $4000" << kCloakHint;
  QTest::newRow("thief's cloak") << "BitBtn6" << QAccessible::Button << "Купить плащ вора - $10000"
                                 << kMasterCloakHint;
  QTest::newRow("done") << "BitBtn7" << QAccessible::Button << "Готово"
                        << "Покинуть магазин";
  QTest::newRow("inventory") << "BitBtn9" << QAccessible::Button << "Инвентарь"
                             << "Посмотреть содержимое инвентаря";
}

void ScreenReaderTest::shopPanelAndButtonsDescribeThemselves() {
  QFETCH(QString, control);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, name);
  QFETCH(QString, description);
  TFormFixture f;
  OpenTheShop(f);
  QVERIFY(f.form->ShopIsOpen());

  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(f.form->Control(control.toLatin1().constData()));
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), role);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  QCOMPARE(accessible->text(QAccessible::Description), description);
}

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
