// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A private X server for start-up measurements: Xvfb on a display number that it picks
// itself, with no window manager and no other client, so that top-level windows are mapped
// straight onto the root window and every paint on the screen comes from the program measured.
#pragma once

#include <sys/types.h>

#include <string>

class TPrivateDisplay {
 public:
  // Starts Xvfb (a 1024x768x24 screen, DAMAGE on, no TCP) and returns once a client can
  // connect to it. Throws std::runtime_error, with the server's own messages, when it does
  // not come up within ten seconds.
  TPrivateDisplay();
  // Terminates the server and waits for it to end.
  ~TPrivateDisplay();
  TPrivateDisplay(const TPrivateDisplay&) = delete;
  TPrivateDisplay& operator=(const TPrivateDisplay&) = delete;

  // The display name to put in DISPLAY, e.g. ":3".
  const std::string& Name() const { return name; }

 private:
  pid_t server = -1;
  std::string name;
};
