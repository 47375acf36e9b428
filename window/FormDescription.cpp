// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormDescription.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVariant>

#include "GlyphIcon.h"
#include "StartupPrefetch.h"

namespace {

// Each property is optional: an absent one reads as an invalid QVariant and leaves that aspect of
// the widget as it was.
void ApplyOne(QWidget* widget) {
  if (const QVariant pixels = widget->property("pixelSize"); pixels.isValid()) {
    QFont font = widget->font();
    font.setPixelSize(pixels.toInt());
    font.setFamilies({StartupPrefetch::InstalledFamily(font.family())});
    widget->setFont(font);
  }
  if (const QVariant colour = widget->property("textColour"); colour.isValid()) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour.value<QColor>());
    widget->setPalette(palette);
  }
  if (const QVariant background = widget->property("background"); background.isValid()) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background.value<QColor>());
    widget->setPalette(palette);
    // Without this a child widget would not paint its Window colour and its parent would show
    // through.
    widget->setAutoFillBackground(true);
  }
  if (const QVariant glyph = widget->property("glyph"); glyph.isValid()) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setIcon(LoadGlyphIcon(glyph.toString()));
    }
  }
  // Last, because the size hint depends on the font and icon set above.
  FitToText(widget);
}

}  // namespace

void ApplyFormDescription(QWidget* root) {
  ApplyOne(root);
  // findChildren searches recursively by default, so nested widgets are reached too.
  for (QWidget* child : root->findChildren<QWidget*>()) ApplyOne(child);
}

void FitToText(QWidget* widget) {
  // An absent property converts to false, so unmarked widgets leave here.
  if (!widget->property("fitText").toBool()) return;
  widget->resize(widget->sizeHint());
  if (const QVariant right = widget->property("rightEdge"); right.isValid()) {
    // Needs the width just set by resize: with rightEdge 200, a width of 60 puts x at 140, and a
    // width of 75 at 125.
    widget->move(right.toInt() - widget->width(), widget->y());
  }
}

QPushButton* DesignedDefaultButton(const QWidget* area) {
  for (QPushButton* button : area->findChildren<QPushButton*>()) {
    if (button->isDefault()) return button;
  }
  return nullptr;
}

void NameFigures(const QWidget* area) {
  for (const QLabel* caption : area->findChildren<QLabel*>()) {
    // A caption with no buddy, or one that is not a label, gives null and is skipped. The name is
    // rebuilt from both texts, so repeated calls do not pile up.
    if (auto* figure = qobject_cast<QLabel*>(caption->buddy())) {
      figure->setAccessibleName(caption->text() + QLatin1Char(' ') + figure->text());
    }
  }
}
