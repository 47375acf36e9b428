// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Why no window could be opened, in one line for the player.
//
// Qt tries the platform plugins it was asked for (QT_QPA_PLATFORM or -platform, else its
// default, X11) and, when none starts, ends the program with a fatal message that blames "no
// Qt platform plugin" whatever the cause. The messages it gave on the way (categories
// qt.qpa.*) tell, for each plugin tried, whether it is not installed or failed to start, and
// for X11 which display could not be opened: the line is made from those.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct TQtStartMessage {
  QString category;
  QString text;
};

// "cannot open a window: <cause>[; <cause>...]", one cause for each platform that Qt tried:
// the display that could not be opened ("DISPLAY is not set" when none was named), the
// platform that is not installed (the Debian package that brings Wayland; the installed
// platforms otherwise), or the platform that failed with Qt's reason. When the messages name
// no platform, Qt's fatal message is the cause.
QString DescribeWindowSystemFailure(const QList<TQtStartMessage>& messages,
                                    const QString& fatalMessage,
                                    const QStringList& installedPlatforms);

// The names of the platform plugins that Qt would find in its plugin folders (and in
// QT_QPA_PLATFORM_PLUGIN_PATH), sorted; read from the plugins' metadata, none is loaded.
QStringList InstalledPlatforms();
