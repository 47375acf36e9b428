// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFormat.h"

#include <charconv>

namespace uGameLogic {
namespace {

void AppendArg(std::string& out, const TFormatArg& arg) {
  if (const auto* number = std::get_if<std::int32_t>(&arg)) {
    // The longest number, -2147483648, takes 11 characters, so to_chars cannot run out of room. It
    // writes no closing zero, hence the append up to result.ptr.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, *number);
    out.append(digits, result.ptr);
  } else {
    out.append(std::get<std::string_view>(arg));
  }
}

}  // namespace

std::string FormatText(std::string_view format, std::initializer_list<TFormatArg> args) {
  std::string out;
  out.reserve(format.size() + 32);
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // A percent sign that ends the format is copied as it is, which also keeps the look at the
    // next character inside the text.
    if (c != '%' || i + 1 == format.size()) {
      out.push_back(c);
      continue;
    }
    const char spec = format[i + 1];
    if (spec == '%') {
      out.push_back('%');
      ++i;
    } else if ((spec == 'd' || spec == 's') && next != args.end()) {
      // The argument goes straight to the output and is not scanned, so a "%d" inside a name stays
      // as written.
      AppendArg(out, *next++);
      ++i;
    } else {
      // Only the percent sign is copied here; the next round copies the letter.
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace uGameLogic
