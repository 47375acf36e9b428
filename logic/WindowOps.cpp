// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowOps.h"

#include <array>

namespace uGameLogic {
namespace {

// Takes the calls while no window is set, so the game logic can run without one and needs no null
// test.
class TNoWindow final : public TWindowOps {
 public:
  void SetText(TControl, std::string_view) override {}
  void SetVisible(TControl, bool) override {}
  void ShowMessage(TMessageIcon, std::string_view) override {}
};

TNoWindow noWindow;
// Never null, as SetWindowOps turns null into noWindow. The object is not owned: it must outlive
// its use here.
TWindowOps* current = &noWindow;

#define GLOAMRUN_CONTROL_NAME(name) std::string_view(#name),
constexpr std::array kControlNames = {GLOAMRUN_WINDOW_CONTROLS(GLOAMRUN_CONTROL_NAME)};
#undef GLOAMRUN_CONTROL_NAME

}  // namespace

std::string_view ControlName(TControl control) {
  // A value past the list throws std::out_of_range instead of reading beyond the array.
  return kControlNames.at(static_cast<std::size_t>(control));
}

void SetWindowOps(TWindowOps* ops) {
  current = ops != nullptr ? ops : &noWindow;
}

TWindowOps& WindowOps() {
  return *current;
}

}  // namespace uGameLogic
