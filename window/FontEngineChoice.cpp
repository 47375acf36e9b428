// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontEngineChoice.h"

#include <QByteArray>
#include <QtGlobal>

// Chooses Qt's Windows platform through its environment variable; a variable set to an empty value
// counts as unset.
void ChooseFontEngine() {
#ifdef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("windows:fontengine=freetype"));
  }
#endif
}
