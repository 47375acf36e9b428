// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFit.h"

#include <QPainter>

// Works out the scaled size first and paints only when it differs: a 400 x 300 picture in a 200 x
// 200 box becomes 200 x 150.
QImage FitPicture(const QImage& picture, QSize box) {
  const QSize shown = picture.size().scaled(box, Qt::KeepAspectRatio);
  if (shown == picture.size() || shown.isEmpty()) return picture;
  QImage fitted(shown, QImage::Format_RGB32);
  QPainter painter(&fitted);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), shown), picture);
  return fitted;
}
