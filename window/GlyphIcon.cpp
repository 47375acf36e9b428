// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GlyphIcon.h"

#include <QPixmap>

#include "ImageFile.h"

namespace {

// Compares colours, not palette indices: one colour may stand under two indices.
QImage WithTransparent(const QImage& half, QRgb key) {
  // Gives palette and RGB strips alike 32-bit pixels with alpha, which the QRgb access below
  // relies on.
  QImage out = half.convertToFormat(QImage::Format_ARGB32);
  const QRgb keyColour = qRgb(qRed(key), qGreen(key), qBlue(key));
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == keyColour) line[x] = 0;
    }
  }
  return out;
}

}  // namespace

TGlyphImages SplitGlyph(const QImage& strip) {
  // A null image is 0 by 0 and would pass the 2:1 test, hence its own check.
  if (strip.isNull() || strip.width() != 2 * strip.height()) return {};
  const int side = strip.height();
  // Row 15 of a strip 16 pixels high; the right half is cleared by this same colour, not by its
  // own corner.
  const QRgb key = strip.pixel(0, side - 1);
  return {WithTransparent(strip.copy(0, 0, side, side), key),
          WithTransparent(strip.copy(side, 0, side, side), key)};
}

QIcon LoadGlyphIcon(const QString& path) {
  const TGlyphImages glyph = SplitGlyph(ReadImage(path, "BMP"));
  // Null for an unreadable file and for a strip of the wrong shape.
  if (glyph.normal.isNull()) return {};
  QIcon icon;
  icon.addPixmap(QPixmap::fromImage(glyph.normal), QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(glyph.disabled), QIcon::Disabled);
  return icon;
}
