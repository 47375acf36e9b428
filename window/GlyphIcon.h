// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns a button glyph into an icon. A glyph is a 32 x 16 bitmap holding two 16 x 16 images
// side by side, the normal one and the one for a disabled button; every pixel of the colour
// found at the bottom-left corner is transparent.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The two halves with the transparent colour cleared; empty images if the strip is not a
// 2:1 glyph strip.
struct TGlyphImages {
  QImage normal;
  QImage disabled;
};

TGlyphImages SplitGlyph(const QImage& strip);

// An icon with the Normal and Disabled modes of the glyph at path (e.g. ":/glyphs/x.bmp");
// a null icon if it cannot be read.
QIcon LoadGlyphIcon(const QString& path);
