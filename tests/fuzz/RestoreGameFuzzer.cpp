// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's target over the restore of a kept game. Every text is restored into a game of
// poisoned values, over a recording window:
//   - refused, the game and the window must be untouched;
//   - taken, the game must keep every invariant (GameInvariants.h), the window must show its
//     figures, saving it must give the same bytes back, and restoring those into a game
//     poisoned otherwise must give the same game and the same kept window;
//   - and every press the window then offers must leave a game that keeps them too and whose
//     save is taken back.
// A broken check prints what broke with the text and aborts, which libFuzzer reports as a
// crash and keeps the text of (crash-<hash>). The texts are mutated line by line as well as
// byte by byte (LineMutator.cpp).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "GameInvariants.h"
#include "KeptGame.h"
#include "RecordingWindow.h"
#include "SavedGamePlay.h"
#include "uGameLogic.h"

namespace {

using namespace uGameLogic;

[[noreturn]] void Broken(std::string_view what, std::string_view text) {
  std::fprintf(stderr, "\nRestoreGame fuzz check broken: %.*s\n--- the text:\n%.*s\n--- end\n",
               static_cast<int>(what.size()), what.data(), static_cast<int>(text.size()),
               text.data());
  std::abort();
}

void Check(bool holds, std::string_view what, std::string_view text) {
  if (!holds) Broken(what, text);
}

// A game no play reaches, different for each mark: a field a restore leaves alone stays
// poisoned, which the checks below then see.
void Poison(std::int32_t mark) {
  VictimChance = -mark;
  EnemyChance = 1000 + mark;
  Money = -mark;
  Score = 77777 + mark;
  Inventory = {-mark, -mark, 2 + mark, 2 + mark};
  CurrentState = {static_cast<TEncounterKind>(200 + mark), -mark, 100 + mark,
                  "poison " + std::to_string(mark),        -mark, -mark};
  ShownStory = {static_cast<TStory>(100 + mark), -mark, -mark};
  ShopButtonShown = mark % 2 == 0;
}

// Every press the window offers, each made on the game restored anew, with chance drawn from
// the text: the game after it must keep every invariant and show its figures, and its save
// must be taken back, for a game one press from a kept one is a game the game reaches.
void PressEach(std::string_view text) {
  const auto seed = static_cast<std::uint32_t>(std::hash<std::string_view>{}(text));
  for (int each = 0; each <= static_cast<int>(savedgame::Press::CloseShop); ++each) {
    const auto press = static_cast<savedgame::Press>(each);
    savedgame::FormPlayer player;
    const std::optional<fuzzkept::TKept> kept = fuzzkept::Restore(text);
    Check(kept.has_value(), "a text taken once was refused", text);
    player.focus = kept->focus;
    if (!player.CanPress(press)) continue;
    SetSeedSource([seed] { return seed; });
    player.Make(press);
    const std::string what = "press " + std::to_string(each) + " from the restored game: ";
    const std::string broken = fuzzkept::BrokenInvariant();
    Check(broken.empty(), what + "an invariant broken: " + broken, text);
    const std::string unshown = fuzzkept::FigureNotShown(*player.window);
    Check(unshown.empty(), what + "other figures shown: " + unshown, text);
    const std::string after = fuzzkept::Save(player.Kept());
    Check(fuzzkept::Restore(after).has_value(), what + "a game whose save is refused:\n" + after,
          text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitTexts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<fuzzkept::TKept> kept;
  {
    RecordingWindow window;
    Poison(1);
    const auto poisoned = savedgame::StateOf();
    kept = fuzzkept::Restore(text);
    if (!kept) {
      Check(savedgame::StateOf() == poisoned, "a refused text changed the game", text);
      Check(window.calls.empty(), "a refused text wrote to the window", text);
      return 0;
    }
    const std::string broken = fuzzkept::BrokenInvariant();
    Check(broken.empty(), "the restored game breaks an invariant: " + broken, text);
    const std::string unshown = fuzzkept::FigureNotShown(window);
    Check(unshown.empty(), "the window shows other figures: " + unshown, text);
  }
  const auto restored = savedgame::StateOf();
  const std::string saved = fuzzkept::Save(*kept);
  Check(saved == text, "saving the restored game gave other bytes:\n" + saved, text);

  RecordingWindow window;
  Poison(2);
  const std::optional<fuzzkept::TKept> again = fuzzkept::Restore(saved);
  Check(again.has_value(), "the save of a restored game was refused", text);
  Check(savedgame::StateOf() == restored, "restored again, the game differs", text);
  Check(fuzzkept::SameKept(*again, *kept), "restored again, the kept window differs", text);
  Check(fuzzkept::Save(*again) == saved, "saved again, the bytes differ", text);
  PressEach(text);
  return 0;
}
