// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a JPEG held in memory with libjpeg(-turbo) into a QImage.
// Bad data never ends the program: libjpeg's fatal errors return through a custom handler,
// and its warnings (a truncated file, corrupt scan data, which it would otherwise fill with
// grey) count as failures too, so a picture is either whole or absent.
#pragma once

#include <QImage>
#include <QString>
#include <cstddef>

struct TJpegResult {
  QImage image;   // Format_RGB32; null when decoding failed
  QString error;  // libjpeg's message when decoding failed
};

TJpegResult DecodeJpeg(const unsigned char* data, std::size_t size);

// Decodes a JPEG embedded with the Qt resource system, e.g. ":/pictures/title.jpg".
TJpegResult DecodeJpegResource(const QString& path);
