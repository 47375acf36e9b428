// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintTimer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

THintTimer::THintTimer(QObject* parent) : QObject(parent) {
  wakeUp.setSingleShot(true);
  wakeUp.setInterval(kWakeUpMs);
  connect(&wakeUp, &QTimer::timeout, this, &THintTimer::Show);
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
      QToolTip::hideText();
      break;
    case QEvent::Leave:
    case QEvent::Hide:
      if (resting == widget) {
        wakeUp.stop();
        resting = nullptr;
        shownThisVisit = false;
        QToolTip::hideText();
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
  QToolTip::showText(globalPos, resting->toolTip(), resting, {}, kShownMs);
}
