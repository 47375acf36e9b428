// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture label of a window description (FormDescription.h): it shows the JPEG its picture
// property names, from its top-left corner; fitted into its box with its proportions kept
// when its fitPicture property is set, else unscaled and cut off at the box. The strip the
// picture leaves is the window's black.
#pragma once

#include <QString>

class QLabel;
struct TJpegResult;

// The resource path of the label's picture (":/pictures/shop.jpg").
QString PictureOf(const QLabel* label);

// Whether the label fits its picture into its box.
bool FitsPicture(const QLabel* label);

// Shows decoded in label as the label's description says; a picture fitted to the label
// already is shown as it is. One that could not be decoded leaves the label black, and is
// reported as a warning that names the label.
void ShowPicture(QLabel* label, const TJpegResult& decoded);
