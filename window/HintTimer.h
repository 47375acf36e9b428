// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tooltip timing of the shop's buy buttons: the whole hint appears after the pointer has
// rested on the button for half a second and disappears after two and a half seconds; it
// does not come back until the pointer has left the button. Qt's own tooltip events are
// swallowed for the watched buttons, so only this timing applies.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

class QWidget;

class THintTimer final : public QObject {
 public:
  static constexpr int kWakeUpMs = 500;
  static constexpr int kShownMs = 2500;

  explicit THintTimer(QObject* parent = nullptr);
  void Watch(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show();

  QTimer wakeUp;
  QPointer<QWidget> resting;  // the watched widget under the pointer
  QPoint globalPos;
  bool shownThisVisit = false;
};
