// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one line printed when no window can be opened, made from the messages that Qt 6.4 gives
// while it tries its platform plugins. The messages of the first rows are Qt's, as printed on
// Debian 12; tests/window/start-failure.sh checks the same faults on the real program.
#include <QGuiApplication>
#include <QTest>

#include "WindowSystemFailure.h"

// Builds message lists by hand, hands them to DescribeWindowSystemFailure with a fatal text and a
// list of installed platforms, and compares the whole returned line, so no display has to fail for
// real. Three small builders supply the recurring messages, and a data table combines them in the
// order in which Qt would emit them. That order matters: a platform's own complaint comes before
// the "Could not load" message that closes its attempt. InstalledPlatforms is checked separately,
// against the application that is actually running.
Q_DECLARE_METATYPE(QList<TQtStartMessage>)

namespace {

// Passed as the fatal text wherever plugin messages exist. None of its wording is expected in
// those results: the specific faults take precedence over this general advice.
const QString kNoPlugin = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: minimal, offscreen, xcb.\n");

// The category is the plugin loader's, so the platform's name is found only between the first pair
// of quotes in the text.
TQtStartMessage NotFound(const QString& platform) {
  return {QStringLiteral("qt.qpa.plugin"),
          QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"").arg(platform)};
}

// Shares its category with NotFound, so only the wording tells the two apart. It gives no cause;
// that comes from a message placed before it in the list.
TQtStartMessage NotLoaded(const QString& platform) {
  return {QStringLiteral("qt.qpa.plugin"),
          QStringLiteral(
              "Could not load the Qt platform plugin \"%1\" in \"\" even though it was found.")
              .arg(platform)};
}

// An empty display leaves the text ending right after "display ", which is how an unset DISPLAY
// looks to the code under test.
TQtStartMessage NoXConnection(const QString& display) {
  return {QStringLiteral("qt.qpa.xcb"), QStringLiteral("could not connect to display ") + display};
}

}  // namespace

class WindowSystemFailureTest : public QObject {
  Q_OBJECT

 private slots:
  void namesTheFault_data() {
    QTest::addColumn<QList<TQtStartMessage>>("messages");
    QTest::addColumn<QString>("fatal");
    QTest::addColumn<QString>("expected");
    const QString prefix = QStringLiteral("cannot open a window: ");

    // The empty braces make an empty QString, so no name follows the message's last space. The two
    // messages together yield one fault, not two.
    QTest::newRow("no DISPLAY") << QList{NoXConnection({}), NotLoaded("xcb")} << kNoPlugin
                                << prefix + "no X display is available (DISPLAY is not set)";
    QTest::newRow("DISPLAY=:99, no server there")
        << QList{NoXConnection(":99"), NotLoaded("xcb")} << kNoPlugin
        << prefix + "the X display :99 cannot be opened";
    QTest::newRow("remote display name")
        << QList{NoXConnection("otherhost:10.0"), NotLoaded("xcb")} << kNoPlugin
        << prefix + "the X display otherhost:10.0 cannot be opened";
    QTest::newRow("unknown platform")
        << QList{NotFound("bogus")} << kNoPlugin
        << prefix +
               "the Qt platform \"bogus\" is not installed (installed: minimal, offscreen, xcb)";
    QTest::newRow("Wayland not installed")
        << QList{NotFound("wayland")} << kNoPlugin
        << prefix + "Qt's Wayland platform is not installed (Debian package qt6-wayland)";
    // The variant's own name is absent from the expected line: "wayland-egl" gives the same
    // sentence as "wayland".
    QTest::newRow("a Wayland variant not installed")
        << QList{NotFound("wayland-egl")} << kNoPlugin
        << prefix + "Qt's Wayland platform is not installed (Debian package qt6-wayland)";
    QTest::newRow("wayland;wayland-egl: one package, named once")
        << QList{NotFound("wayland"), NotFound("wayland-egl")} << kNoPlugin
        << prefix + "Qt's Wayland platform is not installed (Debian package qt6-wayland)";
    // Three messages become two faults joined by "; ": the first stands alone, while the
    // connection message and the load failure after it merge into one.
    QTest::newRow("wayland;xcb: each fault, in the order tried")
        << QList{NotFound("wayland"), NoXConnection(":97"), NotLoaded("xcb")} << kNoPlugin
        << prefix +
               "Qt's Wayland platform is not installed (Debian package qt6-wayland); "
               "the X display :97 cannot be opened";
    QTest::newRow("xcb;bogus: the display fault stays with xcb")
        << QList{NoXConnection({}), NotLoaded("xcb"), NotFound("bogus")} << kNoPlugin
        << prefix +
               "no X display is available (DISPLAY is not set); "
               "the Qt platform \"bogus\" is not installed (installed: minimal, offscreen, xcb)";
    // Without a dedicated sentence for the cause, the platform comes from the load failure and the
    // reason is the preceding message, word for word.
    QTest::newRow("installed platform fails with its reason")
        << QList{TQtStartMessage{"qt.qpa.wayland",
                                 "Failed to create wl_display (No such file or directory)"},
                 NotLoaded("wayland")}
        << kNoPlugin
        << prefix +
               "the Qt platform \"wayland\" could not be started: Failed to create wl_display "
               "(No such file or directory)";
    QTest::newRow("xcb fails for another reason than its display")
        << QList{TQtStartMessage{"qt.qpa.xcb", "QXcbConnection: XCB error"}, NotLoaded("xcb")}
        << kNoPlugin
        << prefix + "the Qt platform \"xcb\" could not be started: QXcbConnection: XCB error";
    // The text has the same form as xcb's display message, but its category is qt.qpa.vnc, so it
    // must not turn into the X display sentence.
    QTest::newRow("a display message from another plugin is only its reason")
        << QList{TQtStartMessage{"qt.qpa.vnc", "could not connect to display :5"}, NotLoaded("vnc")}
        << kNoPlugin
        << prefix + "the Qt platform \"vnc\" could not be started: could not connect to display :5";
    // With no messages the fatal text is all there is; its closing newline must be gone from the
    // one-line result. The element type is spelled out because an empty list gives nothing to
    // deduce it from.
    QTest::newRow("no plugin message: Qt's fatal line")
        << QList<TQtStartMessage>{} << QStringLiteral("Could not find DRM device!\n")
        << prefix + "Could not find DRM device!";
  }

  void namesTheFault() {
    QFETCH(QList<TQtStartMessage>, messages);
    QFETCH(QString, fatal);
    QFETCH(QString, expected);
    // A fixed list keeps the expected lines independent of the plugins on the machine running the
    // test.
    const QStringList installed{"minimal", "offscreen", "xcb"};
    QCOMPARE(DescribeWindowSystemFailure(messages, fatal, installed), expected);
  }

  // kNoPlugin still names three plugins here while the list passed in is empty. Expecting "none"
  // proves that the names come from the argument and are not read out of Qt's text.
  void saysWhenNoPlatformIsInstalled() {
    QCOMPARE(
        DescribeWindowSystemFailure({NotFound("bogus")}, kNoPlugin, {}),
        QStringLiteral(
            "cannot open a window: the Qt platform \"bogus\" is not installed (installed: none)"));
  }

  // The platform this test runs on (offscreen) was found by Qt: the list must name it.
  void listsTheInstalledPlatforms() {
    const QStringList installed = InstalledPlatforms();
    QVERIFY2(installed.contains(QGuiApplication::platformName()),
             qPrintable(QGuiApplication::platformName() + " is not in: " + installed.join(", ")));
    // Sorting a copy and dropping its repeats changes nothing if the list was already in order and
    // free of duplicates, so one comparison checks both.
    QStringList sorted = installed;
    sorted.sort();
    sorted.removeDuplicates();
    QCOMPARE(installed, sorted);
  }
};

// The macro creates the application before the slots run, which platformName() relies on for its
// answer.
QTEST_MAIN(WindowSystemFailureTest)
#include "WindowSystemFailureTest.moc"
