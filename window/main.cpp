// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application titled "Gloamrun", its window, and the event loop until the
// window is closed. Nothing is read or saved.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "FocusFrameStyle.h"
#include "FontEngineChoice.h"
#include "StartupPrefetch.h"
#include "WindowSystemFailure.h"
#include "uGame.h"

namespace {

// Messages Qt gives while it opens the display: held back, so that a window system that
// cannot be reached is reported in one plain line that names the fault, instead of an abort
// trace, and passed on once the window system is up. The platform plugins' own messages
// (qt.qpa.*) are what the line is made from; once a window system is up they are dropped.
QStringList heldBack;
QList<TQtStartMessage> platformMessages;

void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
#ifdef Q_OS_WIN
    // A windowed program has no console: the one line goes to a system message box. Qt's
    // platform plugin is what failed (the only fatal start-up error there), so name it.
    const QString line = QStringLiteral("Gloamrun cannot open its window: %1").arg(message);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(line.utf16()), L"Gloamrun",
                MB_OK | MB_ICONERROR);
#else
    const QString line =
        DescribeWindowSystemFailure(platformMessages, message, InstalledPlatforms());
    std::fprintf(stderr, "gloamrun: %s\n", qUtf8Printable(line));
#endif
    std::_Exit(EXIT_FAILURE);
  }
  const bool platform = context.category != nullptr && qstrncmp(context.category, "qt.qpa", 6) == 0;
  if (platform) {
    platformMessages.append({QString::fromLatin1(context.category), message});
  } else {
    heldBack.append(message);
  }
}

QIcon ApplicationIcon() {
  QIcon icon;
  for (const QImage& image : StartupPrefetch::TakeIconImages()) {
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  ChooseFontEngine();
  StartupPrefetch::Start();
  const QtMessageHandler standard = qInstallMessageHandler(StartupMessages);
  QApplication app(argc, argv);
  qInstallMessageHandler(standard);
  for (const QString& message : std::as_const(heldBack)) qWarning("%s", qUtf8Printable(message));
  heldBack.clear();
  platformMessages.clear();

  QApplication::setApplicationName(QStringLiteral("Gloamrun"));
  QApplication::setApplicationVersion(QStringLiteral(GLOAMRUN_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(GLOAMRUN_APP_ID));
  StartupPrefetch::AwaitFonts();
  QApplication::setWindowIcon(ApplicationIcon());
  UseFocusFrameStyle();
  TfrmGame frmGame;
  frmGame.show();
  return QApplication::exec();
}
