// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "thread_work.h"

#include <set>
#include <vector>

namespace {

// Splits the cost under start_thread into thread plumbing and the work it leads to. The
// start_thread functions seed a set, which then grows through libc and Qt Core along the recorded
// call pairs. The set must be complete before costs are summed, because a call that leaves it is
// charged to the object it enters.
bool IsPlumbingObject(const std::string& object) {
  return object.find("/libc.so") != std::string::npos ||
         object.find("/libQt6Core.so") != std::string::npos;
}

}  // namespace

TThreadWork OtherThreadsWork(const TCallgrindProfile& profile) {
  const int count = static_cast<int>(profile.functions.size());
  std::vector<std::set<int>> callers(static_cast<std::size_t>(count));
  for (const auto& [call, cost] : profile.calls) callers[call.second].insert(call.first);

  std::set<int> plumbing;
  TThreadWork work;
  for (int f = 0; f < count; ++f) {
    if (profile.functions[f].name == "start_thread") {
      plumbing.insert(f);
      work.total += profile.functions[f].inclusive;
    }
  }
  // Grows the plumbing to a fixed point: a function joins when all its callers are in it.
  for (bool grown = true; grown;) {
    grown = false;
    for (const auto& [call, cost] : profile.calls) {
      const int callee = call.second;
      if (!plumbing.count(call.first) || plumbing.count(callee) ||
          !IsPlumbingObject(profile.functions[callee].object)) {
        continue;
      }
      bool onlyFromPlumbing = true;
      for (const int caller : callers[callee]) {
        // A function's calls to itself do not keep it out, but two that call each other stay out,
        // each waiting for the other.
        onlyFromPlumbing = onlyFromPlumbing && (caller == callee || plumbing.count(caller) > 0);
      }
      if (onlyFromPlumbing) grown = plumbing.insert(callee).second || grown;
    }
  }
  // Self cost, because inclusive cost would count nested plumbing again.
  for (const int f : plumbing) work.plumbing += profile.functions[f].self;
  for (const auto& [call, cost] : profile.calls) {
    if (plumbing.count(call.first) && !plumbing.count(call.second)) {
      work.entered[profile.functions[call.second].object] += cost;
    }
  }
  return work;
}
