#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a Windows program under Wine on a private prefix: the emulator through which ctest and
# the build run the cross-built tests.
#
#   wine-run.sh PROGRAM.exe [ARGS...]
#
# The prefix is $GLOAMRUN_WINEPREFIX, else the Wine folder of the Windows cache (both as
# scripts/windows/cache-folders.sh names them). It is made on first use, with Liberation Sans
# installed under the name Arial (its files, and its entries in the registry's list of fonts)
# as a real Windows machine has Arial, without display or sound drivers, and stamped with its
# make-up when complete. A prefix this script began (it marks the folder first) without the
# current stamp, unfinished or made by an older version, is made anew; any other folder that
# is not empty is left alone, and the script refuses to run in it.
# The DLLs of the cross-built Qt (GLOAMRUN_WINDOWS_PREFIX) and of the MinGW runtime are found
# through WINEPATH, as they would be beside the program in an installed copy.
set -euo pipefail
wine=/usr/lib/wine/wine64
if [[ ! -x $wine ]]; then
  echo "gloamrun: Wine is missing: install Debian's wine64 package (scripts/windows.sh does)" >&2
  exit 127
fi
here=$(cd "$(dirname "$0")" && pwd)
WINEPREFIX=$(bash "$here/cache-folders.sh" GLOAMRUN_WINEPREFIX)
export WINEPREFIX
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer prompts, no menu entries written into the host's desktop, and no
# debugger for a program that crashes: with Wine's debugger, a crash either waited for a click
# on its dialog or, now and then, ended with status 0 as if the program had passed; without
# it, the program ends at once with the exception's code (an access violation ends with 5).
# Any overrides of the caller's come after these.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# The prefix's make-up, written into its stamp; change it when the prefix is made differently.
layout="Arial files and registry entries; null display driver; no sound driver"
stamp=$WINEPREFIX/.gloamrun-ready
# Written into the folder before anything else, so that a prefix left unfinished is known as
# this script's own. (Prefixes made before the mark existed carry the stamp alone.)
mark=$WINEPREFIX/.gloamrun-prefix
made() { [[ -f $stamp && $(<"$stamp") == "$layout" ]]; }
ours() { [[ -f $mark || -f $stamp ]]; }
# foreign: something is there that this script did not make (an empty folder is taken as given).
foreign() {
  [[ -e $WINEPREFIX ]] && ! ours && { [[ ! -d $WINEPREFIX ]] || [[ -n $(ls -A "$WINEPREFIX") ]]; }
}
refuse_foreign() {
  if foreign; then
    echo "gloamrun: $WINEPREFIX was not made by wine-run.sh and is left alone; set GLOAMRUN_WINEPREFIX to a new folder" >&2
    exit 1
  fi
}
if ! made; then
  refuse_foreign  # before the lock, whose file goes beside the prefix
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if ! made; then
    refuse_foreign
    if ours; then rm -rf "$WINEPREFIX"; fi
    mkdir -p "$WINEPREFIX"
    : >"$mark"
    # One server through all the steps (wine-server.sh says why); its holder, the first
    # program, makes the prefix, without a display.
    # shellcheck source=scripts/windows/wine-server.sh
    source "$here/wine-server.sh"
    DISPLAY='' hold_wine_server "$wine"
    set_up() {
      # The tests draw offscreen and play no sound: no display or sound drivers, whose probing
      # otherwise costs seconds for every message box.
      "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f &&
        "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f &&
        /usr/bin/python3 "$here/arial-from-liberation.py" /usr/share/fonts/truetype/liberation2 \
          "$WINEPREFIX/drive_c/windows/Fonts" "$WINEPREFIX/drive_c/arial.reg" &&
        "$wine" reg import 'C:\arial.reg' &&
        rm "$WINEPREFIX/drive_c/arial.reg"
    }
    if ! said=$(set_up 2>&1); then
      echo "gloamrun: could not set up the Wine prefix $WINEPREFIX: ${said//$'\n'/ }" >&2
      exit 1
    fi
    release_wine_server
    # The server writes the registry out as it ends.
    /usr/lib/wine/wineserver64 -w
    printf '%s\n' "$layout" >"$stamp"
  fi
  flock -u 9
  exec 9>&-
fi

# windows_path DIR: DIR on Wine's drive Z:, which maps the whole file system.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
deps=${GLOAMRUN_WINDOWS_PREFIX:-$(bash "$here/cache-folders.sh" GLOAMRUN_WINDOWS_PREFIX)}
dll_dirs=("$deps/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
path=""
for dir in "${dll_dirs[@]}"; do path+="$(windows_path "$dir");"; done
export WINEPATH="$path${WINEPATH:-}"
# Wine keeps the host's QT_* variables (the host's Qt settings) away from Windows programs and
# gives them WINEQT_* under the name QT_* instead: pass ours on that way.
while IFS='=' read -r name _; do
  [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(env)
exec "$wine" "$@"
