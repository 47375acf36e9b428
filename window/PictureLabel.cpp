// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureLabel.h"

#include <QLabel>
#include <QPixmap>
#include <QVariant>

#include "JpegDecoder.h"
#include "PictureFit.h"

// Reads a label's picture settings from its dynamic properties and puts a decoded image, fitted if
// asked, into the label.
QString PictureOf(const QLabel* label) {
  return label->property("picture").toString();
}

bool FitsPicture(const QLabel* label) {
  return label->property("fitPicture").toBool();
}

void ShowPicture(QLabel* label, const TJpegResult& decoded) {
  if (decoded.image.isNull()) {
    qWarning("Gloamrun: picture %s not shown: %s", qUtf8Printable(label->objectName()),
             qUtf8Printable(decoded.error));
    // Returns before setPixmap, so whatever the label held stays.
    return;
  }
  // Uses the label's size at this moment; a later resize does not refit the picture.
  const QImage shown =
      FitsPicture(label) ? FitPicture(decoded.image, label->size()) : decoded.image;
  label->setPixmap(QPixmap::fromImage(shown));
}
