// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: at its designed place when the whole window, its frame included,
// fits the available area of its screen there (the screen without its panels and taskbars);
// otherwise at the nearest place where it fits, moved only as far as it must; on a screen
// smaller than the window, with its top-left corner on the screen, so that its title bar can
// always be grabbed.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// The top-left corner of the frame; designed is where it was designed to be, frame the size
// of the window with its frame, available the screen's available area.
QPoint PlaceOnScreen(QPoint designed, QSize frame, QRect available);

// The part of an available area (in the pixels Qt lays out in) that the screen wholly has at
// its device pixel ratio. At a fractional ratio Qt rounds the area to whole logical pixels; an
// edge that then falls inside a device pixel may have been rounded outwards, taking in a
// logical pixel the screen has only part of, so that pixel is left out and a window placed
// inside the area lies inside the screen (where the rounding went inwards, one logical pixel
// of the screen goes unused).
QRect WholeDevicePixels(QRect available, qreal ratio);

// Keeps a top-level window at PlaceOnScreen on the screen it opens on. The frame is known
// only once the window system has framed the window (on X11, when the window manager has
// reparented it, after the window is shown), so the window is placed again whenever its
// frame's size has changed since it was last placed; a window moved by the player keeps its
// frame, and stays where the player put it. Each time before it is placed, fit (if given) may
// size the window for the available area and the frame (TScreenFit).
class TWindowPlacement final : public QObject {
 public:
  using TFit = std::function<void(QRect available, QMargins frame)>;
  TWindowPlacement(QWidget* window, QPoint designed, TFit fit = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Place();

  QWidget* window;
  QPoint designed;
  TFit fit;
  QMargins placedWithFrame;
};
