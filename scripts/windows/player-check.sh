#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays the Windows build as a player would, under Wine on a private X server and a fresh
# private Wine prefix: installs it silently into a folder whose path has Cyrillic letters and
# spaces, starts the installed game from there with nothing else on its DLL path, checks the
# window's title and client size, clicks the main button and checks that the story changed,
# clicks the shop button and checks for the warning box, takes screenshots, then uninstalls
# and checks that nothing is left.
#
#   player-check.sh INSTALLER.exe SCREENSHOT_DIR
set -euo pipefail
export LC_ALL=C.UTF-8  # Wine reads the Cyrillic folder name from its command line as UTF-8
installer=$(realpath "${1:?usage: player-check.sh INSTALLER.exe SCREENSHOT_DIR}")
shots=$(realpath "${2:?usage: player-check.sh INSTALLER.exe SCREENSHOT_DIR}")
here=$(cd "$(dirname "$0")" && pwd)
wine=/usr/lib/wine/wine64
for tool in "$wine" Xvfb xdotool xwininfo import compare; do
  command -v "$tool" >/dev/null || { echo "player check: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  WINEPREFIX=$work/prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
# wait_for SECONDS COMMAND...: polls COMMAND every half second until it succeeds.
wait_for() {
  local limit=$(($1 * 2))
  shift
  for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.5; done
  return 1
}

step "private X server"
exec 8<> <(:)
Xvfb -displayfd 8 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display <&8 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$display

step "fresh Wine prefix, with Arial as a Windows machine has it"
# winemenubuilder would copy the Start menu into the host's desktop menus: off.
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
"$wine" wineboot --init >/dev/null 2>&1
# No sound card here: without a sound driver, the message box's sound is skipped at once.
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
/usr/bin/python3 "$here/arial-from-liberation.py" /usr/share/fonts/truetype/liberation2 \
  "$WINEPREFIX/drive_c/windows/Fonts" "$work/arial.reg"
cp "$work/arial.reg" "$WINEPREFIX/drive_c/arial.reg"
"$wine" reg import 'C:\arial.reg' >/dev/null 2>&1 || fail "the registry did not take Arial's entries"
rm "$WINEPREFIX/drive_c/arial.reg"

folder_windows='C:\Игры\Ночной вор'
folder=$WINEPREFIX/drive_c/Игры/Ночной\ вор
step "silent install into $folder_windows"
cp "$installer" "$WINEPREFIX/drive_c/setup.exe"
# NSIS reads /D= last and unquoted, spaces and all; cmd passes the line on as it is.
"$wine" cmd /c "C:\\setup.exe /S /D=$folder_windows" >/dev/null 2>&1 || true
wait_for 60 test -f "$folder/gloamrun.exe" || fail "gloamrun.exe was not installed into $folder"
shortcut=$(find "$WINEPREFIX/drive_c" -name 'Gloamrun.lnk' -path '*Start Menu*' | head -n 1)
[[ -n $shortcut ]] || fail "no Start-menu shortcut"
echo "installed: $(cd "$folder" && find . -type f | sort | tr '\n' ' ')"
echo "shortcut: ${shortcut#"$WINEPREFIX/"}"

step "start the installed game"
(cd "$folder" && "$wine" "$folder_windows\\gloamrun.exe" >"$work/game.log" 2>&1) &
find_window() { xdotool search --onlyvisible --name '^Gloamrun$' | head -n 1; }
window_shown() { [[ -n $(find_window) ]]; }
wait_for 60 window_shown || fail "no window titled Gloamrun: $(cat "$work/game.log")"
window=$(find_window)
sleep 1  # the first paint
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "window $window, client area $size"
[[ $size == 686x621 ]] || fail "client area $size, expected 686x621"

shoot() { import -window "$1" "$2"; }
# story_region FILE: the story text's box, cut out of a screenshot of the window.
story_region() { convert "$1" -crop 657x89+24+432 +repage "$2"; }
shoot "$window" "$work/start.png"

step "click the main button"
xdotool mousemove --window "$window" 356 552 click 1
changed() {
  shoot "$window" "$work/after.png"
  story_region "$work/start.png" "$work/story-before.png"
  story_region "$work/after.png" "$work/story-after.png"
  ! compare -metric AE "$work/story-before.png" "$work/story-after.png" null: 2>/dev/null
}
wait_for 10 changed || fail "the story text did not change after the click"
cp "$work/after.png" "$shots/screenshot-windows.png"

step "click the shop button with less than \$500"
xdotool mousemove --window "$window" 625 76 click 1
boxes() { xdotool search --onlyvisible --name '^Gloamrun$' | grep -vx "$window"; }
box_shown() { [[ -n $(boxes) ]]; }
wait_for 10 box_shown || fail "no warning box appeared"
box=$(boxes | head -n 1)
sleep 1
# The box stands over the game's window: the window's part of the screen shows both.
origin=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print "+" x "+" y}')
import -window root -crop "686x621$origin" +repage "$work/box-screen.png"
box_size=$(xwininfo -id "$box" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "message box $box, $box_size"
cp "$work/box-screen.png" "$shots/screenshot-windows-shop-warning.png"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
wait_for 10 eval '! box_shown' || fail "Enter did not close the warning box"

step "close the game"
"$wine" taskkill /IM gloamrun.exe >/dev/null 2>&1 || true
wait_for 20 eval '! window_shown' || fail "the game did not close"

step "uninstall"
"$wine" "$folder_windows\\Uninstall.exe" /S >/dev/null 2>&1 || true
# The uninstaller copies itself aside and goes on from there: wait for it to finish.
parent=$(dirname "$folder")
wait_for 60 test ! -e "$parent" || fail "left behind: $(find "$parent")"
[[ -z $(find "$WINEPREFIX/drive_c" -name 'Gloamrun*.lnk') ]] || fail "a shortcut is left"
regs=$({ "$wine" reg query 'HKLM\Software' /s; "$wine" reg query 'HKCU\Software' /s; } 2>/dev/null |
  grep -i gloamrun || true)
[[ -z $regs ]] || fail "registry entries left: $regs"
echo "PASS: installed, played and uninstalled without leftovers"
