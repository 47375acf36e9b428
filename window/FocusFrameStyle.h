// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus drawn so that a player with poor sight can follow it: a focused push
// button gets a solid frame, three pixels wide, just inside its bevel, in the button's text
// colour (ButtonText over Button, the pair every palette, a high-contrast one too, keeps
// apart). Everything else is drawn by the style beneath, the default button's mark as well.
// The frame is drawn whenever a button holds the focus, however it came there: the game moves
// the focus itself (to "Пропустить" when someone is met), and Enter presses that button.
#pragma once

#include <QProxyStyle>

class TFocusFrameStyle final : public QProxyStyle {
 public:
  // Over base (owned), or over the desktop's style when base is null.
  explicit TFocusFrameStyle(QStyle* base);

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;

  // Pixels of the frame, and its distance from the button's edge.
  static constexpr int kWidth = 3;
  static constexpr int kInset = 2;
};

// Makes the application draw with the focus frame over the style it has chosen (the desktop's,
// or the one -style or QT_STYLE_OVERRIDE names). Start-up calls it once, before any window.
void UseFocusFrameStyle();
