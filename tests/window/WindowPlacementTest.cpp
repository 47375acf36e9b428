// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: the rule on screens of common sizes, and the real form on the
// screen this test runs on (offscreen, 1024 x 768: see CMakeLists.txt), where it does not fit
// at its designed place.
#include <QScreen>
#include <QtTest>

#include "FormFixture.h"
#include "WindowPlacement.h"

namespace {

// The window as designed: its client area and its place on the screen.
constexpr QPoint kDesigned{226, 174};
constexpr QSize kClient{686, 621};
// A frame as desktops draw it: a 1-pixel border and a 30-pixel title bar.
constexpr QSize kFramed = kClient + QSize(2, 31);

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void placement_data();
  void placement();
  void formOpensInsideTheScreen();
};

void WindowPlacementTest::placement_data() {
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QRect>("available");  // the screen without its panels
  QTest::addColumn<QPoint>("expected");
  QTest::newRow("1920x1080") << kFramed << QRect(0, 0, 1920, 1080) << kDesigned;
  QTest::newRow("1280x1024") << kFramed << QRect(0, 0, 1280, 1024) << kDesigned;
  QTest::newRow("1920x1080 with a 40-pixel panel")
      << kFramed << QRect(0, 0, 1920, 1040) << kDesigned;
  // The frame's foot on the panel's edge: 728 - 652.
  QTest::newRow("1024x768 with a 40-pixel panel below")
      << kFramed << QRect(0, 0, 1024, 728) << QPoint(226, 76);
  QTest::newRow("1366x768 with a 40-pixel panel below")
      << kFramed << QRect(0, 0, 1366, 728) << QPoint(226, 76);
  QTest::newRow("1366x768 with a 40-pixel panel above")
      << kFramed << QRect(0, 40, 1366, 728) << QPoint(226, 116);
  QTest::newRow("1024x768 without a frame or panel")
      << kClient << QRect(0, 0, 1024, 768) << QPoint(226, 147);
  // Moved left as well: 800 - 688.
  QTest::newRow("800x800") << kFramed << QRect(0, 0, 800, 800) << QPoint(112, 148);
  // Smaller than the window: the top-left corner stays on the screen, the title bar with it.
  QTest::newRow("640x480") << kFramed << QRect(0, 0, 640, 480) << QPoint(0, 0);
  QTest::newRow("640x480 with a 24-pixel panel above")
      << kFramed << QRect(0, 24, 640, 456) << QPoint(0, 24);
  QTest::newRow("a second screen, left of the first, smaller than the window")
      << kFramed << QRect(-640, 0, 640, 480) << QPoint(-640, 0);
  QTest::newRow("a 300-pixel panel at the left") << kFramed << QRect(300, 0, 1620, 1080)
                                                 << QPoint(300, 174);
}

void WindowPlacementTest::placement() {
  QFETCH(QSize, frame);
  QFETCH(QRect, available);
  QFETCH(QPoint, expected);
  const QPoint place = PlaceOnScreen(kDesigned, frame, available);
  QCOMPARE(place, expected);
  // The rule's promise: inside the screen where the window fits, else the corner on it.
  const QRect placed(place, frame);
  if (frame.width() <= available.width() && frame.height() <= available.height()) {
    QVERIFY(available.contains(placed));
  } else {
    QVERIFY(available.contains(placed.topLeft()));
  }
}

// The whole window, its frame included, lies inside the screen's available area, moved up
// from its designed place only as far as it must: its frame's foot on the screen's foot.
void WindowPlacementTest::formOpensInsideTheScreen() {
  TFormFixture f;
  QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
  const QRect available = f.form->screen()->availableGeometry();
  QCOMPARE(available.size(), QSize(1024, 768));
  const QRect frame = f.form->frameGeometry();
  qInfo("frame %d,%d %dx%d, client %d,%d", frame.x(), frame.y(), frame.width(), frame.height(),
        f.form->geometry().x(), f.form->geometry().y());
  QVERIFY2(available.contains(frame), "the window runs past the screen");
  QCOMPARE(frame.x(), kDesigned.x());
  QCOMPARE(frame.bottom(), available.bottom());
  QCOMPARE(f.form->size(), kClient);
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
