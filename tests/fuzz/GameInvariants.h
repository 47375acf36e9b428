// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What holds of every game the logic can be in, stated apart from the code that keeps it, for
// the fuzz target to check after every restore it accepts.
#pragma once

#include <string>

#include "RecordingWindow.h"

namespace fuzzkept {

// The first invariant the game state breaks, or "" when it breaks none. Requires InitTexts.
std::string BrokenInvariant();

// The first figure the window shows otherwise than the game state holds it, or "" when every
// figure (money in both labels, score, arrows, oil flasks) is the state's.
std::string FigureNotShown(const RecordingWindow& window);

}  // namespace fuzzkept
