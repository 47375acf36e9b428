// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "first_paint_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

using std::chrono::milliseconds;

// How often a wait looks up from the connection to ask whether the program still runs.
constexpr milliseconds kAliveCheck{20};

// An Xlib region freed with its owner.
class TRegion {
 public:
  TRegion() : region(XCreateRegion()) {}
  ~TRegion() { XDestroyRegion(region); }
  TRegion(const TRegion&) = delete;
  TRegion& operator=(const TRegion&) = delete;
  Region get() const { return region; }

 private:
  Region region;
};

}  // namespace

// Rectangles that do not overlap give a width or height of 0, never a negative one. A window 621
// high at y = 200 on a 768-pixel screen has its bottom cut from 821 to 768, leaving a height of
// 568.
TFirstPaintWatch::TRect TFirstPaintWatch::TRect::ClippedTo(const TRect& other) const {
  const int left = std::max(x, other.x);
  const int top = std::max(y, other.y);
  const int right = std::min(x + width, other.x + other.width);
  const int bottom = std::min(y + height, other.y + other.height);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// The comparisons are strict, so rectangles that merely share an edge do not touch: one spanning x
// 0 to 10 misses one starting at x = 10.
bool TFirstPaintWatch::TRect::Touches(const TRect& other) const {
  return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
         other.y < y + height;
}

TFirstPaintWatch::TFirstPaintWatch(const std::string& name, TSize windowSize,
                                   std::chrono::milliseconds settleTime)
    : size(windowSize), settle(settleTime) {
  display = XOpenDisplay(name.c_str());
  if (display == nullptr) throw std::runtime_error("cannot connect to display " + name);
  int errorBase = 0;
  if (!XDamageQueryExtension(display, &damageEventBase, &errorBase)) {
    // The destructor does not run when the constructor throws, so the connection has to be closed
    // here.
    XCloseDisplay(display);
    throw std::runtime_error("the X server on " + name + " has no DAMAGE extension");
  }
  const Window root = DefaultRootWindow(display);
  screen = TRect{0, 0, DisplayWidth(display, DefaultScreen(display)),
                 DisplayHeight(display, DefaultScreen(display))};
  XSelectInput(display, root, SubstructureNotifyMask);
  // In raw mode the server reports each damaged rectangle as it happens, so the damage need not be
  // subtracted to get further events.
  damage = XDamageCreate(display, root, XDamageReportRawRectangles);
  // Waits until the server has handled the requests above, so that a program started after
  // construction is watched from its first window on. False keeps events that are already queued.
  XSync(display, False);
}

TFirstPaintWatch::~TFirstPaintWatch() {
  XDamageDestroy(display, damage);
  XCloseDisplay(display);
}

void TFirstPaintWatch::Trace(std::FILE* out, TClock::time_point origin) {
  traceOut = out;
  traceOrigin = origin;
}

void TFirstPaintWatch::TraceEvent(const char* what, const TRect& area,
                                  TClock::time_point received) const {
  if (traceOut == nullptr) return;
  const std::chrono::duration<double, std::milli> since = received - traceOrigin;
  std::fprintf(traceOut, "  %9.3f ms  %-6s %dx%d+%d+%d\n", since.count(), what, area.width,
               area.height, area.x, area.y);
}

bool TFirstPaintWatch::WaitForEvents(TClock::time_point until) {
  // XPending comes before poll because Xlib may already have read events into its own queue, where
  // poll on the socket would not see them.
  while (XPending(display) == 0) {
    // Rounded up so that a remainder of 0.4 ms becomes a 1 ms poll; rounded down it would be 0 and
    // end the wait early.
    const auto left = std::chrono::ceil<milliseconds>(until - TClock::now());
    if (left.count() <= 0) return false;
    pollfd ready{ConnectionNumber(display), POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
  }
  return true;
}

// XNextEvent blocks on an empty queue, so callers check XPending first to keep their deadlines.
TFirstPaintWatch::TSeen TFirstPaintWatch::NextEvent() {
  XEvent event;
  XNextEvent(display, &event);
  // The server assigns extension event numbers at run time, so this one cannot be a case label in
  // the switch below.
  if (event.type == damageEventBase + XDamageNotify) {
    const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
    return {TRect{notify.area.x, notify.area.y, notify.area.width, notify.area.height}, {}};
  }
  switch (event.type) {
    case CreateNotify: {
      const XCreateWindowEvent& e = event.xcreatewindow;
      windows[e.window] = TTopLevel{TRect{e.x, e.y, e.width, e.height}, false};
      break;
    }
    case ConfigureNotify: {
      const XConfigureEvent& e = event.xconfigure;
      windows[e.window].area = TRect{e.x, e.y, e.width, e.height};
      break;
    }
    case MapNotify:
      windows[event.xmap.window].mapped = true;
      return {{}, event.xmap.window};
    case UnmapNotify:
      windows[event.xunmap.window].mapped = false;
      break;
    case DestroyNotify:
      windows.erase(event.xdestroywindow.window);
      break;
    default:
      break;
  }
  return {};
}

bool TFirstPaintWatch::AnyMapped() const {
  return std::any_of(windows.begin(), windows.end(),
                     [](const auto& entry) { return entry.second.mapped; });
}

bool TFirstPaintWatch::WaitUntilQuiet(TClock::time_point deadline) {
  // Starting from now makes even an idle screen stay quiet for one full settle time before the
  // answer is true.
  auto lastDamage = TClock::now();
  for (;;) {
    const auto now = TClock::now();
    if (!AnyMapped() && now - lastDamage >= settle) return true;
    if (now >= deadline) return false;
    if (!WaitForEvents(std::min(deadline, now + settle))) continue;
    // Draining the queue also keeps the last program's map and damage events from being taken for
    // the next program's in WaitForFirstFrame.
    while (XPending(display) > 0) {
      if (NextEvent().damage) lastDamage = TClock::now();
    }
  }
}

std::optional<TFirstPaintWatch::TClock::time_point> TFirstPaintWatch::WaitForFirstFrame(
    TClock::time_point deadline, const std::function<bool()>& alive) {
  std::optional<unsigned long> target;
  TRegion painted;  // damage to the target window's area since it was mapped
  std::optional<TClock::time_point> lastDamage;
  // True only when `painted` covers a non-empty area, which takes at least one damage event, so
  // `lastDamage` is set whenever this is true.
  bool whole = false;
  for (;;) {
    const auto now = TClock::now();
    // Tested before the deadline and `alive`, so a frame that has already settled counts even if
    // the program has just ended.
    if (whole && now - *lastDamage >= settle) return lastDamage;
    if (now >= deadline || !alive()) return std::nullopt;
    auto wake = std::min(deadline, now + kAliveCheck);
    // Wakes when the settle time ends if that comes before the next alive check: with damage at
    // 100 ms, a settle time of 50 ms and now at 140 ms, it wakes at 150 ms, not 160 ms.
    if (whole) wake = std::min(wake, *lastDamage + settle);
    if (!WaitForEvents(wake)) continue;
    // Every event handled below had arrived by now: the poll returns as soon as data comes,
    // and the watch does nothing else in the meantime.
    const auto received = TClock::now();
    while (XPending(display) > 0) {
      const TSeen seen = NextEvent();
      if (seen.mapped) {
        const TRect& area = windows[*seen.mapped].area;
        TraceEvent("map", area, received);
        // The first window mapped at the watched size stays the target; splash screens or other
        // windows of a different size are passed over.
        if (!target && area.width == size.width && area.height == size.height) {
          target = seen.mapped;
        }
      }
      // Damage from before the target was mapped, or wholly outside it, neither adds to `painted`
      // nor restarts the settle time.
      if (!seen.damage || !target || !seen.damage->Touches(windows[*target].area)) continue;
      TraceEvent("damage", *seen.damage, received);
      XRectangle rect{static_cast<short>(seen.damage->x), static_cast<short>(seen.damage->y),
                      static_cast<unsigned short>(seen.damage->width),
                      static_cast<unsigned short>(seen.damage->height)};
      XUnionRectWithRegion(&rect, painted.get(), painted.get());
      lastDamage = received;
    }
    if (target) {
      // If the target has been destroyed, this lookup makes a blank, unmapped entry, so `whole`
      // becomes false.
      const TTopLevel& w = windows[*target];
      // Only the part of the window on the screen can be painted: the game places its window
      // so that its bottom edge lies below a 768-pixel screen.
      const TRect seen = w.area.ClippedTo(screen);
      // Worked out afresh after each batch, so unmapping or resizing the window withdraws an
      // earlier true. XRectInRegion answers RectangleIn only for full cover; half a window painted
      // gives RectanglePart and the wait goes on.
      whole = w.mapped && w.area.width == size.width && w.area.height == size.height &&
              seen.width > 0 && seen.height > 0 &&
              XRectInRegion(painted.get(), seen.x, seen.y, static_cast<unsigned>(seen.width),
                            static_cast<unsigned>(seen.height)) == RectangleIn;
    }
  }
}
