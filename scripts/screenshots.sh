#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a few turns of the release build in a private X server and saves the two screenshots
# of docs/: the street after a few presses, and the open shop. Installs what it needs (Xvfb,
# xdotool, ImageMagick) when missing and, unless it is given a game, builds the release
# preset's (configured as ./run.sh does if it was not configured yet).
# Usage: scripts/screenshots.sh [GAME]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${SCREENSHOT_PACKAGES[@]}"
if [[ $# -gt 0 ]]; then
  game=$1
else
  [[ -f build/release/CMakeCache.txt ]] || cmake --preset release -DBUILD_TESTING=OFF -DGLOAMRUN_BENCH=OFF >/dev/null
  cmake --build --preset release --target gloamrun -j"$(nproc)"
  game=build/release/window/gloamrun
fi
display=:$((RANDOM % 400 + 100))

Xvfb "$display" -screen 0 1024x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game_pid" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display DBUS_SESSION_BUS_ADDRESS=disabled:
sleep 1
"$game" 2>/dev/null &
game_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Gloamrun$' | head -1)
sleep 0.5

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.15; }
pending() {  # the skip button is shown: a victim or an enemy waits
  [[ $(import -window "$window" -crop 217x25+248+584 -format '%[fx:mean>0.5]' info:) == 1 ]]
}
# Walk the streets until the shop lets the player in: a refused visit raises a box, which
# Enter closes.
for _ in $(seq 1 400); do
  click 356 552
  pending && continue
  click 625 76
  if (($(xdotool search --onlyvisible --name '^Gloamrun$' | wc -l) > 1)); then
    xdotool key Return
    sleep 0.2
  else
    break
  fi
done
xdotool mousemove --window "$window" 88 552
sleep 0.3
import -window "$window" docs/screenshot-shop.png
click 612 596
# A few more presses, until a victim or an enemy waits for a decision.
for _ in $(seq 1 20); do
  click 356 552
  pending && break
done
xdotool mousemove --window "$window" 5 5
sleep 0.2
import -window "$window" docs/screenshot-street.png
