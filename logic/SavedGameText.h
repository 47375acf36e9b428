// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text form of a saved game: a first line naming the format and its version, then one
// "Name value" line a field, in a fixed order, each ending in a line feed. Numbers are decimal,
// as the game writes them; the controls shown are listed by name.
#pragma once

#include <string>
#include <string_view>

#include "SaveCheck.h"

namespace uGameLogic {

std::string WriteSavedGame(const TSavedGame& game);

// Reads every field of a text that WriteSavedGame gave into game. Returns the reason the text
// is not one (cut, of another format or version, a field missing, out of its order or not a
// 32-bit number), or "" when it is; what it holds is not checked here (CheckSavedGame).
std::string ReadSavedGame(std::string_view text, TSavedGame& game);

}  // namespace uGameLogic
