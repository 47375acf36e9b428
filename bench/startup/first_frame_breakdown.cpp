// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the instructions to the first frame go, for the game against the baseline,
// from two callgrind dumps that each end at the program's first frame: the totals, the
// costs by group of objects (these add up to the totals), the work of threads other than the
// main one, and the inclusive costs of the start-up steps named on the command line.
//
// Usage: first_frame_breakdown GAME_DUMP BASELINE_DUMP [STEP...]
// A STEP is the start of a function's demangled name, e.g. "QApplication::QApplication(";
// its inclusive cost sums every function so named (callgrind's 'N copies for recursion
// excepted, whose cost their first copy already includes).
#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "callgrind_profile.h"
#include "object_groups.h"
#include "thread_work.h"

namespace {

// Work entered in an object from other threads is listed from this many instructions on.
constexpr long long kNegligible = 10'000;

double Millions(long long count) {
  return static_cast<double>(count) / 1e6;
}

std::map<std::string, long long> CostByGroup(const TCallgrindProfile& profile) {
  const std::string program = profile.command.substr(0, profile.command.find(' '));
  std::map<std::string, long long> groups;
  for (const auto& function : profile.functions) {
    groups[ObjectGroup(function.object, program)] += function.self;
  }
  return groups;
}

// True when `name` is the function `step`: the same name, perhaps followed by a parameter
// list or a symbol version, but not by callgrind's 'N mark of a copy for recursion.
bool IsStep(const std::string& name, const std::string& step) {
  if (name.rfind(step, 0) != 0) return false;
  if (name.find('\'', step.size()) != std::string::npos) return false;
  return name.size() == step.size() || name[step.size()] == '(' || name[step.size()] == '@';
}

// Inclusive cost of the functions that are `step`; -1 when there are none.
long long StepCost(const TCallgrindProfile& profile, const std::string& step) {
  long long cost = -1;
  for (const auto& function : profile.functions) {
    if (IsStep(function.name, step)) cost = (cost < 0 ? 0 : cost) + function.inclusive;
  }
  return cost;
}

std::string ShortName(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// One line of a table; a cost of -1 is absent and shows as "-".
void PrintRow(const std::string& label, long long game, long long baseline, long long total) {
  const auto cell = [](long long count) {
    char text[32];
    std::snprintf(text, sizeof text, "%9.2f", Millions(count));
    return std::string(text);
  };
  const std::string absent = "        -";
  const std::string difference = game >= 0 && baseline >= 0 ? cell(game - baseline) : absent;
  std::printf("  %-52s %s %s %s %6.1f%%\n", label.c_str(), (game < 0 ? absent : cell(game)).c_str(),
              (baseline < 0 ? absent : cell(baseline)).c_str(), difference.c_str(),
              game < 0 ? 0.0 : 100.0 * static_cast<double>(game) / static_cast<double>(total));
}

void PrintHeader(const char* title) {
  std::printf("\n%-54s %9s %9s %9s %7s\n", title, "game", "baseline", "game-base", "of game");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_frame_breakdown GAME_DUMP BASELINE_DUMP [STEP...]\n");
    return 2;
  }
  try {
    const TCallgrindProfile game = TCallgrindProfile::Read(argv[1]);
    const TCallgrindProfile baseline = TCallgrindProfile::Read(argv[2]);

    std::printf(
        "Instructions to the first frame (callgrind Ir, whole process, all threads;\n"
        "millions; each dump written by %s)\n",
        game.trigger.c_str());
    std::printf("  game      %12lld\n  baseline  %12lld\n  game/baseline  %.3f\n", game.total,
                baseline.total,
                static_cast<double>(game.total) / static_cast<double>(baseline.total));

    PrintHeader("By group of objects (self cost; adds up to the total)");
    const auto gameGroups = CostByGroup(game);
    const auto baselineGroups = CostByGroup(baseline);
    for (const std::string& group : ObjectGroupNames()) {
      const auto g = gameGroups.find(group);
      const auto b = baselineGroups.find(group);
      PrintRow(group, g == gameGroups.end() ? 0 : g->second,
               b == baselineGroups.end() ? 0 : b->second, game.total);
    }
    PrintRow("total", game.total, baseline.total, game.total);

    PrintHeader("Threads other than the main one (included above)");
    const TThreadWork gameThreads = OtherThreadsWork(game);
    const TThreadWork baselineThreads = OtherThreadsWork(baseline);
    PrintRow("all their work", gameThreads.total, baselineThreads.total, game.total);
    PrintRow("thread start-up, QThread and QThreadPool machinery", gameThreads.plumbing,
             baselineThreads.plumbing, game.total);
    std::map<std::string, std::pair<long long, long long>> entered;
    for (const auto& [object, cost] : gameThreads.entered) {
      entered[ShortName(object)].first = cost;
    }
    for (const auto& [object, cost] : baselineThreads.entered) {
      entered[ShortName(object)].second = cost;
    }
    for (const auto& [object, costs] : entered) {
      if (std::max(costs.first, costs.second) < kNegligible) continue;
      PrintRow("work entered in " + object, costs.first, costs.second, game.total);
    }

    PrintHeader("By start-up step (inclusive cost; steps nest)");
    for (int i = 3; i < argc; ++i) {
      PrintRow(argv[i], StepCost(game, argv[i]), StepCost(baseline, argv[i]), game.total);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "first_frame_breakdown: %s\n", error.what());
    return 1;
  }
  return 0;
}
