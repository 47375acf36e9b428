// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a value: saved to a small versioned text and restored from it, so that a front
// end can keep a game across a reload (the page keeps it for its browser tab; the desktop keeps
// nothing). A restore takes back only a game this build could have reached: anything else is
// refused whole and changes nothing.
#pragma once

#include <string>
#include <string_view>

namespace uGameLogic {

// What the window shows beside the figures, which the game state alone does not say: the front
// end reads it off its window when saving, and gets it back when a game is restored.
struct TShownWindow {
  std::string story;             // lblMessage; empty before the first press
  std::string mainCaption;       // BitBtn1
  std::string skipCaption;       // BitBtn2: empty until someone has been met, then kCaptionSkip
  bool skipShown = false;        // BitBtn2
  bool shopButtonShown = false;  // BitBtn8
  bool shopOpen = false;         // ShopPanel
  std::string focus;             // the name of the button with the focus ("BitBtn1")

  bool operator==(const TShownWindow&) const = default;
};

// The main button's caption before the first press.
inline constexpr std::string_view kCaptionStart = "Начать игру";

// The game state and what the window shows, as UTF-8 text: a first line naming the format and
// its version, then one "Name value" line a field, each ending in a line feed.
std::string SaveGame(const TShownWindow& shown);

struct TRestoreOutcome {
  bool restored = false;
  std::string refusal;  // why the text was refused, when it was
  TShownWindow shown;   // what the window shows now, when restored
};

// Restores a game that SaveGame gave: sets the game state and writes the figures, the story,
// the captions and what is shown through the window operations. The focus is the front end's
// to pass. Refused, with nothing changed: a cut or edited text, another format or version,
// a value out of range, and a game or a window this build could not have reached.
// Requires InitTexts.
TRestoreOutcome RestoreGame(std::string_view saved);

}  // namespace uGameLogic
