// The shop panel on the real form: who may enter, the four offers and their refusals, the
// inventory view, the description line under the pointer, the tooltips of the buy buttons,
// and the keyboard while the panel covers the window. Every test starts a new game on a new
// form; the pointer and the keys go through the window as a player's would.
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <functional>

#include "FormFixture.h"
#include "uGameLogic.h"

Q_DECLARE_METATYPE(uGameLogic::TEncounterKind)

namespace {

using uGameLogic::TEncounterKind;
using uGameLogic::TMessageIcon;
using TInventory = QList<int>;  // arrows, oil flasks, cloak, master cloak

const QString kTooPoorForShop = QStringLiteral(
    "Вы решили не смешить людей и не ходить в магазин с такой маленькой суммой денег\n"
    "(требуется как минимум $500 для посещения Магазина).");

const QString kArrowsHint = QStringLiteral(
    "Стрелы сильно повышают вероятность завалить сильных противников, и почти на 100% "
    "действенны против слабых.");
const QString kFlaskHint = QStringLiteral(
    "Если в драке приходится туго, вы можете воспользоваться флягой с маслом, чтобы враг "
    "поскользнулся и упал, ну а дальше дело техники.");
const QString kCloakHint = QStringLiteral("Плащ снижает вероятность того, что вас заметят враги.");
const QString kMasterCloakHint = QStringLiteral(
    "Воровской плащ помогает вам слиться со стенами, вас будет очень сложно заметить.");

// The description line shows a hint without its closing full stop.
QString Described(const QString& hint) {
  return hint.chopped(1);
}

// Points of the window over the panel's controls, away from their edges.
constexpr QPoint kOnArrows{88, 552};
constexpr QPoint kOnFlask{264, 552};
constexpr QPoint kOnCloak{436, 552};
constexpr QPoint kOnMasterCloak{600, 552};
constexpr QPoint kOnDone{612, 596};
constexpr QPoint kOnInventory{76, 596};
constexpr QPoint kOnPicture{300, 200};
constexpr QPoint kOnBarePanel{400, 600};  // below the picture, between the bottom buttons
constexpr QPoint kOnMoneyCaption{30, 28};
constexpr QPoint kOnMoney{112, 28};
constexpr QPoint kOnDescription{340, 520};
// Points of the main area.
constexpr QPoint kOnMainButton{356, 552};
constexpr QPoint kOnShopButton{625, 76};
// Over the picture of the shop, over bare black in the main area; no path uses it, so a move
// there is never dropped as a repeat.
constexpr QPoint kParking{3, 300};

// One step into the street with the next roll forced to the given kind; shows the shop button.
void Step(TFormFixture& f, TEncounterKind kind) {
  PinSeed(7);
  TFormFixture::ForceStreet(kind);
  f.Click("BitBtn1");
}

// Money and inventory as a game might have reached them; the money labels show the money,
// the counters keep what they showed.
void GiveState(int money, const TInventory& inventory) {
  uGameLogic::Money = money;
  for (int slot = 0; slot < 4; ++slot) uGameLogic::Inventory[slot] = inventory[slot];
  uGameLogic::ChangeMoney(0);
}

// The text of the tooltip on screen, or an empty string when none is.
QString ShownHint() {
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TInventory HeldInventory() {
  return {uGameLogic::Inventory.begin(), uGameLogic::Inventory.end()};
}

// Everything of the game a visit to the shop must leave alone, one line per item so that a
// failed comparison names what changed.
QStringList GameSnapshot(const TFormFixture& f) {
  const auto& state = uGameLogic::CurrentState;
  auto shown = [](const QWidget* widget) { return widget->isHidden() ? "hidden" : "shown"; };
  return {
      QStringLiteral("kind %1").arg(static_cast<int>(state.Kind)),
      QStringLiteral("difficulty %1").arg(state.Difficulty),
      QStringLiteral("name %1").arg(QString::fromStdString(state.Name)),
      QStringLiteral("reward %1 penalty %2").arg(state.Reward).arg(state.Penalty),
      QStringLiteral("money %1 score %2").arg(uGameLogic::Money).arg(uGameLogic::Score),
      QStringLiteral("inventory %1,%2,%3,%4")
          .arg(uGameLogic::Inventory[0])
          .arg(uGameLogic::Inventory[1])
          .arg(uGameLogic::Inventory[2])
          .arg(uGameLogic::Inventory[3]),
      QStringLiteral("BitBtn1 %1").arg(f.Button("BitBtn1")->text()),
      QStringLiteral("BitBtn2 %1 %2").arg(f.Button("BitBtn2")->text(), shown(f.Button("BitBtn2"))),
      QStringLiteral("BitBtn8 %1").arg(shown(f.Button("BitBtn8"))),
      QStringLiteral("lblMessage %1").arg(f.Label("lblMessage")->text()),
      QStringLiteral("lblCredits %1").arg(f.Label("lblCredits")->text()),
      QStringLiteral("lblScore %1").arg(f.Label("lblScore")->text()),
      QStringLiteral("lblArrows %1 lblOil %2")
          .arg(f.Label("lblArrows")->text(), f.Label("lblOil")->text()),
  };
}

QStringList BoxTexts(const TFormFixture& f) {
  QStringList texts;
  for (const TRecordedBox& box : f.boxes) texts << box.text;
  return texts;
}

}  // namespace

class ShopPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void shopButtonLetsInFromFiveHundred_data();
  void shopButtonLetsInFromFiveHundred();
  void realBoxesAreModalWithOneOk_data();
  void realBoxesAreModalWithOneOk();

  void offers_data();
  void offers();
  void inventoryView_data();
  void inventoryView();

  void descriptionFollowsThePointer_data();
  void descriptionFollowsThePointer();
  void descriptionKeptBetweenVisits_data();
  void descriptionKeptBetweenVisits();

  void buyButtonTooltipAfterRest_data();
  void buyButtonTooltipAfterRest();
  void noTooltipElsewhere_data();
  void noTooltipElsewhere();
  void tooltipNotRepeatedUntilThePointerLeaves();

  void tabCyclesThroughThePanelOnly_data();
  void tabCyclesThroughThePanelOnly();
  void enterAndSpacePressOnlyPanelButtons_data();
  void enterAndSpacePressOnlyPanelButtons();
  void focusGoesToDoneAndBackToTheOpener_data();
  void focusGoesToDoneAndBackToTheOpener();
  void visitChangesNoGameState_data();
  void visitChangesNoGameState();
  void purchaseCountsInThePendingFight_data();
  void purchaseCountsInThePendingFight();

  // Last: while the fault it shows is there, it ends the whole program.
  void boxClosedBeforeItIsActivated();
};

void ShopPanelTest::initTestCase() {
  // As the program's start-up does: the application title captions every message box.
  QApplication::setApplicationName(QStringLiteral("Gloamrun"));
}

void ShopPanelTest::cleanup() {
  QToolTip::hideText();
  uGameLogic::SetSeedSource({});
}

// ---- Entering ---------------------------------------------------------------------------

void ShopPanelTest::shopButtonLetsInFromFiveHundred_data() {
  QTest::addColumn<int>("money");
  QTest::addColumn<bool>("opens");
  QTest::newRow("nothing") << 0 << false;
  QTest::newRow("one short") << 499 << false;
  QTest::newRow("exactly enough") << 500 << true;
  QTest::newRow("plenty") << 10000 << true;
}

void ShopPanelTest::shopButtonLetsInFromFiveHundred() {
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
void ShopPanelTest::realBoxesAreModalWithOneOk_data() {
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

void ShopPanelTest::realBoxesAreModalWithOneOk() {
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
void ShopPanelTest::offers_data() {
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

void ShopPanelTest::offers() {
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
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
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

void ShopPanelTest::inventoryView_data() {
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

void ShopPanelTest::inventoryView() {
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

// ---- Description line -------------------------------------------------------------------

void ShopPanelTest::descriptionFollowsThePointer_data() {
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

void ShopPanelTest::descriptionFollowsThePointer() {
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
void ShopPanelTest::descriptionKeptBetweenVisits_data() {
  QTest::addColumn<QPoint>("pointedAt");
  QTest::addColumn<bool>("leftByClick");  // else by Enter on the focused "Готово"
  QTest::addColumn<QString>("description");
  QTest::newRow("left with a click on Готово")
      << kOnDone << true << QStringLiteral("Покинуть магазин");
  QTest::newRow("left with Enter after pointing at the arrows")
      << kOnArrows << false << Described(kArrowsHint);
}

void ShopPanelTest::descriptionKeptBetweenVisits() {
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

void ShopPanelTest::buyButtonTooltipAfterRest_data() {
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

void ShopPanelTest::buyButtonTooltipAfterRest() {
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

void ShopPanelTest::noTooltipElsewhere_data() {
  QTest::addColumn<bool>("inShop");
  QTest::addColumn<QPoint>("point");
  QTest::newRow("done") << true << kOnDone;
  QTest::newRow("inventory") << true << kOnInventory;
  QTest::newRow("picture") << true << kOnPicture;
  QTest::newRow("money") << true << kOnMoney;
  QTest::newRow("main button") << false << kOnMainButton;
  QTest::newRow("shop button") << false << kOnShopButton;
}

void ShopPanelTest::noTooltipElsewhere() {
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
void ShopPanelTest::tooltipNotRepeatedUntilThePointerLeaves() {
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

// ---- Keyboard and game state ------------------------------------------------------------

void ShopPanelTest::tabCyclesThroughThePanelOnly_data() {
  QTest::addColumn<TEncounterKind>("pending");
  QTest::newRow("nothing pending") << uGameLogic::ekNone;
  QTest::newRow("victim pending") << uGameLogic::ekVictim;
  QTest::newRow("enemy pending") << uGameLogic::ekEnemy;
}

void ShopPanelTest::tabCyclesThroughThePanelOnly() {
  QFETCH(TEncounterKind, pending);
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, pending);
  QCOMPARE(uGameLogic::CurrentState.Kind, pending);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
  const QStringList before = GameSnapshot(f);
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn7"));

  QStringList forward, backward;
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
void ShopPanelTest::enterAndSpacePressOnlyPanelButtons_data() {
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

void ShopPanelTest::enterAndSpacePressOnlyPanelButtons() {
  QFETCH(TEncounterKind, pending);
  QFETCH(Qt::Key, key);
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, pending);
  QCOMPARE(uGameLogic::CurrentState.Kind, pending);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
  const QStringList before = GameSnapshot(f);
  f.Key(Qt::Key_Tab);
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn9"));

  constexpr int kPresses = 6;
  for (int i = 0; i < kPresses; ++i) f.Key(key);

  QCOMPARE(f.boxes.size(), std::size_t{kPresses});
  for (const TRecordedBox& box : f.boxes) QCOMPARE(box.icon, TMessageIcon::Information);
  QVERIFY(f.form->ShopIsOpen());
  QCOMPARE(f.FocusName(), QStringLiteral("BitBtn9"));
  QCOMPARE(GameSnapshot(f), before);
}

void ShopPanelTest::focusGoesToDoneAndBackToTheOpener_data() {
  QTest::addColumn<int>("openKey");   // 0: a click on the shop button
  QTest::addColumn<int>("closeKey");  // 0: a click on "Готово"
  QTest::newRow("click, click") << 0 << 0;
  QTest::newRow("click, Return") << 0 << int(Qt::Key_Return);
  QTest::newRow("Return, Space") << int(Qt::Key_Return) << int(Qt::Key_Space);
  QTest::newRow("Space, keypad Enter") << int(Qt::Key_Space) << int(Qt::Key_Enter);
}

void ShopPanelTest::focusGoesToDoneAndBackToTheOpener() {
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

void ShopPanelTest::visitChangesNoGameState_data() {
  QTest::addColumn<TEncounterKind>("pending");
  QTest::newRow("empty street") << uGameLogic::ekNone;
  QTest::newRow("victim pending") << uGameLogic::ekVictim;
  QTest::newRow("enemy pending") << uGameLogic::ekEnemy;
}

void ShopPanelTest::visitChangesNoGameState() {
  QFETCH(TEncounterKind, pending);
  TFormFixture f;
  Step(f, pending);
  QCOMPARE(uGameLogic::CurrentState.Kind, pending);
  GiveState(777, {1, 2, 0, 1});
  uGameLogic::ShowInventoryCounts();
  const QStringList before = GameSnapshot(f);

  f.Click("BitBtn8");
  QVERIFY(f.form->ShopIsOpen());
  QVERIFY(!f.form->Control("MainArea")->isVisible());
  QCOMPARE(GameSnapshot(f), before);
  f.Click("BitBtn7");

  QVERIFY(!f.form->ShopIsOpen());
  QVERIFY(f.form->Control("MainArea")->isVisible());
  QCOMPARE(GameSnapshot(f), before);
  QCOMPARE(f.Button("BitBtn2")->isVisible(), pending != uGameLogic::ekNone);
  QVERIFY(f.boxes.empty());
}

// An enemy no roll can beat (Difficulty 104) is pending while the player buys an oil flask;
// with the coin pinned to come up 1, the flask bought turns the fight.
void ShopPanelTest::purchaseCountsInThePendingFight_data() {
  QTest::addColumn<bool>("buyFlask");
  QTest::newRow("flask bought") << true;
  QTest::newRow("nothing bought") << false;
}

void ShopPanelTest::purchaseCountsInThePendingFight() {
  QFETCH(bool, buyFlask);
  using uGameLogic::RandomBetween;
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
  QCOMPARE(uGameLogic::CurrentState.Difficulty, 104);
  const int reward = uGameLogic::CurrentState.Reward;
  GiveState(1500, {0, 0, 0, 0});

  f.Click("BitBtn8");
  if (buyFlask) f.Click("BitBtn4");
  f.Click("BitBtn7");
  QVERIFY(!f.form->ShopIsOpen());
  QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekEnemy);
  PinSeed(coinComesUpOne);
  f.Click("BitBtn1");

  const QString oilWon = QStringLiteral(
      "Враг был сильнее вас, но вы ловко бросили ему под ноги флягу с маслом, после чего тот "
      "поскользнулся и упал. Вы же спокойно обшарили тело и забрали добычу (+%1 кредитов).");
  QCOMPARE(uGameLogic::CurrentState.Kind, uGameLogic::ekNone);
  QCOMPARE(uGameLogic::Inventory[uGameLogic::invOilFlasks], 0);
  QCOMPARE(f.Label("lblOil")->text(), QStringLiteral("0"));
  if (buyFlask) {
    QCOMPARE(f.Label("lblMessage")->text(), oilWon.arg(reward));
    QCOMPARE(uGameLogic::Money, reward);
    QCOMPARE(uGameLogic::Score, 2);
  } else {
    QVERIFY(f.Label("lblMessage")->text() != oilWon.arg(reward));
    QVERIFY(uGameLogic::Money < 1500);
    QCOMPARE(uGameLogic::Score, -2);
  }
  // The panel's money label follows the money while the panel is hidden.
  QCOMPARE(f.Label("lblCredits2")->text(), QStringLiteral("$%1").arg(uGameLogic::Money));
}

// ---- Message boxes, closed at once ------------------------------------------------------

// The box goes away before the window system has made it the active window; the window must
// outlive it and carry on as with any other box.
void ShopPanelTest::boxClosedBeforeItIsActivated() {
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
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

QTEST_MAIN(ShopPanelTest)
#include "ShopPanelTest.moc"
