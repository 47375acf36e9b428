// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures, glyphs and icons, embedded in this static library with the Qt resource system.
#pragma once

// Registers them, once however often it is called; safe from any thread. The call also keeps
// the linker from dropping them from the program.
void RegisterGameResources();
