// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up path of the program: fonts and pictures prepared on the helper thread, then
// handed to the window. Its own main, because the work must start before the application
// exists, as the program's does.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include "JpegDecoder.h"
#include "PictureFit.h"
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

  // The window tells the helper its box and takes the fitted picture: the same pixels as
  // decoding and fitting on the spot.
  void titleArrivesFittedToItsBox() {
    TfrmGame form;
    const QImage shown = qobject_cast<QLabel*>(form.Control("Image1"))->pixmap().toImage();
    QCOMPARE(shown.size(), QSize(569, 426));
    const QImage expected = FitPicture(
        DecodeJpegResource(QStringLiteral(":/pictures/title.jpg")).image, QSize(569, 433));
    QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), expected);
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
