// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which rasteriser draws the window's text.
//
// On Windows, Qt draws text through the system's GDI by default, which draws each face as its
// hinting and its smoothing table (gasp) ask at each size. For the window's bold Arial at the
// captions' 11 to 16 pixels that can leave the bold face's stems hardly heavier than the
// regular face's (a regular face drawn without smoothing and a bold one with it, as Liberation
// Sans asks, come out almost alike), so that bold captions read as regular text. Qt's own
// FreeType rasteriser keeps each face's weight at every size, as it does on Linux: the game
// asks for it on Windows.
#pragma once

// Call before the QApplication is made, before any thread starts. On Windows, unless
// QT_QPA_PLATFORM already chooses a platform, chooses Qt's Windows platform with its FreeType
// font engine, which finds fonts through the registry's list of installed fonts as Windows
// keeps it. A -platform argument chooses over both. Elsewhere does nothing.
void ChooseFontEngine();
