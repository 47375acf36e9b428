// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowOps.h"

#include <array>

namespace uGameLogic {
namespace {

class TNoWindow final : public TWindowOps {
 public:
  void SetText(TControl, std::string_view) override {}
  void SetVisible(TControl, bool) override {}
  void ShowMessage(TMessageIcon, std::string_view) override {}
};

TNoWindow noWindow;
TWindowOps* current = &noWindow;

constexpr std::array<std::string_view, 10> kControlNames = {
    "lblMessage", "lblScore", "lblCredits", "lblCredits2", "lblArrows",
    "lblOil",     "BitBtn1",  "BitBtn2",    "BitBtn8",     "ShopPanel",
};

}  // namespace

std::string_view ControlName(TControl control) {
  return kControlNames.at(static_cast<std::size_t>(control));
}

void SetWindowOps(TWindowOps* ops) {
  current = ops != nullptr ? ops : &noWindow;
}

TWindowOps& WindowOps() {
  return *current;
}

}  // namespace uGameLogic
