// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session over the whole window: clicks on whatever buttons are shown, keys,
// pointer moves and pauses, with money handed out now and then so that the shop and its
// purchases come into play. After every action the window must still agree with the game
// state. The session is repeatable: the actions and every seed the game draws come from
// fixed-seed generators, and the hint timer's delays pass only when a pause fires them, never
// by the clock.
#include <QtTest>
#include <deque>
#include <optional>
#include <random>

#include "FormFixture.h"
#include "HeldTimer.h"
#include "HintTimer.h"
#include "uGameLogic.h"

namespace {

using uGameLogic::CurrentState;
using uGameLogic::Inventory;

constexpr int kActionsPerGame = 1000;

const char* const kButtons[] = {"BitBtn1", "BitBtn2", "BitBtn8", "BitBtn3", "BitBtn4",
                                "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn9"};

const QString kNext = QStringLiteral("Дальше...");
const QString kStart = QStringLiteral("Начать игру");

bool IsKnownWarning(const QString& text) {
  static const QStringList known = {
      QStringLiteral("Вы решили не смешить людей и не ходить в магазин с такой маленькой суммой "
                     "денег\n(требуется как минимум $500 для посещения Магазина)."),
      QStringLiteral("У вас недостаточно денег, чтобы купить стрелы."),
      QStringLiteral("У вас недостаточно денег, чтобы купить флягу с маслом."),
      QStringLiteral("У вас недостаточно денег, чтобы купить плащ."),
      QStringLiteral("У вас недостаточно денег, чтобы купить плащ вора."),
      QStringLiteral("Вам не нужно покупать еще один плащ."),
      QStringLiteral("Вам не нужно покупать еще один плащ вора."),
  };
  return known.contains(text);
}

// Checks what must hold between any two actions; returns what is wrong, or an empty string.
class TInvariants {
 public:
  explicit TInvariants(TFormFixture& fixture) : f(fixture) {}

  QString Violation() {
    QStringList wrong;
    auto expect = [&wrong](bool holds, const QString& what) {
      if (!holds) wrong << what;
    };
    const QString money = QStringLiteral("$%1").arg(uGameLogic::Money);
    expect(uGameLogic::Money >= 0, QStringLiteral("money %1").arg(uGameLogic::Money));
    expect(Inventory[uGameLogic::invArrows] >= 0 && Inventory[uGameLogic::invOilFlasks] >= 0,
           QStringLiteral("negative supplies"));
    for (const int slot : {uGameLogic::invCloak, uGameLogic::invMasterCloak}) {
      expect(Inventory[slot] == 0 || Inventory[slot] == 1,
             QStringLiteral("cloak slot %1 holds %2").arg(slot).arg(Inventory[slot]));
    }
    expect(Text("lblCredits") == money, "lblCredits " + Text("lblCredits") + " for " + money);
    if (f.form->Control("lblCredits2") != nullptr) {
      expect(Text("lblCredits2") == money, "lblCredits2 " + Text("lblCredits2") + " for " + money);
    }
    expect(Text("lblScore") == QString::number(uGameLogic::Score),
           "lblScore " + Text("lblScore") + " for " + QString::number(uGameLogic::Score));
    expect(Text("lblArrows") == QString::number(Inventory[uGameLogic::invArrows]),
           "lblArrows " + Text("lblArrows"));
    expect(Text("lblOil") == QString::number(Inventory[uGameLogic::invOilFlasks]),
           "lblOil " + Text("lblOil"));
    const QString message = Text("lblMessage");
    expect(!message.contains(QLatin1String("%d")) && !message.contains(QLatin1String("%s")),
           "unfilled placeholder: " + message);

    CheckButtons(expect);
    CheckShopAndFocus(expect);
    CheckBoxes(expect);
    return wrong.join(QStringLiteral("; "));
  }

 private:
  QString Text(const char* label) const { return f.Label(label)->text(); }

  // The buttons are hidden with the whole main area while the shop is open, so their own
  // hidden flags are read, not their visibility on screen.
  template <typename Expect>
  void CheckButtons(Expect& expect) {
    const QString caption = f.Button("BitBtn1")->text();
    const bool skipShown = !f.Button("BitBtn2")->isHidden();
    const bool shopButtonShown = !f.Button("BitBtn8")->isHidden();
    if (caption != kStart) started = true;
    const QString seen =
        QStringLiteral("kind %1 with BitBtn1 \"%2\", BitBtn2 %3, BitBtn8 %4")
            .arg(static_cast<int>(CurrentState.Kind))
            .arg(caption, skipShown ? "shown" : "hidden", shopButtonShown ? "shown" : "hidden");
    bool spotted = false;
    switch (CurrentState.Kind) {
      case uGameLogic::ekEnemy:
        spotted = caption == kNext && !skipShown;
        expect((caption == QStringLiteral("Атаковать!") && skipShown) || spotted, seen);
        break;
      case uGameLogic::ekVictim:
        expect(caption == QStringLiteral("Грабить!") && skipShown, seen);
        break;
      case uGameLogic::ekNone:
        expect((caption == kNext || (caption == kStart && !started)) && !skipShown, seen);
        break;
    }
    // Shown by the first step, hidden only while an enemy that spotted the player is pending.
    expect(shopButtonShown == (started && !spotted), seen);
    if (skipShown) expect(f.Button("BitBtn2")->text() == QStringLiteral("Пропустить"), seen);
  }

  template <typename Expect>
  void CheckShopAndFocus(Expect& expect) {
    const QWidget* panel = f.form->Control("ShopPanel");
    const QWidget* focus = QApplication::focusWidget();
    const bool open = f.form->ShopIsOpen();
    const bool focusInPanel = panel != nullptr && focus != nullptr && panel->isAncestorOf(focus);
    const QString where = focus != nullptr ? focus->objectName() : QStringLiteral("nothing");
    expect(open == focusInPanel,
           QStringLiteral("shop %1, focus on %2").arg(open ? "open" : "closed", where));
    const bool mainHidden = f.form->Control("MainArea")->isHidden();
    expect(mainHidden == open, QStringLiteral("main area %1 with the shop %2")
                                   .arg(mainHidden ? "hidden" : "shown", open ? "open" : "closed"));
  }

  template <typename Expect>
  void CheckBoxes(Expect& expect) {
    for (const TRecordedBox& box : f.boxes) {
      if (box.icon == uGameLogic::TMessageIcon::Warning) {
        expect(IsKnownWarning(box.text), "warning: " + box.text);
      } else {
        expect(box.text.startsWith(QStringLiteral("Содержимое вашего инвентаря:\n\nСтрелы: ")) &&
                   !box.text.contains(QLatin1Char('%')) && !box.text.contains(QLatin1Char('\r')),
               "information: " + box.text);
      }
    }
    f.boxes.clear();
  }

  TFormFixture& f;
  bool started = false;  // the main button has been pressed once
};

// One random session over a new game: the form, the random actions and what they reached.
class TSession {
 public:
  explicit TSession(std::uint32_t actionSeed) : invariants(f), actions(actionSeed) {}

  // Does one random action and returns what it was.
  QString Act() {
    enum TAction { kClick, kReturn, kEnter, kSpace, kTab, kBacktab, kMove, kGiveMoney, kPause };
    std::discrete_distribution<int> pick({40.0, 10.0, 2.0, 8.0, 8.0, 3.0, 25.0, 1.0, 0.3});
    switch (pick(actions)) {
      case kClick:
        return ClickAnyShownButton();
      case kReturn:
        f.Key(Qt::Key_Return);
        return QStringLiteral("Return");
      case kEnter:
        f.Key(Qt::Key_Enter);
        return QStringLiteral("keypad Enter");
      case kSpace:
        f.Key(Qt::Key_Space);
        return QStringLiteral("Space");
      case kTab:
        f.Key(Qt::Key_Tab);
        return QStringLiteral("Tab");
      case kBacktab:
        f.Key(Qt::Key_Backtab);
        return QStringLiteral("Backtab");
      case kMove: {
        const QPoint to(std::uniform_int_distribution<int>(0, 685)(actions),
                        std::uniform_int_distribution<int>(0, 620)(actions));
        MovePointer(f, to);
        return QStringLiteral("move to %1,%2").arg(to.x()).arg(to.y());
      }
      case kGiveMoney:
        uGameLogic::ChangeMoney(5000);
        return QStringLiteral("+$5000");
      default:
        return Pause();
    }
  }

  // The shop's hint timer, made when the shop first opens, is held from then on.
  void HoldHintTimer() {
    if (wakeUp) return;
    if (auto* hints = f.form->findChild<THintTimer*>()) {
      wakeUp.emplace(hints->WakeUpTimer());
      shown.emplace(hints->ShownTimer());
    }
  }

  bool Spotted() const {
    return CurrentState.Kind == uGameLogic::ekEnemy && f.Button("BitBtn2")->isHidden();
  }

  TFormFixture f;
  TInvariants invariants;

 private:
  QString ClickAnyShownButton() {
    QList<QPushButton*> shown;
    for (const char* name : kButtons) {
      if (QPushButton* button = f.Button(name); button != nullptr && button->isVisible()) {
        shown << button;
      }
    }
    QPushButton* button =
        shown[std::uniform_int_distribution<qsizetype>(0, shown.size() - 1)(actions)];
    ClickAt(f, button->mapTo(f.form.get(), button->rect().center()));
    return "click " + button->objectName();
  }

  // Long enough for a hint to appear (the pointer rests on a buy button), or else for a hint
  // shown to go.
  QString Pause() {
    if (wakeUp && wakeUp->Fire()) return QStringLiteral("pause: a hint appears");
    if (shown && shown->Fire()) return QStringLiteral("pause: the hint goes");
    return QStringLiteral("pause");
  }

  std::mt19937 actions;
  std::optional<THeldTimer> wakeUp;
  std::optional<THeldTimer> shown;
};

}  // namespace

class GuiSoakTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { uGameLogic::SetSeedSource({}); }
  void randomSessionKeepsWindowAndStateInStep_data();
  void randomSessionKeepsWindowAndStateInStep();
};

void GuiSoakTest::randomSessionKeepsWindowAndStateInStep_data() {
  QTest::addColumn<std::uint32_t>("gameSeed");
  QTest::addColumn<std::uint32_t>("actionSeed");
  QTest::newRow("first game") << std::uint32_t{20240611} << std::uint32_t{4242};
  QTest::newRow("second game") << std::uint32_t{77} << std::uint32_t{1};
  QTest::newRow("third game") << std::uint32_t{31337} << std::uint32_t{2718};
}

void GuiSoakTest::randomSessionKeepsWindowAndStateInStep() {
  QFETCH(std::uint32_t, gameSeed);
  QFETCH(std::uint32_t, actionSeed);
  std::mt19937 gameSeeds(gameSeed);
  uGameLogic::SetSeedSource([&gameSeeds] { return static_cast<std::uint32_t>(gameSeeds()); });
  TSession session(actionSeed);  // its new game draws from the pinned seeds too
  QVERIFY(session.f.active);
  // Violation() forgets the message boxes it has checked: it is called once per check, so
  // the message tells the fault that failed.
  const QString wrongAtStart = session.invariants.Violation();
  QVERIFY2(wrongAtStart.isEmpty(), qPrintable(wrongAtStart));

  std::deque<QString> recent;  // the last actions, told when an invariant breaks
  int shopVisits = 0, purchases = 0, spotted = 0;
  for (int step = 0; step < kActionsPerGame; ++step) {
    const bool wasOpen = session.f.form->ShopIsOpen();
    const bool wasSpotted = session.Spotted();
    const int moneyBefore = uGameLogic::Money;
    recent.push_back(QStringLiteral("%1: %2").arg(step).arg(session.Act()));
    if (recent.size() > 12) recent.pop_front();
    session.HoldHintTimer();
    QCoreApplication::processEvents();

    const QString wrong = session.invariants.Violation();
    if (!wrong.isEmpty()) {
      const QStringList history(recent.begin(), recent.end());
      QFAIL(qPrintable(wrong + "\nafter:\n" + history.join('\n')));
    }
    if (!wasOpen && session.f.form->ShopIsOpen()) ++shopVisits;
    if (wasOpen && uGameLogic::Money < moneyBefore) ++purchases;
    if (!wasSpotted && session.Spotted()) ++spotted;
  }
  // A session that never reached the shop, bought there or was spotted proved little.
  QVERIFY2(shopVisits >= 3 && purchases >= 3 && spotted >= 1,
           qPrintable(QStringLiteral("%1 visits, %2 purchases, spotted %3 times")
                          .arg(shopVisits)
                          .arg(purchases)
                          .arg(spotted)));
  qInfo("%d shop visits, %d purchases, spotted %d times", shopVisits, purchases, spotted);
}

QTEST_MAIN(GuiSoakTest)
#include "GuiSoakTest.moc"
