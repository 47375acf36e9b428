// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A QTimer of the program held by the test: the event loop's timer events for it are dropped,
// so the wall clock never fires it however slow the machine, and Fire() delivers the one
// timer event the event loop would deliver when its interval is up. The test reads the
// interval as a value and decides itself when the time is up, so it never waits.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QTimerEvent>

class THeldTimer final : public QObject {
 public:
  explicit THeldTimer(QTimer* held) : timer(held) { timer->installEventFilter(this); }
  ~THeldTimer() override {
    if (timer != nullptr) timer->removeEventFilter(this);
  }
  THeldTimer(const THeldTimer&) = delete;
  THeldTimer& operator=(const THeldTimer&) = delete;

  QTimer* operator->() const { return timer; }

  // Running: started and neither stopped nor fired since.
  bool Armed() const { return timer != nullptr && timer->isActive(); }

  // The interval is up: the timer does what it does then (a single-shot timer stops and
  // emits timeout()). Returns false, doing nothing, when the timer is not running.
  bool Fire() {
    if (!Armed()) return false;
    QTimerEvent event(timer->timerId());
    firing = true;
    QCoreApplication::sendEvent(timer, &event);
    firing = false;
    return true;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::Timer && !firing;
  }

 private:
  QPointer<QTimer> timer;
  bool firing = false;
};
