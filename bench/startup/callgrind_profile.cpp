// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "callgrind_profile.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

// Callgrind names each object and function once as "(id) name" and later as "(id)" alone.
class TNames {
 public:
  // Learns a name on first sight and looks it up afterwards: "(12) main" files "main" under "12",
  // and a later "(12)" returns it. An id not yet given a name yields an empty string.
  const std::string& Resolve(const std::string& value) {
    const std::size_t close = value.find(')');
    if (value.empty() || value[0] != '(' || close == std::string::npos) return Plain(value);
    const std::string id = value.substr(1, close - 1);
    if (close + 1 < value.size()) names[id] = value.substr(close + 2);
    return names[id];
  }

 private:
  const std::string& Plain(const std::string& value) { return names[value] = value; }
  std::map<std::string, std::string> names;
};

// The cost on a cost line "position cost": the second field, 0 when it is missing.
long long CostOf(const std::string& line) {
  const std::size_t space = line.find(' ');
  // atoll stops at the first character after the number, so "16 400 25" gives 400 and later fields
  // are ignored.
  return space == std::string::npos ? 0 : std::atoll(line.c_str() + space + 1);
}

// The position that opens a cost line may be absolute (a digit), relative to the last one ("+3",
// "-2") or the same as it ("*").
bool IsCostLine(const std::string& line) {
  return !line.empty() && (std::isdigit(static_cast<unsigned char>(line[0])) || line[0] == '+' ||
                           line[0] == '-' || line[0] == '*');
}

}  // namespace

TCallgrindProfile TCallgrindProfile::Read(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  TCallgrindProfile profile;
  // Objects and functions are numbered separately, so "(1)" may stand for a different name in each
  // table.
  TNames objects, functionNames;
  std::map<std::pair<std::string, std::string>, int> index;
  auto functionIndex = [&](const std::string& object, const std::string& name) {
    // size() is read before the insertion, so a new pair gets the very position its entry takes in
    // `functions`; the two must grow together.
    const auto [it, added] = index.try_emplace({object, name}, static_cast<int>(index.size()));
    if (added) profile.functions.push_back({object, name, 0, 0});
    return it->second;
  };

  std::string object, calleeObject;
  int current = -1;
  int callee = -1;
  bool callCost = false;  // the next cost line is the cost of a call
  bool sawTotals = false;
  for (std::string line; std::getline(file, line);) {
    const auto value = [&line](std::size_t prefix) { return line.substr(prefix); };
    if (IsCostLine(line)) {
      if (current < 0) continue;
      const long long cost = CostOf(line);
      // Own and call costs both count as inclusive. A function with the cost line "10 5" and a
      // call costing "11 100" ends with self 5, inclusive 105 and 100 in `calls`.
      profile.functions[current].inclusive += cost;
      if (callCost) {
        profile.calls[{current, callee}] += cost;
        callCost = false;
        // A cob= line holds for one call. Without this reset, a following cfn= with no cob= of its
        // own would be filed under the last callee's object.
        calleeObject = object;
      } else {
        profile.functions[current].self += cost;
      }
    } else if (line.rfind("ob=", 0) == 0) {
      object = calleeObject = objects.Resolve(value(3));
    } else if (line.rfind("cob=", 0) == 0) {
      calleeObject = objects.Resolve(value(4));
    } else if (line.rfind("fn=", 0) == 0) {
      current = functionIndex(object, functionNames.Resolve(value(3)));
      calleeObject = object;
    } else if (line.rfind("cfn=", 0) == 0) {
      callee = functionIndex(calleeObject, functionNames.Resolve(value(4)));
    } else if (line.rfind("calls=", 0) == 0) {
      callCost = true;
    } else if (line.rfind("cmd: ", 0) == 0) {
      profile.command = value(line.find_first_not_of(' ', 4));
    } else if (line.rfind("desc: Trigger: ", 0) == 0) {
      profile.trigger = value(15);
    } else if (line.rfind("totals: ", 0) == 0) {
      profile.total = std::atoll(line.c_str() + 8);
      sawTotals = true;
    }
  }
  if (!sawTotals) throw std::runtime_error(path + " is not a whole callgrind dump");
  return profile;
}
