// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus on every button of the window, the shop panel and a message box is seen
// by a player with poor sight: between the button focused and the button with no focus at
// all, at least as many pixels change as a 2-pixel ring around it holds (4 x (w + h)), each
// by a contrast ratio of 3:1 or more. Tried with the style's own palette and with a dark and
// a light high-contrast palette set on the application, as a desktop theme sets them, over
// Fusion (Linux's) and the classic Windows style.
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>

#include "FocusFrameStyle.h"
#include "ShopFixture.h"

namespace {

// The relative luminance of an sRGB colour, as contrast ratios are reckoned.
double Luminance(QRgb rgb) {
  auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

// Pixels of two pictures of one size whose colours stand 3:1 or more apart.
int PixelsChangedAtThreeToOne(const QImage& one, const QImage& other) {
  const QImage a = one.convertToFormat(QImage::Format_RGB32);
  const QImage b = other.convertToFormat(QImage::Format_RGB32);
  int changed = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const double la = Luminance(a.pixel(x, y)) + 0.05;
      const double lb = Luminance(b.pixel(x, y)) + 0.05;
      if (std::max(la, lb) / std::min(la, lb) >= 3.0) ++changed;
    }
  }
  return changed;
}

QPalette HighContrast(bool dark) {
  const QColor ink = dark ? Qt::white : Qt::black;
  const QColor paper = dark ? Qt::black : Qt::white;
  QPalette palette(ink, paper, paper, ink, ink, ink, paper, paper, paper);
  palette.setColor(QPalette::Highlight, dark ? QColor(0x1a, 0xeb, 0xff) : QColor(0x37, 0x00, 0x6e));
  palette.setColor(QPalette::HighlightedText, paper);
  return palette;
}

}  // namespace

class FocusFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InitShopTests(); }
  void cleanup() { CleanUpShopTest(); }

  void focusChangesARingAtThreeToOne_data();
  void focusChangesARingAtThreeToOne();
};

void FocusFrameTest::focusChangesARingAtThreeToOne_data() {
  QTest::addColumn<QString>("base");  // the style the application chose
  QTest::addColumn<QString>("theme");
  QTest::addColumn<QString>("button");  // MessageOk: "OK" of a message box over the window
  for (const char* base : {"fusion", "windows"}) {
    for (const char* theme : {"style's palette", "dark high contrast", "light high contrast"}) {
      for (const char* button : {"BitBtn1", "BitBtn2", "BitBtn8", "BitBtn3", "BitBtn4", "BitBtn5",
                                 "BitBtn6", "BitBtn7", "BitBtn9", "MessageOk"}) {
        QTest::addRow("%s, %s, %s", base, theme, button)
            << QString::fromLatin1(base) << QString::fromLatin1(theme) << button;
      }
    }
  }
}

void FocusFrameTest::focusChangesARingAtThreeToOne() {
  QFETCH(QString, base);
  QFETCH(QString, theme);
  QFETCH(QString, button);
  QApplication::setStyle(QStyleFactory::create(base));
  UseFocusFrameStyle();
  const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  QVERIFY(style != nullptr);
  QCOMPARE(style->baseStyle()->name(), base);
  QApplication::setPalette(theme == QLatin1String("style's palette")
                               ? style->standardPalette()
                               : HighContrast(theme.startsWith(QLatin1String("dark"))));
  TFormFixture f;
  QVERIFY(f.active);
  Step(f, uGameLogic::ekEnemy);  // shows "Пропустить" and the shop button
  const bool inShop =
      QStringList{"BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn9"}.contains(
          button);
  if (inShop) {
    GiveState(500, {0, 0, 0, 0});
    f.Click("BitBtn8");
    QVERIFY(f.form->ShopIsOpen());
  }

  std::unique_ptr<QMessageBox> box;
  QAbstractButton* target = nullptr;
  if (button == QLatin1String("MessageOk")) {
    box = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("Gloamrun"),
                                        QStringLiteral("Магазин закрыт."), QMessageBox::Ok,
                                        f.form.get());
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    target = box->button(QMessageBox::Ok);
  } else {
    target = f.Button(button.toLatin1().constData());
    for (int tab = 0; tab < 8 && !target->hasFocus(); ++tab) f.Key(Qt::Key_Tab);
  }
  QTRY_VERIFY(target->hasFocus());  // a box takes the focus once it is active
  const QImage focused = target->grab().toImage();
  target->clearFocus();
  QVERIFY(!target->hasFocus());
  const QImage unfocused = target->grab().toImage();
  QCOMPARE(focused.size(), unfocused.size());

  const int needed = 4 * (target->width() + target->height());
  const int changed = PixelsChangedAtThreeToOne(focused, unfocused);
  qInfo("%s: %d pixels changed at 3:1, %d needed", qUtf8Printable(button), changed, needed);
  QVERIFY2(changed >= needed, qPrintable(QStringLiteral("%1 of %2").arg(changed).arg(needed)));
}

QTEST_MAIN(FocusFrameTest)
#include "FocusFrameTest.moc"
