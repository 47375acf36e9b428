// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// References for the embedded pictures that owe nothing to the program's own code: the
// checksums of their pixels as libjpeg-turbo's djpeg decodes them, and an area-average scaler.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

// SHA-256 over the pixels' red, green and blue bytes, row by row from the top: the pixel data
// of djpeg's PPM output. Made with libjpeg-turbo 2.1.5 (Debian 12's libjpeg-turbo-progs; the
// Windows build uses the same version), whose defaults are the decoder's (window/
// JpegDecoder.cpp sets neither): the accurate integer IDCT and smooth chroma upsampling.
// Remake them whenever resources/art/render.sh has remade the pictures (the PPM header,
// "P6\n800 600\n255\n" and "P6\n708 530\n255\n", is 15 bytes long):
//   tail -c +16 <(djpeg -ppm resources/pictures/title.jpg) | sha256sum
//   tail -c +16 <(djpeg -ppm resources/pictures/shop.jpg) | sha256sum
inline const QByteArray kTitlePixelsSha256 =
    "4e30fe4cc79d56fccc0cb88e4d9b6f83391375e29c015215465eec06ef9e5a12";
inline const QByteArray kShopPixelsSha256 =
    "fc5d5fe733514db5714ad7f29f5bae73dbe70caf6275de72ce6ccc7a4fb9ab3d";

// The checksum above, of any picture.
inline QByteArray PixelChecksum(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  QByteArray row;
  for (int y = 0; y < image.height(); ++y) {
    row.clear();
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      row.append(static_cast<char>(qRed(pixels[x])));
      row.append(static_cast<char>(qGreen(pixels[x])));
      row.append(static_cast<char>(qBlue(pixels[x])));
    }
    hash.addData(row);
  }
  return hash.result().toHex();
}

// A picture scaled by area average: each pixel of the result is the mean of the source pixels
// it covers, each weighted by how much of it is covered. Red, green and blue of pixel (x, y)
// are at [3 * (y * width + x)], unrounded.
inline std::vector<double> AreaAverage(const QImage& picture, int width, int height) {
  const QImage source = picture.convertToFormat(QImage::Format_RGB32);
  // For each pixel of an axis of n pixels from one of m: the source pixels and their weights.
  struct TTap {
    int from;
    double weight;
  };
  auto taps = [](int n, int m) {
    std::vector<std::vector<TTap>> all(static_cast<std::size_t>(n));
    const double step = static_cast<double>(m) / n;
    for (int i = 0; i < n; ++i) {
      const double begin = i * step, end = (i + 1) * step;
      for (int j = static_cast<int>(std::floor(begin));
           j < std::min(m, static_cast<int>(std::ceil(end))); ++j) {
        const double covered = std::min(end, j + 1.0) - std::max(begin, static_cast<double>(j));
        if (covered > 0) all[static_cast<std::size_t>(i)].push_back({j, covered / step});
      }
    }
    return all;
  };
  const auto across = taps(width, source.width());
  const auto down = taps(height, source.height());
  // Rows first, then columns.
  std::vector<double> rows(static_cast<std::size_t>(source.height()) * width * 3);
  for (int y = 0; y < source.height(); ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      double* out = &rows[(static_cast<std::size_t>(y) * width + x) * 3];
      for (const TTap& tap : across[static_cast<std::size_t>(x)]) {
        out[0] += tap.weight * qRed(pixels[tap.from]);
        out[1] += tap.weight * qGreen(pixels[tap.from]);
        out[2] += tap.weight * qBlue(pixels[tap.from]);
      }
    }
  }
  std::vector<double> scaled(static_cast<std::size_t>(height) * width * 3);
  for (int y = 0; y < height; ++y) {
    for (const TTap& tap : down[static_cast<std::size_t>(y)]) {
      for (std::size_t i = 0; i < static_cast<std::size_t>(width) * 3; ++i) {
        scaled[static_cast<std::size_t>(y) * width * 3 + i] +=
            tap.weight * rows[static_cast<std::size_t>(tap.from) * width * 3 + i];
      }
    }
  }
  return scaled;
}
