// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltip timing of the shop's buy buttons: the whole hint appears after the pointer has
// rested on the button for a while (the wake-up) and disappears after another while (the time
// shown); it does not come back until the pointer has left the button. The panel gives the
// two delays (ShopPanel.ui). Qt's own tooltip events are swallowed for the watched buttons,
// so only this timing applies.
//
// Both delays are single-shot QTimers of this object: the wake-up (started by each move over
// a watched button that has not shown its hint on this visit) and the time shown (started
// when the hint appears; when it runs out the hint goes). Tests read their intervals and
// fire them themselves, so no test waits for the clock.
//
// While a hint is on screen, Escape takes it away and goes no further, wherever the focus is
// and without the pointer moving; any other key takes it away too, as Qt's tooltips do, and
// goes on. With no hint on screen Escape goes on to the focused control.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;
class THintKeys;

class THintTimer final : public QObject {
  Q_OBJECT

 public:
  THintTimer(int wakeUpMs, int shownMs, QObject* parent);
  void Watch(QWidget* widget);

  QTimer* WakeUpTimer() { return &wakeUp; }
  QTimer* ShownTimer() { return &shown; }

  // Takes any tooltip off the screen at once. QToolTip::hideText() leaves it up for another
  // 300 ms, which would lengthen the time shown and keep a button's hint after the pointer
  // has left it.
  static void HideTipNow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class THintKeys;
  void Show();
  void Hide();

  QTimer wakeUp;
  QTimer shown;
  QPointer<QWidget> resting;  // the watched widget under the pointer
  QPoint globalPos;
  bool shownThisVisit = false;
  THintKeys* keys;  // the application's key presses while a hint is on screen
};
