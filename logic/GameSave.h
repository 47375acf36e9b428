// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a value: its numbers saved to a small versioned text and restored from it, so
// that a front end can keep a game across a reload (the page keeps it for its browser tab; the
// desktop keeps nothing). A restore takes back only a game this build could have reached:
// anything else is refused whole and changes nothing.
#pragma once

#include <string>
#include <string_view>

namespace uGameLogic {

// What the front end keeps beside the game: whether the shop panel is open, and the name of
// the focused button ("BitBtn1").
struct TKeptWindow {
  bool shopOpen = false;
  std::string focus;

  bool operator==(const TKeptWindow&) const = default;
};

// The game and the kept window as UTF-8 text: a first line naming the format and its version,
// then one line a field, its name and numbers in decimal one blank apart, and last "Focus" and
// the button's name; each line ends in a line feed.
std::string SaveGame(const TKeptWindow& window);

struct TRestoreOutcome {
  bool restored = false;
  std::string refusal;  // why the text was refused, when it was
  TKeptWindow window;   // the kept window, when restored
};

// Restores a game that SaveGame gave: sets the game state, shows it with ShowGame and opens
// or closes the shop panel; the focus is the front end's to pass. Refused, with nothing
// changed: a cut or edited text, another format or version, a number out of the range the
// game draws or keeps it in, and numbers that no play of this build leaves together.
// Requires InitTexts.
TRestoreOutcome RestoreGame(std::string_view saved);

}  // namespace uGameLogic
