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
//   picture      (string)  resource path of the JPEG a picture label shows (PictureLabel.h;
//                          the window's own is read from uGame.ui at build time too, for the
//                          start-up prefetch)
//   fitPicture   (bool)    the picture is fitted into the label's box; else drawn unscaled
// Of Qt's own properties, the window reads two as the description gives them:
//   default (QPushButton)  the button that Enter presses while no button of its area has the
//                          focus, one in each area (DesignedDefaultButton)
//   buddy   (QLabel)       the figure that a caption labels ("Счет:" labels lblScore), whose
//                          accessible name the two make together (NameFigures)
#pragma once

class QPushButton;
class QWidget;

// Walks root and all its descendants once.
void ApplyFormDescription(QWidget* root);

// The push button under area that the description marks default; null if there is none.
// Read it once, right after setupUi: the window moves the default mark with the focus.
QPushButton* DesignedDefaultButton(const QWidget* area);

// Names each figure under area with its caption and its value ("Счет: 12"), so that a screen
// reader reading the labels in order, or one label alone, tells what the number is. Call
// again after a figure's text changed.
void NameFigures(const QWidget* area);

// Resizes a label that fits its text after its text changed; other widgets are untouched.
void FitToText(QWidget* widget);
