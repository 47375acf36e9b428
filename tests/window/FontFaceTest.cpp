// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of the window, labels and buttons of the main area and of the shop, is bold
// Arial at its pixel height, and is drawn so:
//   - the font each control resolves to, and the face the platform's font database really
//     draws it with (a regular face made bold by the rasteriser does not count);
//   - the weight the rasteriser gives that face at that size: the bold face must come out
//     heavier than the regular one by about as much as their outlines differ. A rasteriser
//     can thin a bold face's stems at small sizes until the caption reads as regular text.
// Run on whatever platform the test starts with: offscreen, and on Windows also the
// platform the game itself starts with there (see FontEngineChoice.h).
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRawFont>
#include <QtEndian>
#include <QtTest>

#include "FontEngineChoice.h"
#include "uGame.h"
#include "uGameLogic.h"

namespace {

// Whether QT_QPA_PLATFORM chose the platform before the game's own choice could.
bool environmentChosePlatform = false;

#ifdef Q_OS_WIN
const QString kFamily = QStringLiteral("Arial");
#else
const QString kFamily = QStringLiteral("Liberation Sans");  // fontconfig's Arial
#endif

// A line in the window's alphabet: capitals, small letters, figures and signs of its captions.
const QString kSample = QStringLiteral("Грабить! Пропустить Магазин > Стрелы: 5 $1500");

// The weight class the face's own OS/2 table gives (400 regular, 700 bold), or -1.
int FaceWeightClass(const QFont& font) {
  const QByteArray os2 = QRawFont::fromFont(font).fontTable("OS/2");
  if (os2.size() < 6) return -1;
  return qFromBigEndian<quint16>(os2.constData() + 4);
}

// The ink of text in font, black on white, in whole black pixels: as the platform's text
// rasteriser draws it, or as the face's outlines cover the pixels (filled as paths with
// antialiasing, which is exact coverage, whatever the rasteriser does with stems).
double Ink(const QFont& font, const QString& text, bool outlines) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 2 * metrics.height(), 2 * metrics.height(),
               QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QPointF origin(metrics.height(), metrics.height() / 2 + metrics.ascent());
  if (outlines) {
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addText(origin, font, text);
    painter.fillPath(path, Qt::black);
  } else {
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(origin, text);
  }
  painter.end();
  double ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(line[x]);
  }
  return ink / 255;
}

}  // namespace

class FontFaceTest : public QObject {
  Q_OBJECT

 public:
  // Runs before the QApplication is made, as the game's start-up does.
  static void initMain() {
    environmentChosePlatform = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    ChooseFontEngine();
  }

 private slots:
  void initTestCase() {
    qInfo("platform %s (QT_QPA_PLATFORM %s)", qPrintable(QGuiApplication::platformName()),
          qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")));
#ifdef Q_OS_WIN
    // Left to the game, a Windows player's platform: the system's own.
    if (!environmentChosePlatform)
      QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
#endif
    form = std::make_unique<TfrmGame>();
    form->SetMessageBoxHandler(
        [this](uGameLogic::TMessageIcon, const QString& text) { boxes << text; });
    // The shop's controls are built when it first opens.
    uGameLogic::Money = 500;
    uGameLogic::ChangeMoney(0);
    form->SetVisible(uGameLogic::TControl::BitBtn8, true);
    qobject_cast<QPushButton*>(form->Control("BitBtn8"))->click();
    QCOMPARE(boxes, QStringList());
    QVERIFY(form->ShopIsOpen());
  }
  void cleanupTestCase() {
    form.reset();
  }

  void captionIsBoldArial_data() {
    Controls();
  }
  void captionIsBoldArial() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QWidget* control = form->Control(name.toLatin1().constData());
    QVERIFY(control != nullptr);
    const QFontInfo resolved(control->font());
    QCOMPARE(resolved.family(), kFamily);
    QCOMPARE(resolved.pixelSize(), pixels);
    QVERIFY2(resolved.bold(), qPrintable(QStringLiteral("weight %1").arg(resolved.weight())));
    QCOMPARE(FaceWeightClass(control->font()), 700);
  }

  // The extra ink of the bold face over the regular one, as drawn, against the same for their
  // outlines. Hinting moves stem edges by under half a pixel, which changes the drawn extra
  // by a few per cent (Qt's FreeType rasteriser keeps 99 to 107% of it from 11 to 21 pixels);
  // below four fifths the bold caption is visibly lighter than its face: GDI under Wine kept
  // 61% at 15 pixels, 49% at 16, 43% at 13, 18% at 12 and none at 11, and its bold buttons
  // looked regular.
  void captionKeepsBoldWeight_data() {
    Controls();
  }
  void captionKeepsBoldWeight() {
    QFETCH(QString, name);
    const QWidget* control = form->Control(name.toLatin1().constData());
    QVERIFY(control != nullptr);
    const QFont bold = control->font();
    QFont regular = bold;
    regular.setBold(false);
    QCOMPARE(FaceWeightClass(regular), 400);  // a face of its own, not the bold one thinned

    const double outlineExtra = Ink(bold, kSample, true) - Ink(regular, kSample, true);
    const double drawnExtra = Ink(bold, kSample, false) - Ink(regular, kSample, false);
    QVERIFY2(outlineExtra > 0, qPrintable(QStringLiteral("outline extra %1").arg(outlineExtra)));
    const double kept = drawnExtra / outlineExtra;
    QVERIFY2(kept >= 0.8, qPrintable(QStringLiteral("%1 pixels: the bold face drawn keeps %2% of "
                                                    "its extra weight over the regular face")
                                         .arg(bold.pixelSize())
                                         .arg(qRound(kept * 100))));
  }

 private:
  // The captions: each control's name and the pixel height the window description gives it.
  static void Controls() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    const std::pair<const char*, int> controls[] = {
        // main area
        {"lblScore", 21},
        {"lblMessage", 21},
        {"Label1", 21},
        {"Label2", 21},
        {"lblCredits", 21},
        {"Label3", 16},
        {"Label5", 16},
        {"lblArrows", 16},
        {"lblOil", 16},
        {"BitBtn8", 12},
        {"BitBtn1", 15},
        {"BitBtn2", 15},
        // shop
        {"Label4", 21},
        {"lblCredits2", 21},
        {"Label6", 13},
        {"BitBtn3", 11},
        {"BitBtn4", 11},
        {"BitBtn5", 11},
        {"BitBtn6", 11},
        {"BitBtn7", 15},
        {"BitBtn9", 15},
    };
    for (const auto& [name, pixels] : controls) QTest::newRow(name) << name << pixels;
  }

  std::unique_ptr<TfrmGame> form;
  QStringList boxes;
};

QTEST_MAIN(FontFaceTest)
#include "FontFaceTest.moc"
