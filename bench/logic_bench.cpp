// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game steps a second: the main and the skip button as a player presses them, with every step
// reseeding from the real clock as the game does, through a window that does nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string_view>

#include "uGameLogic.h"

namespace {

using namespace uGameLogic;

// A window that does nothing, so the figure is the logic's own cost (texts are still formatted
// and handed over).
class SilentWindow final : public TWindowOps {
 public:
  void SetText(TControl, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
  void SetVisible(TControl, bool) override {}
  void ShowMessage(TMessageIcon, std::string_view) override {}
};

// One game step per iteration: every fourth step passes a pending encounter by, the others
// press the main button (which rolls, robs or fights).
void BM_GameStep(benchmark::State& state) {
  SilentWindow window;
  SetWindowOps(&window);
  SetSeedSource({});  // the real clock
  InitTexts();
  NewGame();
  std::uint32_t step = 0;
  for (auto _ : state) {
    if (++step % 4 == 0 && CurrentState.Kind != ekNone) {
      SkipEncounter();
    } else {
      TakeAction();
    }
  }
  benchmark::DoNotOptimize(Score);
  state.SetItemsProcessed(state.iterations());
  SetWindowOps(nullptr);
}
BENCHMARK(BM_GameStep);

// The clock read and reseed that every step pays once or twice, for comparison.
void BM_ReseedFromClock(benchmark::State& state) {
  SetSeedSource({});
  for (auto _ : state) {
    ReseedFromClock();
    benchmark::DoNotOptimize(RandomBetween(0, 100));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReseedFromClock);

}  // namespace

BENCHMARK_MAIN();
