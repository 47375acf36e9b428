// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The costs in one callgrind dump (one event, e.g. Ir), by function and by call: what the
// start-up breakdown needs, read from callgrind's text format with its name compression.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

struct TCallgrindProfile {
  struct TFunction {
    std::string object;  // the ELF object's path
    std::string name;    // demangled, or an address for a function without a symbol
    long long self = 0;
    long long inclusive = 0;  // self plus its calls, as callgrind_annotate --inclusive=yes
  };

  std::string command;  // the profiled command line
  std::string trigger;  // what made callgrind write this dump, e.g. "--dump-after=..."
  long long total = 0;
  std::vector<TFunction> functions;
  // Inclusive cost of the calls from one function to another, by (caller, callee) index.
  std::map<std::pair<int, int>, long long> calls;

  // Reads a dump; throws std::runtime_error when it cannot be read or is not a whole dump.
  static TCallgrindProfile Read(const std::string& path);
};
