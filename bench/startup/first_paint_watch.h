// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sees, on a display with no window manager, when a program's window has first been painted
// whole. It watches the root window through the DAMAGE extension (raw rectangles: every
// drawing request that reaches the screen) and through the root's structure events (which
// top-level windows exist, where, how large, whether mapped).
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct _XDisplay;

class TFirstPaintWatch {
 public:
  using TClock = std::chrono::steady_clock;

  struct TSize {
    int width;
    int height;
  };

  // Connects to the display and starts watching. Throws std::runtime_error when it cannot
  // connect or the server has no DAMAGE extension.
  TFirstPaintWatch(const std::string& display, TSize windowSize, std::chrono::milliseconds settle);
  ~TFirstPaintWatch();
  TFirstPaintWatch(const TFirstPaintWatch&) = delete;
  TFirstPaintWatch& operator=(const TFirstPaintWatch&) = delete;

  // Returns true once no top-level window is mapped and nothing has been drawn on the screen
  // for the settle time: what the last program left is gone. False if the deadline passes.
  bool WaitUntilQuiet(TClock::time_point deadline);

  // Waits for the first complete frame of the next window of the watched size: the window is
  // mapped, damage since its mapping covers its whole area, and then no damage touches it
  // for the settle time. Returns the time the last damage event before that quiet time was
  // received, i.e. the end of the frame, not the end of the settle time. Returns nothing if
  // the deadline passes first or `alive` answers false (the program has ended).
  std::optional<TClock::time_point> WaitForFirstFrame(TClock::time_point deadline,
                                                      const std::function<bool()>& alive);

  // From now on, writes each map and damage event seen while waiting for a frame to `out`,
  // with its time since `origin`; null stops it. For checking what the watch sees.
  void Trace(std::FILE* out, TClock::time_point origin);

 private:
  struct TRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Touches(const TRect& other) const;
    TRect ClippedTo(const TRect& other) const;
  };
  struct TTopLevel {
    TRect area;
    bool mapped = false;
  };
  // What one event told, besides the window list it updates.
  struct TSeen {
    std::optional<TRect> damage;          // a damaged rectangle, in root coordinates
    std::optional<unsigned long> mapped;  // a top-level window that was mapped
  };

  // Waits until events are queued or `until` passes; true when events are queued.
  bool WaitForEvents(TClock::time_point until);
  TSeen NextEvent();
  bool AnyMapped() const;
  void TraceEvent(const char* what, const TRect& area, TClock::time_point received) const;

  _XDisplay* display = nullptr;
  int damageEventBase = 0;
  unsigned long damage = 0;
  TSize size;
  std::chrono::milliseconds settle;
  TRect screen;                                // the root window's area
  std::map<unsigned long, TTopLevel> windows;  // the root's children, by window id
  std::FILE* traceOut = nullptr;
  TClock::time_point traceOrigin;
};
