// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// Along one axis: the designed start, else as near to it as the window fits, else the start
// of the available span.
int PlaceAlong(int designed, int length, int start, int span) {
  return std::max(std::min(designed, start + span - length), start);
}

// Whether a logical coordinate falls inside a device pixel rather than on its edge.
bool BetweenDevicePixels(int logical, qreal ratio) {
  const qreal device = logical * ratio;
  return std::abs(device - std::round(device)) > 1e-6;
}

QMargins FrameOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

}  // namespace

QPoint PlaceOnScreen(QPoint designed, QSize frame, QRect available) {
  return {PlaceAlong(designed.x(), frame.width(), available.x(), available.width()),
          PlaceAlong(designed.y(), frame.height(), available.y(), available.height())};
}

QRect WholeDevicePixels(QRect available, qreal ratio) {
  QMargins partial;
  if (BetweenDevicePixels(available.left(), ratio)) partial.setLeft(1);
  if (BetweenDevicePixels(available.top(), ratio)) partial.setTop(1);
  if (BetweenDevicePixels(available.left() + available.width(), ratio)) partial.setRight(1);
  if (BetweenDevicePixels(available.top() + available.height(), ratio)) partial.setBottom(1);
  return available.marginsRemoved(partial);
}

TWindowPlacement::TWindowPlacement(QWidget* window, QPoint designed, TFit fit)
    : QObject(window),
      window(window),
      designed(designed),
      fit(std::move(fit)),
      placedWithFrame(FrameOf(window)) {
  Place();
  window->installEventFilter(this);
}

bool TWindowPlacement::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
      if (const QMargins frame = FrameOf(window); frame != placedWithFrame) {
        placedWithFrame = frame;
        Place();
      }
      break;
    default:
      break;
  }
  return false;
}

// QWidget::move places a window's frame, where the window system has framed it.
void TWindowPlacement::Place() {
  const QScreen* screen = window->screen();
  const QRect available =
      WholeDevicePixels(screen->availableGeometry(), screen->devicePixelRatio());
  if (fit) fit(available, placedWithFrame);
  window->move(PlaceOnScreen(designed, window->frameGeometry().size(), available));
}
