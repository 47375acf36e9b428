// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for tests that drive the real form: pinning chance, reading controls, recording
// message boxes instead of opening them, and sending input through the window as a player's
// would arrive (keys and pointer moves to the window handle, not to a widget).
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "uGame.h"
#include "uGameLogic.h"

struct TRecordedBox {
  uGameLogic::TMessageIcon icon;
  QString text;
};

// Every reseed gives this seed, so each game step draws the same numbers.
inline void PinSeed(std::uint32_t seed) {
  uGameLogic::SetSeedSource([seed] { return seed; });
}

// The first seed in 1..10000 for which probe (run right after seeding) returns true. When
// none does (the draws the probe asks for never come), the test fails here, and the 0
// returned leaves it to go on failing rather than loop.
inline std::uint32_t SeedWhere(const std::function<bool()>& probe) {
  constexpr std::uint32_t kLastSeed = 10000;
  for (std::uint32_t seed = 1; seed <= kLastSeed; ++seed) {
    uGameLogic::SeedGenerator(seed);
    if (probe()) return seed;
  }
  QTest::qFail("no seed in 1..10000 gives the wanted draws", __FILE__, __LINE__);
  return 0;
}

// A shown form with its message boxes recorded; restores the clock on destruction.
class TFormFixture {
 public:
  TFormFixture() : form(std::make_unique<TfrmGame>()) {
    form->SetMessageBoxHandler([this](uGameLogic::TMessageIcon icon, const QString& text) {
      boxes.push_back({icon, text});
    });
    form->show();
    active = QTest::qWaitForWindowActive(form.get());
  }
  ~TFormFixture() { uGameLogic::SetSeedSource({}); }

  QPushButton* Button(const char* name) const {
    return qobject_cast<QPushButton*>(form->Control(name));
  }
  QLabel* Label(const char* name) const { return qobject_cast<QLabel*>(form->Control(name)); }
  QWindow* Window() const { return form->windowHandle(); }
  QString FocusName() const {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
  }
  void Key(Qt::Key key) const { QTest::keyClick(Window(), key); }
  void Click(const char* name) const { QTest::mouseClick(Button(name), Qt::LeftButton); }

  // Forces what the next roll of the street gives, leaving the rest to the pinned seed.
  static void ForceStreet(uGameLogic::TEncounterKind kind) {
    uGameLogic::EnemyChance = kind == uGameLogic::ekEnemy ? 101 : 0;
    uGameLogic::VictimChance = kind == uGameLogic::ekVictim ? 101 : 0;
  }

  std::unique_ptr<TfrmGame> form;
  std::vector<TRecordedBox> boxes;
  bool active = false;  // the window was activated, so keys reach it
};

// Moves the pointer to a point of the window, hit-tested and tracked as a player's mouse
// would be. Qt drops a move to the point of the last move, so repeat a point only after
// another.
inline void MovePointer(const TFormFixture& fixture, QPoint point) {
  QTest::mouseMove(fixture.Window(), point);
}

// A left click at a point of the window, delivered to whatever control lies there.
inline void ClickAt(const TFormFixture& fixture, QPoint point) {
  QTest::mouseClick(fixture.Window(), Qt::LeftButton, Qt::NoModifier, point);
}
