// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameResources.h"

#include <QtGlobal>

// Outside any namespace, as the macro requires.
static bool RegisterOnce() {
  Q_INIT_RESOURCE(gloamrun);
  return true;
}

void RegisterGameResources() {
  [[maybe_unused]] static const bool registered = RegisterOnce();
}
