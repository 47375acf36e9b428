#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Plays the Windows build as a player would, under Wine on a private X server and a fresh
# private Wine prefix: installs it silently into a folder of the player's own games whose
# path has Cyrillic letters and a space, starts the installed game from there with nothing
# else on its DLL path, checks the window's title and client size, clicks the main button and
# checks that the story changed, clicks the shop button and checks for the warning box, takes
# screenshots, closes the game and waits for it to end, then uninstalls and checks that
# nothing of the game is left and the player's own folder is.
# One Wine server serves the whole check (wine-server.sh says why).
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

# shellcheck source=scripts/windows/wine-server.sh
source "$here/wine-server.sh"
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  release_wine_server 2>/dev/null
  WINEPREFIX=$work/prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }
# wait_for SECONDS COMMAND...: polls COMMAND every half second until it succeeds. SECONDS
# only catches a hang: a loaded machine may be slow, the check waits for what it needs.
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
# winemenubuilder would copy the Start menu into the host's desktop menus, and Wine's
# debugger would hold a crashed game open behind its dialog: both off.
export WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
unset WINEPATH
# The server's holder is the prefix's first program, and makes it.
hold_wine_server "$wine" || fail "no Wine server could be started"
# No sound card here: without a sound driver, the message box's sound is skipped at once.
"$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
/usr/bin/python3 "$here/arial-from-liberation.py" /usr/share/fonts/truetype/liberation2 \
  "$WINEPREFIX/drive_c/windows/Fonts" "$work/arial.reg"
cp "$work/arial.reg" "$WINEPREFIX/drive_c/arial.reg"
"$wine" reg import 'C:\arial.reg' >/dev/null 2>&1 || fail "the registry did not take Arial's entries"
rm "$WINEPREFIX/drive_c/arial.reg"

# The player's own games folder, which already holds something of theirs.
games_windows='C:\Мои игры'
games=$WINEPREFIX/drive_c/Мои\ игры
folder_windows=$games_windows'\Gloamrun'
folder=$games/Gloamrun
mkdir -p "$games"
echo "a game of the player's own" >"$games/Сохранение.txt"
step "silent install into $folder_windows"
cp "$installer" "$WINEPREFIX/drive_c/setup.exe"
# NSIS reads /D= last and unquoted, spaces and all; cmd passes the line on as it is.
"$wine" cmd /c "C:\\setup.exe /S /D=$folder_windows" >/dev/null 2>&1 || true
wait_for 120 test -f "$folder/gloamrun.exe" || fail "gloamrun.exe was not installed into $folder"
shortcut=$(find "$WINEPREFIX/drive_c" -name 'Gloamrun.lnk' -path '*Start Menu*' | head -n 1)
[[ -n $shortcut ]] || fail "no Start-menu shortcut"
echo "installed: $(cd "$folder" && find . -type f | sort | tr '\n' ' ')"
echo "shortcut: ${shortcut#"$WINEPREFIX/"}"

step "start the installed game"
(cd "$folder" && exec "$wine" "$folder_windows\\gloamrun.exe" >"$work/game.log" 2>&1) &
game=$!
find_window() { xdotool search --onlyvisible --name '^Gloamrun$' | head -n 1; }
window_shown() { [[ -n $(find_window) ]]; }
wait_for 120 window_shown || fail "no window titled Gloamrun: $(cat "$work/game.log")"
window=$(find_window)
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "window $window, client area $size"
[[ $size == 686x621 ]] || fail "client area $size, expected 686x621"

shoot() { import -window "$1" "$2"; }
# drawn WINDOW COLOURS: whether WINDOW's picture has at least COLOURS colours, as it has once
# drawn (the title picture, the text and the glyphs; an undrawn window is one colour).
drawn() {
  shoot "$1" "$work/drawn.png" &&
    (($(convert "$work/drawn.png" -format %k info:) >= $2))
}
wait_for 120 drawn "$window" 1000 || fail "the window was not drawn"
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
wait_for 120 changed || fail "the story text did not change after the click"
cp "$work/after.png" "$shots/screenshot-windows.png"

step "click the shop button with less than \$500"
xdotool mousemove --window "$window" 625 76 click 1
boxes() { xdotool search --onlyvisible --name '^Gloamrun$' | grep -vx "$window"; }
box_shown() { [[ -n $(boxes) ]]; }
wait_for 120 box_shown || fail "no warning box appeared"
box=$(boxes | head -n 1)
# Its icon, text and button.
wait_for 120 drawn "$box" 16 || fail "the warning box was not drawn"
# The box stands over the game's window: the window's part of the screen shows both.
origin=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print "+" x "+" y}')
import -window root -crop "686x621$origin" +repage "$work/box-screen.png"
box_size=$(xwininfo -id "$box" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
echo "message box $box, $box_size"
cp "$work/box-screen.png" "$shots/screenshot-windows-shop-warning.png"
timeout 60 xdotool windowactivate --sync "$box" 2>/dev/null ||
  timeout 60 xdotool windowfocus --sync "$box" || fail "the warning box took no focus"
xdotool key Return
wait_for 120 eval '! box_shown' || fail "Enter did not close the warning box"

step "close the game"
# taskkill without /F asks the game's windows to close, as the window's close button does.
asked=$SECONDS
said=$("$wine" taskkill /IM gloamrun.exe 2>&1) || fail "taskkill could not ask the game to close: $said"
echo "taskkill: ${said//$'\r'/}"
# The sign that the game has closed is its process's end: waited for, bounded only to catch a
# hang.
timeout 300 tail --pid="$game" -f /dev/null ||
  fail "the game did not end after it was asked to close: $(cat "$work/game.log")"
echo "the game ended $((SECONDS - asked)) s after taskkill was started"
status=0
wait "$game" || status=$?
[[ $status == 0 ]] || fail "the game ended with status $status: $(cat "$work/game.log")"
! window_shown || fail "a window titled Gloamrun is left after the game ended"

step "uninstall"
# The uninstaller goes on from a copy of itself in %TEMP%\~nsu*.tmp, started before the one
# run here ends: the uninstalling ends when no such copy runs in this prefix.
uninstalling() {
  local pid
  for pid in $(pgrep -f '~nsu'); do
    grep -qzx "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null && return 0
  done
  return 1
}
"$wine" "$folder_windows\\Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller did not start"
wait_for 300 eval '! uninstalling' || fail "the uninstaller did not end"
[[ ! -e $folder ]] || fail "left behind: $(find "$folder")"
[[ -f $games/Сохранение.txt ]] || fail "the player's own folder went with the game: $(ls -A "$games")"
[[ -z $(find "$WINEPREFIX/drive_c" -name 'Gloamrun*.lnk') ]] || fail "a shortcut is left"
regs=$({ "$wine" reg query 'HKLM\Software' /s; "$wine" reg query 'HKCU\Software' /s; } 2>/dev/null |
  grep -i gloamrun || true)
[[ -z $regs ]] || fail "registry entries left: $regs"
echo "PASS: installed, played and uninstalled without leftovers"
