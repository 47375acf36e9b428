// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three window operations the game logic may use, over the controls it may touch.
// The logic never sees a widget: the form implements TWindowOps and registers itself;
// tests register a recording fake instead.
#pragma once

#include <cstdint>
#include <string_view>

namespace uGameLogic {

// Controls of frmGame that the logic and the shop write to, each named as in the window
// description. The one list gives both the enumerators and their names, so the two cannot
// drift apart.
#define GLOAMRUN_WINDOW_CONTROLS(X) \
  X(lblMessage)                     \
  X(lblScore)                       \
  X(lblCredits)                     \
  X(lblCredits2)                    \
  X(lblArrows)                      \
  X(lblOil)                         \
  X(BitBtn1)                        \
  X(BitBtn2)                        \
  X(BitBtn8)                        \
  X(ShopPanel)

#define GLOAMRUN_CONTROL_ENUMERATOR(name) name,
enum class TControl : std::uint8_t { GLOAMRUN_WINDOW_CONTROLS(GLOAMRUN_CONTROL_ENUMERATOR) };
#undef GLOAMRUN_CONTROL_ENUMERATOR

// The name of a control as it appears in the window description ("lblMessage").
std::string_view ControlName(TControl control);

enum class TMessageIcon : std::uint8_t { Warning, Information };

class TWindowOps {
 public:
  virtual ~TWindowOps() = default;
  // Sets the caption or text of a label or button; labels that fit their text resize at once.
  virtual void SetText(TControl control, std::string_view text) = 0;
  virtual void SetVisible(TControl control, bool visible) = 0;
  // A modal box owned by the window, captioned with the application title, one OK button.
  // Returns when the player has closed it.
  virtual void ShowMessage(TMessageIcon icon, std::string_view text) = 0;
};

// Registers the window the logic writes to; nullptr unregisters it. With no window registered
// the operations do nothing, so the logic never writes through a dangling pointer.
void SetWindowOps(TWindowOps* ops);
TWindowOps& WindowOps();

}  // namespace uGameLogic
