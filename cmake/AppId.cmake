# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The application id of Gloamrun: the name of the desktop entry, the metainfo file and the
# installed icons (resources/linux/<id>.*), and the desktop file name the window sets
# (window/main.cpp, which gets it as GLOAMRUN_APP_ID).
set(GLOAMRUN_APP_ID io.github.gloamrun.Gloamrun)
