// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer's custom mutator and cross-over for kept games. A kept game is lines of blank-
// separated fields, so most edits are of whole lines and fields: a number set to one the text
// already holds, a neighbour of it or a limit; a text set to one the game writes (a sighting,
// an outcome with a number of the text, a caption, a control's name); a line deleted, repeated
// or moved; two games' lines mixed. The rest are libFuzzer's byte edits. Edits that keep the
// text within what a game could hold reach the restore's checks, where bytes seldom get past
// the reader.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "MutatorRandom.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using TLines = std::vector<std::string>;
using fuzzkept::AGameText;
using fuzzkept::AnyOf;
using fuzzkept::Below;
using fuzzkept::TRandom;

// Split at every separator; Join undoes it, a final separator included.
TLines Split(std::string_view text, char separator = '\n') {
  TLines parts;
  std::size_t from = 0;
  for (std::size_t end; (end = text.find(separator, from)) != std::string_view::npos;
       from = end + 1) {
    parts.emplace_back(text.substr(from, end - from));
  }
  parts.emplace_back(text.substr(from));
  return parts;
}

std::string Join(const TLines& parts, char separator = '\n') {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += separator;
    text += parts[i];
  }
  return text;
}

// The numbers the text holds, and the limits and edges of the game's ranges.
std::vector<std::int64_t> NumbersOf(const TLines& lines) {
  std::vector<std::int64_t> numbers = {
      0,   1,   -1, 2,  5,   29,  30,         49,         50,          51,          90,        91,
      499, 500, 75, 76, 100, 101, 2147483647, 2147483646, -2147483648, -2147483647, 2147483648};
  for (const std::string& line : lines) {
    std::string_view rest = line;
    while (!rest.empty()) {
      const std::size_t blank = std::min(rest.find(' '), rest.size());
      std::int64_t number = 0;
      const auto read = std::from_chars(rest.data(), rest.data() + blank, number);
      if (read.ec == std::errc() && read.ptr == rest.data() + blank) numbers.push_back(number);
      rest.remove_prefix(std::min(blank + 1, rest.size()));
    }
  }
  return numbers;
}

// A number of the text or an edge, its negative, or one near a 32-bit limit, where a count
// that grows overflows.
std::string ANumber(TRandom& random, const std::vector<std::int64_t>& numbers) {
  const auto near = static_cast<std::int64_t>(Below(random, 12));
  switch (Below(random, 8)) {
    case 0:
      return std::to_string(INT32_MAX - near);
    case 1:
      return std::to_string(INT32_MIN + near);
    case 2:
      return std::to_string(-AnyOf(random, numbers));
  }
  std::int64_t number = AnyOf(random, numbers);
  if (Below(random, 3) == 0) number += static_cast<std::int64_t>(Below(random, 7)) - 3;
  return std::to_string(number);
}

// One edit of one line, or of the lines' order.
void EditLines(TLines& lines, TRandom& random, std::size_t maxSize) {
  const std::vector<std::int64_t> numbers = NumbersOf(lines);
  const std::size_t at = Below(random, lines.size());
  std::string& line = lines[at];
  const std::size_t blank = line.find(' ');
  const std::string key = line.substr(0, blank);
  std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
  switch (Below(random, 8)) {
    case 0:
      value = ANumber(random, numbers);
      break;
    case 1: {  // one field of a line of several
      TLines fields = Split(value, ' ');
      fields[Below(random, fields.size())] = ANumber(random, numbers);
      value = Join(fields, ' ');
      break;
    }
    case 2:
      value = AGameText(random, numbers);
      break;
    case 3: {  // another line's value
      const std::string& other = lines[Below(random, lines.size())];
      const std::size_t otherBlank = other.find(' ');
      value = otherBlank == std::string::npos ? "" : other.substr(otherBlank + 1);
      break;
    }
    case 4:
      if (lines.size() > 1) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
      return;
    case 5:
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line);
      return;
    case 6:
      std::swap(line, lines[Below(random, lines.size())]);
      return;
    default: {  // libFuzzer's byte edits within the value
      if (value.empty()) value = "0";
      const std::size_t used = value.size();
      value.resize(used + 16);
      value.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()), used,
                                    std::min(value.size(), maxSize)));
      break;
    }
  }
  line = blank == std::string::npos && value.empty() ? key : key + " " + value;
}

std::size_t Store(const std::string& text, std::uint8_t* data, std::size_t maxSize) {
  const std::size_t size = std::min(text.size(), maxSize);
  std::memcpy(data, text.data(), size);
  return size;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  TRandom random(seed);
  if (Below(random, 5) == 0) return LLVMFuzzerMutate(data, size, maxSize);
  TLines lines = Split(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::size_t edits = 1 + Below(random, 3);
  for (std::size_t i = 0; i < edits; ++i) EditLines(lines, random, maxSize);
  const std::string text = Join(lines);
  if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  return Store(text, data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1,
                                                 const std::uint8_t* data2, std::size_t size2,
                                                 std::uint8_t* out, std::size_t maxOutSize,
                                                 unsigned int seed) {
  TRandom random(seed);
  const TLines first = Split(std::string_view(reinterpret_cast<const char*>(data1), size1));
  const TLines second = Split(std::string_view(reinterpret_cast<const char*>(data2), size2));
  TLines mixed = first;
  for (std::size_t i = 0; i < mixed.size() && i < second.size(); ++i) {
    if (Below(random, 2) == 0) mixed[i] = second[i];
  }
  return Store(Join(mixed), out, maxOutSize);
}
