// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystemFailure.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>

namespace {

// Matched as a prefix, because the interface id in a plugin's metadata goes on with a version
// after this name.
constexpr QLatin1String kPlatformInterface(
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface");

QString NotInstalled(const QString& platform, const QStringList& installed) {
  // Every Wayland variant (wayland, wayland-egl, ...) comes in the one package.
  if (platform.startsWith(QLatin1String("wayland"))) {
    return QStringLiteral("Qt's Wayland platform is not installed (Debian package qt6-wayland)");
  }
  const QString list =
      installed.isEmpty() ? QStringLiteral("none") : installed.join(QStringLiteral(", "));
  // Both values go in with one arg call, so a "%2" inside the platform's name is not taken for the
  // place of the list.
  return QStringLiteral("the Qt platform \"%1\" is not installed (installed: %2)")
      .arg(platform, list);
}

QString FailedToStart(const QString& platform, const QString& reason) {
  QString line = QStringLiteral("the Qt platform \"%1\" could not be started").arg(platform);
  if (!reason.isEmpty()) line += QStringLiteral(": ") + reason;
  return line;
}

// An empty display means that Qt's message ended without naming one.
QString XDisplayCannotBeOpened(const QString& display) {
  if (display.isEmpty()) return QStringLiteral("no X display is available (DISPLAY is not set)");
  return QStringLiteral("the X display %1 cannot be opened").arg(display);
}

}  // namespace

QString DescribeWindowSystemFailure(const QList<TQtStartMessage>& messages,
                                    const QString& fatalMessage,
                                    const QStringList& installedPlatforms) {
  // Qt 6's own words (qguiapplication.cpp; the xcb plugin's connection).
  static const QRegularExpression notInstalledLine(
      QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]*)")re"));
  static const QRegularExpression failedLine(
      QStringLiteral(R"re(Could not load the Qt platform plugin "([^"]*)")re"));
  // The name may be missing: "could not connect to display :5" captures ":5", while the same line
  // with nothing after "display" still matches and captures an empty string.
  static const QRegularExpression noXDisplayLine(
      QStringLiteral(R"re(^could not connect to display\s*(\S*))re"));

  QStringList causes;
  // What was said about the plugin being tried, before Qt gave it up.
  bool xDisplayFailed = false;
  QString xDisplay;
  QString reason;
  // Order matters: what a plugin says comes before the line that gives it up. So "could not
  // connect to display :5" from qt.qpa.xcb, then the "Could not load" line for "xcb", yields "the
  // X display :5 cannot be opened".
  for (const TQtStartMessage& message : messages) {
    const QRegularExpressionMatch notInstalled = notInstalledLine.match(message.text);
    const QRegularExpressionMatch failed = failedLine.match(message.text);
    const QRegularExpressionMatch noXDisplay = noXDisplayLine.match(message.text);
    if (message.category == QLatin1String("qt.qpa.xcb") && noXDisplay.hasMatch()) {
      xDisplayFailed = true;
      xDisplay = noXDisplay.captured(1);
    } else if (notInstalled.hasMatch()) {
      causes.append(NotInstalled(notInstalled.captured(1), installedPlatforms));
    } else if (failed.hasMatch()) {
      const QString platform = failed.captured(1);
      causes.append(platform == QLatin1String("xcb") && xDisplayFailed
                        ? XDisplayCannotBeOpened(xDisplay)
                        : FailedToStart(platform, reason));
      // Cleared so that the next platform that fails is not blamed on this one's display or
      // reason.
      xDisplayFailed = false;
      xDisplay.clear();
      reason.clear();
    } else {
      // Each unrecognised message replaces the one before, so the last one ahead of the failure
      // line is given as the reason.
      reason = message.text.trimmed();
    }
  }
  // Trimmed before it is cut, so that a leading line break does not leave an empty first line.
  if (causes.isEmpty()) causes.append(fatalMessage.trimmed().section(QLatin1Char('\n'), 0, 0));
  // With both wayland and wayland-egl missing, the same sentence was added twice; it is kept once,
  // at its first place.
  causes.removeDuplicates();
  return QStringLiteral("cannot open a window: ") + causes.join(QStringLiteral("; "));
}

QStringList InstalledPlatforms() {
  QStringList folders;
  for (const QString& path : QCoreApplication::libraryPaths()) {
    folders.append(path + QStringLiteral("/platforms"));
  }
  const QString extra = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  // This folder holds the plugins itself, so no "/platforms" is added.
  if (!extra.isEmpty()) folders.append(extra);

  QStringList names;
  for (const QString& folder : std::as_const(folders)) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      // A file that is no Qt plugin has empty metadata, hence an empty id, and is skipped here
      // too.
      if (!meta.value(QStringLiteral("IID")).toString().startsWith(kPlatformInterface)) continue;
      const QJsonArray keys =
          meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
      // One plugin may serve several platform names, each of them a key.
      for (const QJsonValue& key : keys) names.append(key.toString().toLower());
    }
  }
  names.sort();
  names.removeDuplicates();
  return names;
}
