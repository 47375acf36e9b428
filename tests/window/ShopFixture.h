// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the tests of the shop panel: its texts, points of the window over its
// controls, a step into the street, and snapshots of what a visit must leave alone.
#pragma once

#include <QHelpEvent>
#include <QStringList>
#include <QToolTip>

#include "FormFixture.h"
#include "HintTimer.h"
#include "uGameLogic.h"

Q_DECLARE_METATYPE(uGameLogic::TEncounterKind)

using uGameLogic::TEncounterKind;
using uGameLogic::TMessageIcon;
using TInventory = QList<int>;  // arrows, oil flasks, cloak, master cloak

inline const QString kTooPoorForShop = QStringLiteral(
    "Вы решили не смешить людей и не ходить в магазин с такой маленькой суммой денег\n"
    "(требуется как минимум $500 для посещения Магазина).");

inline const QString kArrowsHint = QStringLiteral(
    "Стрелы сильно повышают вероятность завалить сильных противников, и почти на 100% "
    "действенны против слабых.");
inline const QString kFlaskHint = QStringLiteral(
    "Если в драке приходится туго, вы можете воспользоваться флягой с маслом, чтобы враг "
    "поскользнулся и упал, ну а дальше дело техники.");
inline const QString kCloakHint =
    QStringLiteral("Плащ снижает вероятность того, что вас заметят враги.");
inline const QString kMasterCloakHint = QStringLiteral(
    "Воровской плащ помогает вам слиться со стенами, вас будет очень сложно заметить.");

// The description line shows a hint without its closing full stop.
inline QString Described(const QString& hint) {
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
inline void Step(TFormFixture& f, TEncounterKind kind) {
  PinSeed(7);
  TFormFixture::ForceStreet(kind);
  f.Click("BitBtn1");
}

// Money and inventory as a game might have reached them; the money labels show the money,
// the counters keep what they showed.
inline void GiveState(int money, const TInventory& inventory) {
  uGameLogic::Money = money;
  for (int slot = 0; slot < 4; ++slot) uGameLogic::Inventory[slot] = inventory[slot];
  uGameLogic::ChangeMoney(0);
}

// A quiet street, then the shop opened with just the money it asks and nothing held.
inline void OpenTheShop(TFormFixture& f) {
  Step(f, uGameLogic::ekNone);
  GiveState(500, {0, 0, 0, 0});
  f.Click("BitBtn8");
}

// The text of the tooltip on screen, or an empty string when none is.
inline QString ShownHint() {
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The shop's hint timer: made with the panel when the shop first opens, else none.
inline THintTimer* HintTimerOf(const TFormFixture& f) {
  return f.form->findChild<THintTimer*>();
}

// What Qt's own tooltip wake-up does when it fires (by the style, 0.7 s after a move): it
// sends the tooltip event to the control under the pointer, which passes it on to its parents
// unless it takes it. The test sends it itself instead of waiting for it.
inline void QtToolTipWakeUp(const TFormFixture& f, QPoint point) {
  QWidget* under = f.form->childAt(point);
  if (under == nullptr) under = f.form.get();
  QHelpEvent event(QEvent::ToolTip, under->mapFrom(f.form.get(), point),
                   f.form->mapToGlobal(point));
  QCoreApplication::sendEvent(under, &event);
}

inline TInventory HeldInventory() {
  return {uGameLogic::Inventory.begin(), uGameLogic::Inventory.end()};
}

// Everything of the game a visit to the shop must leave alone, one line per item so that a
// failed comparison names what changed.
inline QStringList GameSnapshot(const TFormFixture& f) {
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

inline QStringList BoxTexts(const TFormFixture& f) {
  QStringList texts;
  for (const TRecordedBox& box : f.boxes) texts << box.text;
  return texts;
}

// As the program's start-up does: the application title captions every message box.
inline void InitShopTests() {
  QApplication::setApplicationName(QStringLiteral("Gloamrun"));
}

inline void CleanUpShopTest() {
  THintTimer::HideTipNow();
  uGameLogic::SetSeedSource({});
}
