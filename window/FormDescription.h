// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Applies the parts of a window description that uic cannot express, kept in the .ui as
// dynamic properties of each widget:
//   pixelSize  (int)     font height in pixels, as the layout was drawn at 96 dpi
//   textColour (QColor)  colour of a label's text
//   glyph      (string)  resource path of a button's glyph strip
//   fitText    (bool)    the label's size follows its text, its left edge fixed
//   rightEdge  (int)     with fitText: the right edge stays here instead of the left
//   background (QColor)  the window's background, which its filled panels take too
// and, read by the widgets they belong to:
//   description  (string)  a shop button's description line (ShopPanel)
//   hintWakeUpMs (int)     rest on a buy button before its hint shows (ShopPanel, HintTimer.h)
//   hintShownMs  (int)     how long the hint then stays
#pragma once

class QWidget;

// Walks root and all its descendants once.
void ApplyFormDescription(QWidget* root);

// Resizes a label that fits its text after its text changed; other widgets are untouched.
void FitToText(QWidget* widget);
