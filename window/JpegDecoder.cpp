// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "JpegDecoder.h"

#include <QResource>
#include <csetjmp>
#include <cstdio>
#include <cstring>
// jpeglib.h expects size_t and FILE to be declared before it.
#include <jpeglib.h>

namespace {

struct TErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnFatalError(j_common_ptr cinfo) {
  auto* manager = reinterpret_cast<TErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, manager->message);
  std::longjmp(manager->escape, 1);
}

// Level -1 is a warning about damaged data; higher levels are trace output.
void OnMessage(j_common_ptr cinfo, int level) {
  if (level < 0) OnFatalError(cinfo);
}

}  // namespace

namespace {

// Holds no object with a destructor, so the jump back from a libjpeg error skips nothing;
// the image lives in the caller, which drops it on failure.
bool DecodeInto(const unsigned char* data, std::size_t size, QImage& image, char* message) {
  jpeg_decompress_struct cinfo{};
  TErrorManager errors{};
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnFatalError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.escape) != 0) {
    jpeg_destroy_decompress(&cinfo);
    std::memcpy(message, errors.message, JMSG_LENGTH_MAX);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  // libjpeg-turbo writes 32-bit BGRX pixels, which is QImage's RGB32 in memory.
  cinfo.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&cinfo);
  image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                 QImage::Format_RGB32);
  if (image.isNull()) {
    jpeg_destroy_decompress(&cinfo);
    std::snprintf(message, JMSG_LENGTH_MAX, "no memory for a %ux%u picture", cinfo.output_width,
                  cinfo.output_height);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

}  // namespace

TJpegResult DecodeJpeg(const unsigned char* data, std::size_t size) {
  TJpegResult result;
  if (data == nullptr || size == 0) {
    result.error = QStringLiteral("empty JPEG data");
    return result;
  }
  char message[JMSG_LENGTH_MAX] = {};
  if (!DecodeInto(data, size, result.image, message)) {
    result.image = QImage();
    result.error = QString::fromLocal8Bit(message);
  }
  return result;
}

TJpegResult DecodeJpegResource(const QString& path) {
  const QResource resource(path);
  if (!resource.isValid()) return {QImage(), QStringLiteral("no resource ") + path};
  if (resource.compressionAlgorithm() == QResource::NoCompression) {
    return DecodeJpeg(resource.data(), static_cast<std::size_t>(resource.size()));
  }
  const QByteArray bytes = resource.uncompressedData();
  return DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size()));
}
