#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ScreenFitTest's walk through the real form on a private X server of the given size, at a
# display scale (QT_SCALE_FACTOR, as a player sets it), with a panel below that the work area
# leaves out: the window fits or scrolls as expected, and every button, focused in turn by
# the keyboard, lies wholly on the screen; the X window lies inside the work area in the
# screen's own pixels (xwininfo), and where it fits, as designed at its place.
#
# Usage: scaling-on-x-server.sh TEST SCRATCH WIDTHxHEIGHT SCALE PANEL_BELOW_PIXELS SCREEN FIT [WM]
#   SCREEN: the available area in the pixels Qt lays out in (the screen's, divided by SCALE,
#   less the panel); FIT: "fits" or "scrolls"; WM "openbox": the window manager Openbox frames
#   the window (with a frame the window must fit the work area too), else none does
set -euo pipefail
test=$1 scratch=$2 size=$3 scale=$4 panel=$5 screen=$6 fit=$7 wm=${8:-}
here=$(dirname "$0")

source "$here/../private-x-server.sh"
skip_without Xvfb xprop xwininfo ${wm:+"$wm"}

rm -rf "$scratch"
mkdir -p "$scratch"
start_x_server "$scratch" "$size"
width=${size%x*} height=${size#*x}
if ((panel > 0)); then
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $width, $((height - panel))"
fi
mkdir -m 700 "$scratch/runtime"
if [[ $wm == openbox ]]; then
  # Its own settings folder; it is up once it names itself on the root window.
  HOME=$scratch XDG_CONFIG_HOME=$scratch openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
  wm_pid=$!
  trap 'kill "$wm_pid" "$X_SERVER_PID" 2>/dev/null || true' EXIT
  for ((tries = 0; tries < 600; tries++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || { cat "$scratch/openbox.log" >&2; exit 1; }
    sleep 0.1
  done
  ((tries < 600)) || { echo "FAIL: openbox did not come up" >&2; exit 1; }
fi
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale DBUS_SESSION_BUS_ADDRESS=disabled: \
  XDG_RUNTIME_DIR=$scratch/runtime GLOAMRUN_SCREEN=$screen GLOAMRUN_WINDOW=$fit \
  GLOAMRUN_X_WORKAREA=${width}x$((height - panel)) GLOAMRUN_WINDOW_MANAGER=$wm \
  "$test" everyButtonComesIntoViewWithTheFocus
