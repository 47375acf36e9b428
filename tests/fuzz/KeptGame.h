// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game's API as the fuzz target and its seed writer use it: the only lines of them
// that name SaveGame, RestoreGame and what a front end keeps beside the game. A change of that
// API changes these three functions and nothing else here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "GameSave.h"

namespace fuzzkept {

// What the front end hands to a save and gets back from a restore.
using TKept = uGameLogic::TKeptWindow;

inline std::string Save(const TKept& kept) {
  return uGameLogic::SaveGame(kept);
}

// What the restore gives back when it takes the text; nothing when it refuses it.
inline std::optional<TKept> Restore(std::string_view text) {
  uGameLogic::TRestoreOutcome outcome = uGameLogic::RestoreGame(text);
  if (!outcome.restored) return std::nullopt;
  return std::move(outcome.window);
}

inline bool SameKept(const TKept& a, const TKept& b) {
  return a == b;
}

}  // namespace fuzzkept
