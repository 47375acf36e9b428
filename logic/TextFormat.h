// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the "%d" and "%s" placeholders of a game text.
// Arguments fill placeholders in order, whatever their letter; an argument without a
// placeholder is ignored and a placeholder without an argument stays as it is. "%%" is a
// literal percent sign. The text is never handed to printf, so no text can act as a format.
// UTF-8 passes through byte for byte.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace uGameLogic {

using TFormatArg = std::variant<std::int32_t, std::string_view>;

std::string FormatText(std::string_view format, std::initializer_list<TFormatArg> args);

}  // namespace uGameLogic
