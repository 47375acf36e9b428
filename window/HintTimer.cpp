// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintTimer.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <utility>

THintTimer::THintTimer(int wakeUpMs, int shownMs, QObject* parent) : QObject(parent) {
  for (auto [timer, ms] : {std::pair{&wakeUp, wakeUpMs}, std::pair{&shown, shownMs}}) {
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may be off by 5 %
    timer->setInterval(ms);
  }
  connect(&wakeUp, &QTimer::timeout, this, &THintTimer::Show);
  connect(&shown, &QTimer::timeout, this, &THintTimer::Hide);
}

void THintTimer::Watch(QWidget* widget) {
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
}

bool THintTimer::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::ToolTip:
      return true;
    case QEvent::MouseMove:
      if (resting != widget) shownThisVisit = false;
      resting = widget;
      globalPos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      if (!shownThisVisit) wakeUp.start();
      break;
    case QEvent::MouseButtonPress:
      // A click dismisses the hint for the rest of this visit.
      wakeUp.stop();
      shownThisVisit = true;
      Hide();
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      if (resting == widget) {
        wakeUp.stop();
        resting = nullptr;
        shownThisVisit = false;
        Hide();
      }
      break;
    default:
      break;
  }
  return false;
}

void THintTimer::Show() {
  if (resting == nullptr || !resting->isVisible()) return;
  shownThisVisit = true;
  // Qt's own expiry (ten seconds and more for these texts) is left to run: the time shown
  // ends the hint long before it.
  QToolTip::showText(globalPos, resting->toolTip(), resting);
  shown.start();
}

void THintTimer::Hide() {
  shown.stop();
  HideTipNow();
}

void THintTimer::HideTipNow() {
  // What Qt does itself when a tooltip's time is up: close the tip label and delete it. The
  // label is Qt's internal QTipLabel, a window of its own.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->inherits("QTipLabel") && window->isVisible()) {
      window->close();
      window->deleteLater();
    }
  }
}
