// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main area of the real form, driven as a player drives it: clicks, and Enter and Space
// sent through the window, with chance pinned so each kind of encounter comes up.
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>

#include "FormFixture.h"
#include "TextFormat.h"

using uGameLogic::TEncounterKind;

// Registers the enum with Qt's meta-type system, through which a test data table stores its
// columns and QFETCH reads them back. The macro has to stand at global scope, outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(TEncounterKind)

namespace {

// The seed with which passing an enemy by without a cloak gets the player spotted.
std::uint32_t SpottedSeed() {
  // The predicate is the exact complement of the one in encounterLoop: a roll of 51 to 100 means
  // spotted, 1 to 50 means unnoticed. If the game's odds change, both predicates must change with
  // them.
  return SeedWhere([] { return uGameLogic::RandomBetween(1, 100) > 50; });
}

// Takes no button name: the press lands wherever the focus is, so a test that calls it twice also
// checks where the first press left the focus.
void Press(const TFormFixture& f, const QString& how) {
  if (how == "click") {
    // The focus must be on a QPushButton of the active window. The cast gives null for another
    // kind of widget, and focusWidget() is null when no window of the program has the focus.
    QTest::mouseClick(qobject_cast<QPushButton*>(QApplication::focusWidget()), Qt::LeftButton);
  } else {
    // Words other than "click" and "enter" count as Space, so a misspelt word in a data row would
    // go unnoticed.
    f.Key(how == "enter" ? Qt::Key_Return : Qt::Key_Space);
  }
}

}  // namespace

// Each test builds its own TFormFixture, so focus and button states start afresh, while the game's
// state lives in uGameLogic's globals, which tests set and read directly. A slot with a matching
// _data slot runs once for each row of that table.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots, so the name is set before the first form exists. The window
  // title and the message box title are both compared with it.
  void initTestCase() { QApplication::setApplicationName("Gloamrun"); }

  void startsWithOnlyTheMainButton() {
    TFormFixture f;
    QVERIFY(f.active);
    QCOMPARE(f.form->windowTitle(), QString("Gloamrun"));
    // Equal minimum and maximum sizes are what make the window's size fixed.
    QCOMPARE(f.form->minimumSize(), QSize(686, 621));
    QCOMPARE(f.form->maximumSize(), QSize(686, 621));
    QVERIFY(!(f.form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.Button("BitBtn1")->text(), QString("Начать игру"));
    // isVisible() is true only if the window is shown as well, whereas isHidden(), used for the
    // other two buttons, looks at the button's own state alone.
    QVERIFY(f.Button("BitBtn1")->isVisible());
    QVERIFY(f.Button("BitBtn2")->isHidden());
    QVERIFY(f.Button("BitBtn8")->isHidden());
    QVERIFY(f.form->Control("Label6") == nullptr);  // the shop is built when first opened
    QCOMPARE(f.Label("lblMessage")->text(), QString());
    for (const char* counter : {"lblScore", "lblArrows", "lblOil"}) {
      QCOMPARE(f.Label(counter)->text(), QString("0"));
    }
    QCOMPARE(f.Label("lblCredits")->text(), QString("$0"));
    QCOMPARE(f.FocusName(), QString("BitBtn1"));
    QVERIFY(f.Button("BitBtn1")->isDefault());
  }

  // Some values switch checks off in layout(): a width of -1 replaces the size comparison with one
  // against the size hint (the height of 0 is then ignored), pixels of 0 skips the font, and an
  // invalid QColor() skips the colour.
  void layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");  // width -1: fits its text
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QColor>("colour");
    const QColor yellow(255, 255, 0);
    QTest::newRow("lblScore") << "lblScore" << QRect(112, 16, -1, 0) << 21 << yellow;
    QTest::newRow("lblMessage") << "lblMessage" << QRect(24, 432, 657, 89) << 21
                                << QColor(Qt::white);
    QTest::newRow("Label1") << "Label1" << QRect(8, 16, -1, 0) << 21 << yellow;
    QTest::newRow("Label2") << "Label2" << QRect(8, 40, -1, 0) << 21 << yellow;
    QTest::newRow("lblCredits") << "lblCredits" << QRect(104, 40, -1, 0) << 21 << yellow;
    QTest::newRow("Label3") << "Label3" << QRect(584, 8, -1, 0) << 16 << yellow;
    QTest::newRow("Label5") << "Label5" << QRect(520, 32, -1, 0) << 16 << yellow;
    QTest::newRow("BitBtn8") << "BitBtn8" << QRect(568, 64, 115, 25) << 12 << QColor();
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(200, 528, 313, 49) << 15 << QColor();
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(248, 584, 217, 25) << 15 << QColor();
    QTest::newRow("Image1") << "Image1" << QRect(120, 0, 569, 433) << 0 << QColor();
  }
  void layout() {
    QFETCH(QString, name);
    QFETCH(QRect, box);
    QFETCH(int, pixels);
    QFETCH(QColor, colour);
    TFormFixture f;
    QWidget* control = f.form->Control(name.toLatin1().constData());
    QVERIFY(control != nullptr);
    // Positions in the table are relative to the form. mapTo() converts them, so a control nested
    // in another widget is still measured from the form's corner.
    const QRect actual(control->mapTo(f.form.get(), QPoint(0, 0)), control->size());
    QCOMPARE(actual.topLeft(), box.topLeft());
    if (box.width() >= 0) {
      QCOMPARE(actual.size(), box.size());
    } else {
      // A label without a fixed box must be exactly as large as its text needs, in height as well
      // as width.
      QCOMPARE(control->size(), control->sizeHint());
    }
    if (pixels > 0) {
      QCOMPARE(control->font().pixelSize(), pixels);
      QVERIFY(control->font().bold());
      // Arial itself on Windows; on Linux fontconfig's metric-compatible Liberation Sans. A
      // wider fallback breaks the wrapping.
#ifdef Q_OS_WIN
      QCOMPARE(QFontInfo(control->font()).family(), QString("Arial"));
#else
      QCOMPARE(QFontInfo(control->font()).family(), QString("Liberation Sans"));
#endif
    }
    if (colour.isValid()) QCOMPARE(control->palette().color(QPalette::WindowText), colour);
  }

  // The arrow and oil counters keep their right edge at x = 681 and grow to the left, while the
  // credits keep their left edge at x = 104 and grow to the right.
  void counterLabelsGrowFromTheirAnchoredEdge() {
    TFormFixture f;
    uGameLogic::Inventory[uGameLogic::invArrows] = 125;
    uGameLogic::Inventory[uGameLogic::invOilFlasks] = 3;
    // The counts above are written straight into the array, so the labels are refreshed by hand.
    // ChangeMoney() needs no such call.
    uGameLogic::ShowInventoryCounts();
    uGameLogic::ChangeMoney(123456);
    QLabel* arrows = f.Label("lblArrows");
    QCOMPARE(arrows->text(), QString("125"));
    // For example, a label 30 pixels wide has to start at x = 651. If only the width changed with
    // the text, this sum would move.
    QCOMPARE(arrows->x() + arrows->width(), 681);
    QCOMPARE(arrows->width(), arrows->sizeHint().width());
    QCOMPARE(f.Label("lblOil")->x() + f.Label("lblOil")->width(), 681);
    QLabel* credits = f.Label("lblCredits");
    QCOMPARE(credits->text(), QString("$123456"));
    QCOMPARE(credits->pos(), QPoint(104, 40));
    QCOMPARE(credits->width(), credits->sizeHint().width());
  }

  void titlePictureKeepsItsProportionsAtTheTopLeft() {
    TFormFixture f;
    QLabel* image = f.Label("Image1");
    // 800x600 scaled to the box width of 569 gives a height of 426.75, cut to 426. The box is 433
    // high, so 7 rows stay free below the picture.
    QCOMPARE(image->pixmap().size(), QSize(569, 426));
    const QImage shown = f.form->grab().toImage();
    // Points are in form coordinates. The box starts at (120, 0), so the picture covers rows 0 to
    // 425 and y = 430 falls in the free strip.
    QCOMPARE(shown.pixelColor(300, 430), QColor(Qt::black));  // the strip below stays black
    QVERIFY(shown.pixelColor(400, 100) != QColor(Qt::black));
  }

  // Each kind of street, reached by each way of pressing the focused button: the second
  // press lands on whichever button the first one passed the focus to.
  void encounterLoop_data() {
    QTest::addColumn<TEncounterKind>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("secondMessagePrefix");
    // Three ways of pressing times three kinds of street give nine rows. The last column is not
    // compared for the empty street, whose test ends after the first press.
    for (const QString how : {"click", "enter", "space"}) {
      QTest::addRow("empty street, %s", qPrintable(how)) << uGameLogic::ekNone << how << "Дальше..."
                                                         << "";
      QTest::addRow("victim, %s", qPrintable(how)) << uGameLogic::ekVictim << how << "Грабить!"
                                                   << "Вы тактично пропустили ";
      QTest::addRow("enemy, %s", qPrintable(how)) << uGameLogic::ekEnemy << how << "Атаковать!"
                                                  << "Вы тактично пропустили ";
    }
  }
  void encounterLoop() {
    QFETCH(TEncounterKind, kind);
    QFETCH(QString, how);
    QFETCH(QString, caption);
    QFETCH(QString, secondMessagePrefix);
    TFormFixture f;
    QVERIFY(f.active);
    TFormFixture::ForceStreet(kind);
    // Not spotted: passing an enemy by succeeds with this seed.
    PinSeed(SeedWhere([] { return uGameLogic::RandomBetween(1, 100) <= 50; }));
    // A new form has the focus on BitBtn1, so this press walks into the street forced above.
    Press(f, how);
    QVERIFY(f.Button("BitBtn8")->isVisible());
    QCOMPARE(f.Button("BitBtn1")->text(), caption);
    // An encounter awaits an answer, so the skip button must be shown, focused and the default. On
    // an empty street BitBtn1 keeps all of that.
    const bool pending = kind != uGameLogic::ekNone;
    QCOMPARE(f.Button("BitBtn2")->isVisible(), pending);
    QCOMPARE(f.FocusName(), QString(pending ? "BitBtn2" : "BitBtn1"));
    QVERIFY(f.Button(pending ? "BitBtn2" : "BitBtn1")->isDefault());
    const QString sighting = f.Label("lblMessage")->text();
    // The focused button carries the message as its accessible description, which lets a screen
    // reader announce it along with the button.
    QCOMPARE(QApplication::focusWidget()->accessibleDescription(), sighting);
    QVERIFY(pending ? sighting.startsWith("Вы видите ") : !sighting.isEmpty());
    if (!pending) return;
    QCOMPARE(f.Button("BitBtn2")->text(), QString("Пропустить"));
    QVERIFY(sighting.endsWith(kind == uGameLogic::ekEnemy ? " Хотите вступить в бой?"
                                                          : " Хотите ограбить?"));
    Press(f, how);  // the skip button holds the focus now
    QVERIFY(f.Label("lblMessage")->text().startsWith(secondMessagePrefix));
    // Skipping must also clear the encounter in the game state. Otherwise the next press would
    // still have someone to deal with.
    QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekNone);
    QVERIFY(f.Button("BitBtn2")->isHidden());
    QCOMPARE(f.Button("BitBtn1")->text(), QString("Дальше..."));
    QCOMPARE(f.FocusName(), QString("BitBtn1"));
  }

  // Three presses: the first meets the enemy, the second tries to pass and is noticed, the third
  // fights. In between, the enemy must stay pending with neither skip nor shop on offer.
  void spottedEnemyIsFoughtOnTheNextPress() {
    TFormFixture f;
    TFormFixture::ForceStreet(uGameLogic::ekEnemy);
    PinSeed(1);
    f.Key(Qt::Key_Return);
    // A copy taken before the enemy notices the player, to compare with the state after the fight.
    const uGameLogic::recCurrentState enemy = uGameLogic::CurrentState;
    // The argument is evaluated first, so the search for a seed is over before the chosen one is
    // pinned. Pinning comes right before the press because the roll in question must be the next
    // one drawn.
    PinSeed(SpottedSeed());
    f.Key(Qt::Key_Return);  // the skip button has the focus
    QCOMPARE(f.Label("lblMessage")->text(), QString("Он вас заметил!"));
    QVERIFY(f.Button("BitBtn2")->isHidden());
    QVERIFY(f.Button("BitBtn8")->isHidden());  // no shop until the fight is fought
    QCOMPARE(f.Button("BitBtn1")->text(), QString("Дальше..."));
    QCOMPARE(f.FocusName(), QString("BitBtn1"));
    QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekEnemy);
    f.Key(Qt::Key_Space);
    QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekNone);
    // The fight clears the kind but leaves the difficulty, which shows that the enemy fought is
    // the one met and not a new one.
    QCOMPARE(uGameLogic::CurrentState.Difficulty, enemy.Difficulty);
    // The fight's outcome is not pinned to one result, so the text of any possible ending will do.
    QVERIFY(f.Label("lblMessage")->text().contains("кредитов") ||
            f.Label("lblMessage")->text().startsWith("К несчастью") ||
            f.Label("lblMessage")->text().startsWith("Вас чуть") ||
            f.Label("lblMessage")->text().startsWith("Вам еще"));
    QVERIFY(f.Button("BitBtn8")->isVisible());
  }

  void enterWithNoButtonFocusedPressesTheSkipButton() {
    TFormFixture f;
    TFormFixture::ForceStreet(uGameLogic::ekVictim);
    PinSeed(7);
    f.Click("BitBtn1");
    QVERIFY(f.Button("BitBtn2")->isVisible());
    // Moves the focus off the buttons, so that Enter can reach the skip button only through its
    // default mark. The two checks below confirm that setup before the key is sent.
    f.form->setFocus();
    QCOMPARE(QApplication::focusWidget(), f.form.get());
    QVERIFY(f.Button("BitBtn2")->isDefault());
    f.Key(Qt::Key_Return);
    QVERIFY(f.Label("lblMessage")->text().startsWith("Вы тактично пропустили "));
  }

  void tabVisitsTheVisibleButtonsInOrder() {
    TFormFixture f;
    TFormFixture::ForceStreet(uGameLogic::ekVictim);
    PinSeed(3);
    f.Click("BitBtn1");
    QStringList visited;
    // The name is noted before each Tab. Three buttons are visible, so the fourth entry shows the
    // order wrapping round to the first.
    for (int i = 0; i < 4; ++i) {
      visited << f.FocusName();
      f.Key(Qt::Key_Tab);
    }
    QCOMPARE(visited, QStringList({"BitBtn2", "BitBtn8", "BitBtn1", "BitBtn2"}));
  }

  void longestStoryTextWrapsIntoThreeCentredLines() {
    TFormFixture f;
    // The texts have to be loaded before OilWon is read and its number filled in.
    uGameLogic::InitTexts();
    const std::string oil = uGameLogic::FormatText(uGameLogic::Texts.OilWon, {545});
    uGameLogic::WindowOps().SetText(uGameLogic::TControl::lblMessage, oil);
    QLabel* message = f.Label("lblMessage");
    QCOMPARE(message->size(), QSize(657, 89));
    const QFontMetrics metrics(message->font());
    // Measured at the label's width of 657 but with 1000 pixels of height, so the result shows
    // what the text needs and not what the box allows.
    const QRect needed = metrics.boundingRect(QRect(0, 0, 657, 1000),
                                              Qt::AlignHCenter | Qt::TextWordWrap, message->text());
    QCOMPARE(needed.height() / metrics.lineSpacing(), 3);
    QVERIFY(needed.height() <= 89);
    // Rendered: ink on each of the three lines, each line centred in the box.
    const QImage shot = message->grab().toImage();
    // Lines are taken to be 25 pixels apart, and the middle 16 rows of each are scanned: 4 to 19,
    // 29 to 44 and 54 to 69. Light pixels count as ink, since the text is white.
    for (int line = 0; line < 3; ++line) {
      // These starting values make right > left false for a line without ink.
      int left = shot.width(), right = -1;
      for (int y = line * 25 + 4; y < line * 25 + 20; ++y) {
        for (int x = 0; x < shot.width(); ++x) {
          if (qGray(shot.pixel(x, y)) > 128) left = std::min(left, x), right = std::max(right, x);
        }
      }
      QVERIFY2(right > left, qPrintable(QString("line %1 has no ink").arg(line)));
      // Compares the free columns on both sides. With ink from 100 to 556 in a width of 657, both
      // are 100. Up to 3 pixels of difference are allowed.
      QVERIFY2(std::abs(left - (shot.width() - 1 - right)) <= 3,
               qPrintable(QString("line %1 spans %2..%3").arg(line).arg(left).arg(right)));
    }
  }

  void realMessageBox_data() {
    QTest::addColumn<uGameLogic::TMessageIcon>("icon");
    QTest::addColumn<int>("expectedIcon");
    QTest::newRow("warning") << uGameLogic::TMessageIcon::Warning << int(QMessageBox::Warning);
    QTest::newRow("information") << uGameLogic::TMessageIcon::Information
                                 << int(QMessageBox::Information);
  }
  void realMessageBox() {
    QFETCH(uGameLogic::TMessageIcon, icon);
    QFETCH(int, expectedIcon);
    TFormFixture f;
    // With an empty handler the form opens a real QMessageBox, which the timer below has to find
    // and close.
    f.form->SetMessageBoxHandler({});
    QString text, title;
    // -1 is no QMessageBox icon and 0 is not the expected button count, so the comparisons fail if
    // no box was ever seen.
    int shownIcon = -1, buttons = 0;
    bool modal = false;
    QWidget* owner = nullptr;
    QTimer poll;
    // ShowMessage() returns only once the box is closed, so the box is inspected from a timer that
    // fires in the box's own event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // The box may not be up yet at this tick; the next one tries again.
      if (box == nullptr) return;
      text = box->text();
      title = box->windowTitle();
      shownIcon = box->icon();
      buttons = static_cast<int>(box->buttons().size());
      modal = box->isModal();
      owner = box->parentWidget();
      // Comes last because it closes the box: whatever the test compares must have been copied out
      // by now.
      box->button(QMessageBox::Ok)->click();
    });
    // Has to start before ShowMessage(), which blocks; started after it, the timer would never get
    // to press OK.
    poll.start(10);
    f.form->ShowMessage(icon, "Первая строка\r\nвторая строка");
    // The game's \r\n line break must arrive in the box as a single \n.
    QCOMPARE(text, QString("Первая строка\nвторая строка"));
    QCOMPARE(title, QString("Gloamrun"));
    QCOMPARE(shownIcon, expectedIcon);
    QCOMPARE(buttons, 1);
    QVERIFY(modal);
    QCOMPARE(owner, f.form.get());
  }
};

// Creates the QApplication that widgets need before the first form is built, then runs the slots.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
