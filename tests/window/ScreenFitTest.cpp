// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens too small for it: the size rule as a table, and the real form on the
// screen this test runs on (an offscreen screen, or a private X server at a display scale:
// see CMakeLists.txt and scaling-on-x-server.sh), walked with the keyboard as a player walks
// it, the focused button wholly on the screen at every step.
#include <QMap>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "FormFixture.h"
#include "ScreenFit.h"
#include "WindowPlacement.h"

namespace {

constexpr QPoint kDesigned{226, 174};
constexpr QSize kClient{686, 621};
constexpr int kBar = 14;                 // a scroll bar's extent
constexpr QMargins kFrame{1, 30, 1, 1};  // a 1-pixel border and a 30-pixel title bar

// What of a widget is left once its ancestors up to its window have clipped it.
QRect Unclipped(const QWidget* widget) {
  QRect shown = widget->rect();
  for (const QWidget* w = widget; !w->isWindow(); w = w->parentWidget()) {
    shown.translate(w->pos());
    shown &= w->parentWidget()->rect();
  }
  return shown.translated(-widget->mapTo(widget->window(), QPoint(0, 0)));
}

QString FocusedName() {
  const QWidget* focused = QApplication::focusWidget();
  return focused != nullptr ? focused->objectName() : QString();
}

// Empty when the focused control is the one named, shown whole, and inside the screen's
// available area; else what is wrong.
QString FocusedInView(const QString& name) {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return QStringLiteral("nothing focused, %1 expected").arg(name);
  if (focused->objectName() != name) {
    return QStringLiteral("%1 focused, %2 expected").arg(focused->objectName(), name);
  }
  const QRect global(focused->mapToGlobal(QPoint(0, 0)), focused->size());
  const QRect available = focused->screen()->availableGeometry();
  const QRect shown = Unclipped(focused);
  if (shown != focused->rect() || !available.contains(global)) {
    return QStringLiteral("%1 at %2,%3 %4x%5 on a screen of %6x%7, %8x%9 of it shown")
        .arg(name)
        .arg(global.x())
        .arg(global.y())
        .arg(global.width())
        .arg(global.height())
        .arg(available.width())
        .arg(available.height())
        .arg(shown.width())
        .arg(shown.height());
  }
  return {};
}

// The window's X window as the X server has it (x, y, width, height in the screen's own
// pixels), read with xwininfo; empty off X.
QRect OnTheXServer(const QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  QProcess xwininfo;
  xwininfo.start(QStringLiteral("xwininfo"),
                 {QStringLiteral("-id"), QString::number(window->winId())});
  if (!xwininfo.waitForFinished() || xwininfo.exitCode() != 0) return {};
  QMap<QString, int> read;
  for (const QString& line : QString::fromLocal8Bit(xwininfo.readAllStandardOutput()).split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0) read[line.left(colon).trimmed()] = line.mid(colon + 1).trimmed().toInt();
  }
  return {read.value("Absolute upper-left X"), read.value("Absolute upper-left Y"),
          read.value("Width"), read.value("Height")};
}

// The frame a window manager drew around the X window (_NET_FRAME_EXTENTS), in the screen's
// own pixels; none without a window manager.
QMargins FrameOnTheXServer(const QWidget* window) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                        QStringLiteral("_NET_FRAME_EXTENTS")});
  if (!xprop.waitForFinished() || xprop.exitCode() != 0) return {};
  const QString line = QString::fromLocal8Bit(xprop.readAllStandardOutput());
  const QStringList values = line.mid(line.indexOf('=') + 1).split(',');
  if (!line.contains('=') || values.size() != 4) return {};
  // left, right, top, bottom
  return {values[0].trimmed().toInt(), values[2].trimmed().toInt(), values[1].trimmed().toInt(),
          values[3].trimmed().toInt()};
}

QSize SizeFrom(const QByteArray& text) {
  const QList<QByteArray> parts = text.split('x');
  return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName("Gloamrun"); }
  void cleanup() { uGameLogic::SetSeedSource({}); }
  void rule_data();
  void rule();
  void wholeDevicePixels_data();
  void wholeDevicePixels();
  void everyButtonComesIntoViewWithTheFocus();
};

void ScreenFitTest::rule_data() {
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QSize>("available");
  QTest::addColumn<QSize>("expected");
  QTest::newRow("1366x768: fits") << kFrame << QSize(1366, 768) << kClient;
  QTest::newRow("exactly the framed window") << kFrame << QSize(688, 652) << kClient;
  // The bar beside the client area leaves no room across: both axes scroll.
  QTest::newRow("one pixel too low") << kFrame << QSize(688, 651) << QSize(686, 620);
  QTest::newRow("800x600 without a frame") << QMargins() << QSize(800, 600) << QSize(700, 600);
  QTest::newRow("800x600 with a frame") << kFrame << QSize(800, 600) << QSize(700, 569);
  QTest::newRow("1366x768 at 1.5") << QMargins() << QSize(911, 512) << QSize(700, 512);
  QTest::newRow("1920x1080 at 2") << QMargins() << QSize(960, 540) << QSize(700, 540);
  QTest::newRow("as wide as the client, too low")
      << QMargins() << QSize(690, 600) << QSize(690, 600);
  QTest::newRow("too narrow, tall enough with the bar below")
      << QMargins() << QSize(600, 900) << QSize(600, 635);
  QTest::newRow("too narrow, too low for the bar below")
      << QMargins() << QSize(600, 630) << QSize(600, 630);
  QTest::newRow("640x480") << kFrame << QSize(640, 480) << QSize(638, 449);
}

void ScreenFitTest::rule() {
  QFETCH(QMargins, frame);
  QFETCH(QSize, available);
  QFETCH(QSize, expected);
  const QSize size = FitOnScreen(kClient, frame, available, kBar);
  QCOMPARE(size, expected);
  QVERIFY(size.grownBy(frame).width() <= available.width());
  QVERIFY(size.grownBy(frame).height() <= available.height());
}

void ScreenFitTest::wholeDevicePixels_data() {
  QTest::addColumn<QRect>("available");  // as Qt gives it, rounded to logical pixels
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<QRect>("expected");
  QTest::newRow("unscaled") << QRect(0, 0, 1366, 768) << 1.0 << QRect(0, 0, 1366, 768);
  QTest::newRow("2: every edge on a device pixel")
      << QRect(0, 0, 960, 540) << 2.0 << QRect(0, 0, 960, 540);
  // 1366 / 1.5 is 910.67, given as 911: the right edge would fall at 1366.5.
  QTest::newRow("1366x768 at 1.5") << QRect(0, 0, 911, 512) << 1.5 << QRect(0, 0, 910, 512);
  QTest::newRow("a 40-pixel panel above at 1.5")
      << QRect(0, 27, 911, 485) << 1.5 << QRect(0, 28, 910, 484);
  QTest::newRow("1920x1080 at 1.25") << QRect(0, 0, 1536, 864) << 1.25 << QRect(0, 0, 1536, 864);
}

void ScreenFitTest::wholeDevicePixels() {
  QFETCH(QRect, available);
  QFETCH(qreal, ratio);
  QFETCH(QRect, expected);
  QCOMPARE(WholeDevicePixels(available, ratio), expected);
}

// The row names the screen it sets up (GLOAMRUN_SCREEN, the available area in the pixels Qt
// lays out in) and whether the window fits it (GLOAMRUN_WINDOW, "fits" or "scrolls").
void ScreenFitTest::everyButtonComesIntoViewWithTheFocus() {
  const QSize screen = SizeFrom(qgetenv("GLOAMRUN_SCREEN"));
  const QByteArray expectation = qgetenv("GLOAMRUN_WINDOW");
  QVERIFY2(screen.isValid() && (expectation == "fits" || expectation == "scrolls"),
           "GLOAMRUN_SCREEN and GLOAMRUN_WINDOW name the screen: run by CTest");
  auto form = std::make_unique<TfrmGame>();
  form->SetMessageBoxHandler([](uGameLogic::TMessageIcon, const QString&) {});
  form->show();
  form->activateWindow();  // no window manager on a private X server activates it
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
  if (!qEnvironmentVariableIsEmpty("GLOAMRUN_WINDOW_MANAGER")) {
    // Framed once the window manager has taken the window; fitted and placed again then.
    QTRY_VERIFY(form->frameGeometry() != form->geometry());
  }
  const QRect available = form->screen()->availableGeometry();
  QCOMPARE(available.size(), screen);
  const QRect frame = form->frameGeometry();
  qInfo("screen %dx%d at scale %g: window %d,%d %dx%d, client %dx%d", available.width(),
        available.height(), form->devicePixelRatioF(), frame.x(), frame.y(), frame.width(),
        frame.height(), form->width(), form->height());

  // On an X server, the X window inside the work area in the screen's own pixels too, where
  // a fractional scale can round a window's edge past the screen's; and where it fits, as
  // designed at its place. A window manager applies what the window asks for in its own time:
  // this waits until the X server shows it, and fails if it never does.
  if (const QSize workArea = SizeFrom(qgetenv("GLOAMRUN_X_WORKAREA")); workArea.isValid()) {
    const qreal ratio = form->devicePixelRatioF();
    const QRect designed(form->geometry().topLeft() * ratio, kClient * ratio);
    QRect x, framed;
    auto asWanted = [&] {
      x = OnTheXServer(form.get());
      framed = x.marginsAdded(FrameOnTheXServer(form.get()));
      return !x.isEmpty() && QRect(QPoint(0, 0), workArea).contains(framed) &&
             (expectation != "fits" || x == designed);
    };
    const bool wanted = QTest::qWaitFor(asWanted, 20000);
    qInfo("on the X server: %d,%d %dx%d, framed %d,%d %dx%d", x.x(), x.y(), x.width(), x.height(),
          framed.x(), framed.y(), framed.width(), framed.height());
    QVERIFY2(wanted, expectation == "fits" ? "the X window is not as designed at its place"
                                           : "the X window runs past the work area");
  }
  QCOMPARE(form->minimumSize(), form->maximumSize());  // the player cannot resize it
  if (expectation == "fits") {
    // As designed, to the pixel, at its place; nothing scrolls.
    QCOMPARE(form->size(), kClient);
    QCOMPARE(frame.topLeft(), PlaceOnScreen(kDesigned, frame.size(), available));
    QVERIFY(form->findChild<QScrollArea*>() == nullptr);
  } else {
    QVERIFY2(available.contains(frame), "the window runs past the screen");
    // As large as the screen has whole pixels for, along an axis the client area does not fit.
    const QRect whole = WholeDevicePixels(available, form->devicePixelRatioF());
    QVERIFY(frame.width() == whole.width() || frame.height() == whole.height());
    QVERIFY(form->findChild<QScrollArea*>() != nullptr);
  }

  auto key = [&form](Qt::Key k) { QTest::keyClick(form->windowHandle(), k); };
  auto shown = [&form](const char* name) { return form->Control(name); };
  QCOMPARE(FocusedInView("BitBtn1"), QString());

  // A quiet step shows the shop button; with the money for it, the shop is one Tab away.
  PinSeed(7);
  TFormFixture::ForceStreet(uGameLogic::ekNone);
  key(Qt::Key_Return);
  QCOMPARE(FocusedInView("BitBtn1"), QString());
  uGameLogic::Money = 500;
  uGameLogic::ChangeMoney(0);
  key(Qt::Key_Tab);
  QCOMPARE(FocusedInView("BitBtn8"), QString());
  key(Qt::Key_Space);
  QVERIFY(form->ShopIsOpen());
  QCOMPARE(FocusedInView("BitBtn7"), QString());
  for (const char* name : {"BitBtn9", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7"}) {
    key(Qt::Key_Tab);
    QCOMPARE(FocusedInView(name), QString());
  }
  key(Qt::Key_Return);  // "Готово": back to the shop button that opened the shop
  QVERIFY(!form->ShopIsOpen());
  QCOMPARE(FocusedInView("BitBtn8"), QString());

  // Someone met: the focus jumps to "Пропустить", at the foot of the client area.
  key(Qt::Key_Tab);
  QCOMPARE(FocusedInView("BitBtn1"), QString());
  TFormFixture::ForceStreet(uGameLogic::ekEnemy);
  key(Qt::Key_Return);
  QVERIFY(!shown("BitBtn2")->isHidden());
  QCOMPARE(FocusedInView("BitBtn2"), QString());
  for (const char* name : {"BitBtn8", "BitBtn1", "BitBtn2"}) {
    key(Qt::Key_Tab);
    QCOMPARE(FocusedInView(name), QString());
  }
  // Keys that scroll a view, or move the focus between buttons, leave the focus in view.
  for (Qt::Key k : {Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown,
                    Qt::Key_End, Qt::Key_Left, Qt::Key_Right}) {
    key(k);
    QCOMPARE(FocusedInView(FocusedName()), QString());
  }
  // The wheel or a scroll bar may take the view away from the focus; the next key brings it
  // back before it acts.
  if (auto* scroller = form->findChild<QScrollArea*>()) {
    key(Qt::Key_Tab);
    const QString focused = FocusedName();
    for (int end :
         {scroller->verticalScrollBar()->minimum(), scroller->verticalScrollBar()->maximum()}) {
      scroller->verticalScrollBar()->setValue(end);
      key(Qt::Key_Shift);
      QCOMPARE(FocusedInView(focused), QString());
    }
  }
}

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
