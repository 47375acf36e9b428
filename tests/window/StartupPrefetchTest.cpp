// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up path of the program: fonts and pictures prepared on the helper thread, then
// handed to the window. Its own main, because the work must start before the application
// exists, as the program's does.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "JpegDecoder.h"
#include "PictureReference.h"
#include "StartupPrefetch.h"
#include "uGame.h"

class StartupPrefetchTest : public QObject {
  Q_OBJECT

 private slots:
  void windowFontIsTheFamilyQtWouldPick() {
    QFont arial(QStringLiteral("Arial"));
    arial.setBold(true);
    QCOMPARE(StartupPrefetch::InstalledFamily(QStringLiteral("Arial")), QFontInfo(arial).family());
    QCOMPARE(StartupPrefetch::InstalledFamily(QStringLiteral("Courier")), QString("Courier"));
  }

  void iconImagesArriveInEverySize() {
    QList<int> sizes;
    for (const QImage& image : StartupPrefetch::TakeIconImages()) {
      QCOMPARE(image.width(), image.height());
      QVERIFY(image.hasAlphaChannel());
      sizes << image.width();
    }
    QCOMPARE(sizes, QList<int>({16, 24, 32, 48, 64}));
  }

  // The window tells the helper its box and takes the fitted picture: the title, scaled to its
  // box with its proportions kept, from the top-left. The reference does not take the
  // program's decoding or fitting on trust: the decoded title is first proven to be djpeg's,
  // bit for bit, by its checksum (PictureReference.h); then the test scales it itself, by
  // area average, where the program uses QPainter (FitPicture).
  //
  // The program scales bilinearly (QPainter), the reference by area average, so the two
  // differ a little everywhere and much at a few sharp edges. Measured on the title: the
  // channels differ by 0.61 on average, and 99 % of them by 4.2 or less. A picture one pixel
  // off (left-right or up-down) differs by 2.1 to 2.9 on average, with 1 % of its channels 25
  // or more apart; scaled by QPainter without smoothing, 1.18 and 16; stretched to the full
  // box height, 3.8 and 51; red and blue swapped, 12 and 88; cut out instead of scaled, 29
  // and 173. The limits, 1.0 on average and 10 for all but 1 % of the channels, lie between.
  void titleArrivesFittedToItsBox() {
    TfrmGame form;
    const QImage shown = qobject_cast<QLabel*>(form.Control("Image1"))
                             ->pixmap()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(569, 426));
    const QImage title = DecodeJpegResource(QStringLiteral(":/pictures/title.jpg")).image;
    QCOMPARE(PixelChecksum(title), kTitlePixelsSha256);
    const std::vector<double> reference = AreaAverage(title, shown.width(), shown.height());

    std::vector<double> differences;
    differences.reserve(reference.size());
    for (int y = 0; y < shown.height(); ++y) {
      const auto* pixels = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
      for (int x = 0; x < shown.width(); ++x) {
        const double* expected = &reference[(static_cast<std::size_t>(y) * shown.width() + x) * 3];
        differences.push_back(std::abs(qRed(pixels[x]) - expected[0]));
        differences.push_back(std::abs(qGreen(pixels[x]) - expected[1]));
        differences.push_back(std::abs(qBlue(pixels[x]) - expected[2]));
      }
    }
    const double mean = std::accumulate(differences.begin(), differences.end(), 0.0) /
                        static_cast<double>(differences.size());
    const auto p99 =
        differences.begin() + static_cast<std::ptrdiff_t>(differences.size() * 99 / 100);
    std::nth_element(differences.begin(), p99, differences.end());
    const QString measured = QStringLiteral("channels differ by %1 on average, 99 % by %2 or less")
                                 .arg(mean, 0, 'f', 2)
                                 .arg(*p99, 0, 'f', 1);
    QVERIFY2(mean <= 1.0 && *p99 <= 10, qPrintable(measured));
    qInfo("%s", qPrintable(measured));
  }
};

int main(int argc, char* argv[]) {
  StartupPrefetch::Start();
  QApplication app(argc, argv);
  StartupPrefetch::AwaitFonts();
  StartupPrefetchTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "StartupPrefetchTest.moc"
