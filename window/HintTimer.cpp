// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintTimer.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <utility>

// Installed on the application while a hint is shown, after Qt's tooltip has installed its own
// filter there, so it sees each key press first: Qt's tooltip would take itself away on any
// key and let Escape go on to the focused control.
class THintKeys final : public QObject {
 public:
  explicit THintKeys(THintTimer* hints) : QObject(hints), hints(hints) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock) return false;  // modifiers and locks
    hints->Hide();
    return key == Qt::Key_Escape;
  }

 private:
  THintTimer* hints;
};

THintTimer::THintTimer(int wakeUpMs, int shownMs, QObject* parent)
    : QObject(parent), keys(new THintKeys(this)) {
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
  qApp->installEventFilter(keys);
}

void THintTimer::Hide() {
  qApp->removeEventFilter(keys);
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
