// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-process start-up of the game against the baseline window: for each run, the time
// from just before exec to the first complete frame of the program's window on a private
// Xvfb, and the program's peak resident memory once that frame is on the screen. Runs
// alternate game, baseline, game, baseline...; the figure to read is the median of the
// per-pair ratios, since absolute times on a shared machine drift from one hour to the next.
//
// Usage: measure_startup [--pairs N] [--warmup N] [--settle-ms N] [--timeout-s N] [--each]
//                        [--trace] GAME BASELINE
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "first_paint_watch.h"
#include "launched_program.h"
#include "private_display.h"
#include "sample_statistics.h"

namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// The game's window is fixed at this size, and so is the baseline's.
constexpr TFirstPaintWatch::TSize kWindowSize{686, 621};

struct TOptions {
  int pairs = 30;
  int warmup = 3;
  int settleMs = 50;
  int timeoutS = 30;
  bool each = false;
  bool trace = false;
  std::string game;
  std::string baseline;
};

struct TRun {
  double firstFrameMs;
  double peakResidentMiB;
};

[[noreturn]] void Usage(const char* why) {
  std::fprintf(stderr,
               "measure_startup: %s\n"
               "usage: measure_startup [--pairs N] [--warmup N] [--settle-ms N] [--timeout-s N]"
               " [--each] [--trace] GAME BASELINE\n",
               why);
  std::exit(2);
}

TOptions ParseOptions(int argc, char* argv[]) {
  TOptions options;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto number = [&](int minimum) {
      if (i + 1 >= argc) Usage(("no value after " + arg).c_str());
      const int value = std::atoi(argv[++i]);
      if (value < minimum) Usage(("bad value for " + arg).c_str());
      return value;
    };
    if (arg == "--pairs") {
      options.pairs = number(1);
    } else if (arg == "--warmup") {
      options.warmup = number(0);
    } else if (arg == "--settle-ms") {
      options.settleMs = number(1);
    } else if (arg == "--timeout-s") {
      options.timeoutS = number(1);
    } else if (arg == "--each") {
      options.each = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg.rfind("--", 0) == 0) {
      Usage(("unknown option " + arg).c_str());
    } else {
      programs.push_back(arg);
    }
  }
  if (programs.size() != 2) Usage("name the game and the baseline programs");
  options.game = programs[0];
  options.baseline = programs[1];
  return options;
}

// One start of `path`, measured and then killed. Throws std::runtime_error when the program
// ends or shows no complete frame before the time-out.
TRun MeasureOnce(const std::string& path, const std::vector<std::string>& environment,
                 TFirstPaintWatch& watch, const TOptions& options) {
  if (!watch.WaitUntilQuiet(TClock::now() + std::chrono::seconds(10))) {
    throw std::runtime_error("the screen did not become quiet before a run");
  }
  TLaunchedProgram program(path, environment);
  if (options.trace) {
    std::printf("%s\n", path.c_str());
    watch.Trace(stdout, program.ExecStart());
  }
  const auto frame =
      watch.WaitForFirstFrame(program.ExecStart() + std::chrono::seconds(options.timeoutS),
                              [&program] { return program.Running(); });
  if (!frame) {
    const std::string why = program.Running() ? "no complete frame of a 686x621 window within " +
                                                    std::to_string(options.timeoutS) + " s"
                                              : program.ExitReport();
    throw std::runtime_error(path + ": " + why);
  }
  const long peakKiB = program.PeakResidentKiB();
  program.KillAndReap();
  if (peakKiB < 0) throw std::runtime_error(path + ": cannot read its peak resident memory");
  const std::chrono::duration<double, std::milli> elapsed = *frame - program.ExecStart();
  return {elapsed.count(), static_cast<double>(peakKiB) / 1024.0};
}

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < a.size(); ++i) ratios.push_back(a[i] / b[i]);
  return ratios;
}

void PrintRow(const char* label, const std::vector<double>& game,
              const std::vector<double>& baseline) {
  const std::vector<double> ratios = Ratios(game, baseline);
  std::printf("%-20s %9.1f %10.1f %10.3f   (quartiles %.3f .. %.3f)\n", label, Median(game),
              Median(baseline), Median(ratios), Quantile(ratios, 0.25), Quantile(ratios, 0.75));
}

}  // namespace

int main(int argc, char* argv[]) {
  const TOptions options = ParseOptions(argc, argv);
  try {
    const TPrivateDisplay display;
    TFirstPaintWatch watch(display.Name(), kWindowSize, milliseconds(options.settleMs));
    const std::vector<std::string> environment = {
        "DISPLAY=" + display.Name(), "DBUS_SESSION_BUS_ADDRESS=disabled:", "QT_QPA_PLATFORM=xcb"};

    std::printf("Start-up to the first complete frame of a %dx%d window, private Xvfb %s\n",
                kWindowSize.width, kWindowSize.height, display.Name().c_str());
    std::printf("game:     %s\nbaseline: %s\n", options.game.c_str(), options.baseline.c_str());
    std::printf("%d pairs (game, then baseline) after %d warm-up pairs; settle time %d ms\n\n",
                options.pairs, options.warmup, options.settleMs);
    std::fflush(stdout);

    std::vector<double> gameMs, baselineMs, gameMiB, baselineMiB;
    for (int pair = -options.warmup; pair < options.pairs; ++pair) {
      const TRun game = MeasureOnce(options.game, environment, watch, options);
      const TRun baseline = MeasureOnce(options.baseline, environment, watch, options);
      if (pair < 0) continue;
      gameMs.push_back(game.firstFrameMs);
      baselineMs.push_back(baseline.firstFrameMs);
      gameMiB.push_back(game.peakResidentMiB);
      baselineMiB.push_back(baseline.peakResidentMiB);
      if (options.each) {
        std::printf("pair %3d: game %7.1f ms %6.1f MiB   baseline %7.1f ms %6.1f MiB\n", pair + 1,
                    game.firstFrameMs, game.peakResidentMiB, baseline.firstFrameMs,
                    baseline.peakResidentMiB);
      }
    }
    if (options.each) std::printf("\n");

    std::printf("%-20s %9s %10s %10s\n", "medians", "game", "baseline", "game/base");
    PrintRow("first frame, ms", gameMs, baselineMs);
    PrintRow("peak RSS, MiB", gameMiB, baselineMiB);
    std::printf(
        "(game/base: the median of the per-pair ratios; the times drift between runs\n"
        " of the benchmark on a shared machine, the ratios much less.)\n");
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "measure_startup: %s\n", error.what());
    return 1;
  }
  return 0;
}
