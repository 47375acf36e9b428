# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private X server (Xvfb, no window manager) for a test script, and the game's window on it.
# Sourced. The waits are bounded only to catch a hang: each goes on at the sign it waits for.
#
#   skip_without TOOL...                  ends the test as skipped (status 77, which CTest
#                                         counts as skipped) when a tool is not installed
#   start_x_server SCRATCH WIDTHxHEIGHT   starts Xvfb with one screen of that size, exports
#                                         DISPLAY; the server ends when the script exits
#   wait_for_window PID SECONDS           sets WINDOW to the id of the visible window
#                                         "Gloamrun" once the program PID (a child of the
#                                         calling shell) has mapped it; fails if PID ends first
#                                         or no window comes within SECONDS

skip_without() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is missing"
      exit 77
    fi
  done
}

start_x_server() {
  local scratch=$1 size=$2 display
  mkfifo "$scratch/x-display"
  # Xvfb writes its display number to the pipe once it accepts clients. It keeps what clients
  # set on the root window (a work area) after they have gone (-noreset).
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${size}x24" 3>"$scratch/x-display" \
    >"$scratch/xvfb.log" 2>&1 &
  X_SERVER_PID=$!
  trap 'kill "$X_SERVER_PID" 2>/dev/null || true' EXIT
  if ! read -r -t 60 display <"$scratch/x-display" || [[ -z $display ]]; then
    cat "$scratch/xvfb.log" >&2
    echo "FAIL: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=:$display
}

wait_for_window() {
  local pid=$1 seconds=$2 deadline=$((SECONDS + $2)) status=0
  while ((SECONDS < deadline)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      echo "FAIL: the game ended before its window was shown (status $status)" >&2
      return 1
    fi
    WINDOW=$(xdotool search --onlyvisible --name '^Gloamrun$' 2>/dev/null | head -n 1) || true
    [[ -n $WINDOW ]] && return 0
    sleep 0.1
  done
  echo "FAIL: no window within $seconds s" >&2
  return 1
}
