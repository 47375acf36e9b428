#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a private X server of the given size: every button of the window and of the
# shop panel lies inside the screen's available area (or, on a screen smaller than the window,
# the window, then as large as the available area and scrolling its client area, lies inside
# it: scaling-on-x-server.sh follows the focus there). A panel is a strip of the screen that
# the work area (_NET_WORKAREA, as a desktop's panels set it) leaves out.
#
# The X server has no window manager, so the window has no frame: its X window is its client
# area, which is what is placed and checked here. (Frames are the window manager's; their
# part of the rule is checked on Qt's offscreen platform, which draws frames, by
# WindowPlacementTest.)
#
# Usage: placement-on-x-server.sh GAME UI_FOLDER SCRATCH WIDTHxHEIGHT PANEL_BELOW_PIXELS X,Y [SCALE]
#   X,Y: where the window must open, in the screen's pixels; SCALE: the display scale
#   (QT_SCALE_FACTOR), 1 unless given, at which the window is larger than its description
set -euo pipefail
game=$1 ui=$2 scratch=$3 size=$4 panel=$5 expected=$6 scale=${7:-1}
here=$(dirname "$0")

source "$here/../private-x-server.sh"
skip_without Xvfb xdotool xwininfo xprop python3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch"
start_x_server "$scratch" "$size"
width=${size%x*} height=${size#*x}
available_height=$((height - panel))
if ((panel > 0)); then
  xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, $width, $available_height"
fi

mkdir -m 700 "$scratch/runtime"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$scratch/runtime "$game" \
  >"$scratch/game.log" 2>&1 &
pid=$!
trap 'kill "$pid" "$X_SERVER_PID" 2>/dev/null || true' EXIT
wait_for_window "$pid" 120 || { cat "$scratch/game.log" >&2; fail "the game did not come up"; }
# The window's place on the screen, once it has got there.
read -r x y w h < <(xwininfo -id "$WINDOW" | awk '
  /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
  /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')
echo "screen ${size}, work area ${width}x${available_height}: window at $x,$y, ${w}x${h}"
[[ "$x,$y" == "$expected" ]] || fail "the window opened at $x,$y, not at $expected"

# Every push button of both descriptions, at its place in the window.
python3 - "$ui/uGame.ui" "$ui/ShopPanel.ui" "$x" "$y" "$w" "$h" "$width" "$available_height" \
  "$scale" <<'EOF'
import sys
import xml.etree.ElementTree as ElementTree

*files, x, y, window_width, window_height, width, height, scale = sys.argv[1:]
x, y, window_width, window_height, width, height = map(
    int, (x, y, window_width, window_height, width, height))
scale = float(scale)
wrong = []


def walk(widget, left, top, depth):
    rect = widget.find("property[@name='geometry']/rect")
    if depth > 0 and rect is not None:
        left += round(int(rect.findtext("x")) * scale)
        top += round(int(rect.findtext("y")) * scale)
    if widget.get("class") == "QPushButton":
        w = round(int(rect.findtext("width")) * scale)
        h = round(int(rect.findtext("height")) * scale)
        inside = left >= 0 and top >= 0 and left + w <= width and top + h <= height
        print(f"{widget.get('name')} at {left},{top} {w}x{h}{'' if inside else ': outside'}")
        if not inside:
            wrong.append(widget.get("name"))
    for child in widget.findall("widget"):
        walk(child, left, top, depth + 1)


for path in files:
    walk(ElementTree.parse(path).getroot().find("widget"), x, y, 0)
designed = ElementTree.parse(files[0]).getroot().find("widget/property[@name='geometry']/rect")
window_fits = (int(designed.findtext("width")) * scale <= width
               and int(designed.findtext("height")) * scale <= height)
if window_fits and wrong:
    sys.exit("buttons outside the screen: " + ", ".join(wrong))
if not window_fits and not (x >= 0 and y >= 0 and x + window_width <= width
                            and y + window_height <= height):
    sys.exit(f"the window at {x},{y} {window_width}x{window_height} runs past the screen")
EOF
kill -0 "$pid" 2>/dev/null || fail "the game ended while it was looked at"
echo "OK"
