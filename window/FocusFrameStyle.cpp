// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

// Draws each control through the base style first, then paints four filled strips as a frame over
// a focused push button; UseFocusFrameStyle wraps the application's current style in this one.
TFocusFrameStyle::TFocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

void TFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  // A ring of kWidth pixels; a button too small to hold it inside its bevel gets none.
  const QRect outer = option->rect.adjusted(kInset, kInset, -kInset, -kInset);
  if (outer.width() <= 2 * kWidth || outer.height() <= 2 * kWidth) return;
  const QColor colour = option->palette.color(QPalette::ButtonText);
  // The side strips cover only the rows between top and bottom: a 75 x 25 button gives an outer of
  // 71 x 21 and an inner of 15.
  const int inner = outer.height() - 2 * kWidth;
  painter->fillRect(outer.x(), outer.y(), outer.width(), kWidth, colour);
  painter->fillRect(outer.x(), outer.bottom() - kWidth + 1, outer.width(), kWidth, colour);
  painter->fillRect(outer.x(), outer.y() + kWidth, kWidth, inner, colour);
  painter->fillRect(outer.right() - kWidth + 1, outer.y() + kWidth, kWidth, inner, colour);
}

void UseFocusFrameStyle() {
  // A new instance is created by name because setStyle deletes the style it replaces, while the
  // proxy needs a base of its own.
  QApplication::setStyle(
      new TFocusFrameStyle(QStyleFactory::create(QApplication::style()->name())));
}
