// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen too small for it. Where the whole window, its frame included, fits
// the available area of its screen, it keeps the client area it was designed with, to the
// pixel, and nothing here changes it. Where it does not, the client area is drawn at its
// designed size inside a scroll area that fills the window, and the window takes the
// available area along each axis the client area does not fit; along an axis it fits, it
// keeps its designed length plus the room of the scroll bar. The scroll area follows the
// keyboard focus, so the focused control is wholly in view (where it fits the view at all)
// whenever the focus moves or a key is pressed; keys never scroll the view themselves, and the
// scroll bars and the wheel show the rest. Either way the player cannot resize the window.
//
// A scroll area rather than a smaller drawing: the player who set a display scale chose the
// size things are drawn at, and shrinking the drawing to fit would undo that choice.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QSize>

class QWidget;

// The client size of the window: client as designed where client plus frame fits available;
// otherwise, per axis, the available length less the frame's where it does not fit, and the
// designed length plus the scroll bar's extent (scrollBar) where it does.
QSize FitOnScreen(QSize client, QMargins frame, QSize available, int scrollBar);

// Sizes a top-level window by FitOnScreen each time Fit is called (by TWindowPlacement, before
// it places the window), and the first time the window does not fit, moves the window's child
// widgets into a scroll area. The window's size when this is made is its designed client
// area.
class TScreenFit final : public QObject {
 public:
  explicit TScreenFit(QWidget* window);

  void Fit(QRect available, QMargins frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScrollTheClientArea();
  void ShowWhole(QWidget* control);

  QWidget* window;
  QSize designed;
  QPointer<QScrollArea> scroller;  // made the first time the window does not fit
};
