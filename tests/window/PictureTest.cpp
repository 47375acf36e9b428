// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and glyphs embedded in the program, and what happens to bad picture data:
// it must come back as an error, never end the program or show a half-grey picture.
#include <QFile>
#include <QTest>

#include "GlyphIcon.h"
#include "JpegDecoder.h"
#include "PictureFit.h"
#include "PictureReference.h"

namespace {

QByteArray ResourceBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TJpegResult Decode(const QByteArray& bytes) {
  return DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                    static_cast<std::size_t>(bytes.size()));
}

}  // namespace

class PictureTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { Q_INIT_RESOURCE(gloamrun); }

  void embeddedPicturesDecodeAtTheirSize_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("title, baseline") << ":/pictures/title.jpg" << QSize(800, 600);
    QTest::newRow("shop, progressive") << ":/pictures/shop.jpg" << QSize(708, 530);
  }
  void embeddedPicturesDecodeAtTheirSize() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const TJpegResult result = DecodeJpegResource(path);
    QVERIFY2(!result.image.isNull(), qPrintable(result.error));
    QCOMPARE(result.image.size(), size);
    QCOMPARE(result.image.format(), QImage::Format_RGB32);
  }

  // The decoded pixels, bit for bit, as libjpeg-turbo's own djpeg decodes the pictures
  // (PictureReference.h says how the checksums were made and how to remake them). This is the
  // reference wherever Qt has no JPEG reader of its own (the Windows build) too.
  void decodedPixelsMatchAnIndependentDecoder_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("sha256");
    QTest::newRow("title, baseline") << ":/pictures/title.jpg" << kTitlePixelsSha256;
    QTest::newRow("shop, progressive") << ":/pictures/shop.jpg" << kShopPixelsSha256;
  }
  void decodedPixelsMatchAnIndependentDecoder() {
    QFETCH(QString, path);
    QFETCH(QByteArray, sha256);
    const TJpegResult result = DecodeJpegResource(path);
    QVERIFY2(!result.image.isNull(), qPrintable(result.error));
    QCOMPARE(PixelChecksum(result.image), sha256);
  }

  // A second, looser reference where Qt reads JPEG itself (not in the Windows build, whose Qt
  // has no JPEG plugin: tests/skipped-tests.tsv lists this skip).
  void decodedPixelsMatchQtsOwnDecoder() {
    // Colour order is the easy thing to get wrong when libjpeg writes straight into a QImage.
    const QByteArray bytes = ResourceBytes(":/pictures/title.jpg");
    const QImage ours = Decode(bytes).image;
    QImage reference;
    if (!reference.loadFromData(bytes, "JPEG")) QSKIP("Qt's JPEG plugin is not installed");
    reference = reference.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (const QPoint p : {QPoint(350, 110), QPoint(700, 140), QPoint(60, 280), QPoint(400, 500)}) {
      const QRgb a = ours.pixel(p);
      const QRgb b = reference.pixel(p);
      worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                        std::abs(qBlue(a) - qBlue(b))});
    }
    QVERIFY2(worst <= 3, qPrintable(QString("channels differ by %1").arg(worst)));
  }

  void badDataIsAnErrorNotACrash_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray title = ResourceBytes(":/pictures/title.jpg");
    const QByteArray shop = ResourceBytes(":/pictures/shop.jpg");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray(4096, '\x5a');
    QTest::newRow("png header") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    QTest::newRow("first 300 bytes") << title.left(300);
    QTest::newRow("baseline cut in half") << title.left(title.size() / 2);
    QTest::newRow("progressive cut in half") << shop.left(shop.size() / 2);
    QByteArray corrupt = title;
    for (qsizetype i = corrupt.size() / 2; i < corrupt.size() / 2 + 64; ++i) corrupt[i] = '\xff';
    QTest::newRow("corrupt scan data") << corrupt;
  }
  void badDataIsAnErrorNotACrash() {
    QFETCH(QByteArray, bytes);
    const TJpegResult result = Decode(bytes);
    QVERIFY(result.image.isNull());
    QVERIFY(!result.error.isEmpty());
  }

  void picturesFitTheirBoxWithProportionsKept_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("title into its box") << QSize(800, 600) << QSize(569, 433) << QSize(569, 426);
    QTest::newRow("tall into wide") << QSize(300, 600) << QSize(569, 433) << QSize(216, 433);
    QTest::newRow("small grows") << QSize(100, 75) << QSize(569, 433) << QSize(569, 426);
    QTest::newRow("fits already") << QSize(569, 426) << QSize(569, 433) << QSize(569, 426);
  }
  void picturesFitTheirBoxWithProportionsKept() {
    QFETCH(QSize, picture);
    QFETCH(QSize, box);
    QFETCH(QSize, shown);
    QImage source(picture, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 10));
    const QImage fitted = FitPicture(source, box);
    QCOMPARE(fitted.size(), shown);
    // Filtering must not darken the edges: the corners keep the picture's colour.
    for (const QPoint corner : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1)}) {
      QCOMPARE(fitted.pixelColor(corner), QColor(200, 40, 10));
    }
  }

  void glyphStripSplitsIntoTransparentHalves() {
    // Key colour at the bottom-left, a red dot on the left half, a grey dot on the right;
    // the key colour sits under two palette indices, as image tools sometimes write it.
    QImage strip(32, 16, QImage::Format_Indexed8);
    strip.setColorTable(
        {qRgb(255, 0, 255), qRgb(200, 0, 0), qRgb(128, 128, 128), qRgb(255, 0, 255)});
    strip.fill(0);
    strip.setPixel(5, 5, 1);
    strip.setPixel(21, 5, 2);
    strip.setPixel(6, 6, 3);
    const TGlyphImages glyph = SplitGlyph(strip);
    QCOMPARE(glyph.normal.size(), QSize(16, 16));
    QCOMPARE(glyph.disabled.size(), QSize(16, 16));
    QCOMPARE(glyph.normal.pixel(5, 5), qRgb(200, 0, 0));
    QCOMPARE(glyph.disabled.pixel(5, 5), qRgb(128, 128, 128));
    QCOMPARE(qAlpha(glyph.normal.pixel(0, 15)), 0);
    QCOMPARE(qAlpha(glyph.normal.pixel(6, 6)), 0);
    QCOMPARE(qAlpha(glyph.disabled.pixel(15, 0)), 0);
  }

  void notAGlyphStripGivesNothing() {
    QVERIFY(SplitGlyph(QImage()).normal.isNull());
    QVERIFY(SplitGlyph(QImage(16, 16, QImage::Format_RGB32)).normal.isNull());
  }

  void embeddedGlyphsHaveBothModes_data() {
    QTest::addColumn<QString>("path");
    for (const char* name : {"gem-green", "gem-red", "gem-yellow", "chest-yellow"}) {
      QTest::newRow(name) << QString(":/glyphs/%1.bmp").arg(name);
    }
  }
  void embeddedGlyphsHaveBothModes() {
    QFETCH(QString, path);
    const QImage strip(path);
    QCOMPARE(strip.size(), QSize(32, 16));
    QVERIFY(strip.colorCount() > 0 && strip.colorCount() <= 16);
    const TGlyphImages glyph = SplitGlyph(strip);
    QCOMPARE(qAlpha(glyph.normal.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(glyph.normal.pixel(8, 8)), 255);  // the gem or chest fills the middle
    QVERIFY(glyph.normal != glyph.disabled);
    const QIcon icon = LoadGlyphIcon(path);
    QVERIFY(!icon.isNull());
    const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
    QCOMPARE(disabled.convertToFormat(QImage::Format_ARGB32), glyph.disabled);
  }
};

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
