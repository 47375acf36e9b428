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
# scripts/windows/cache-folders.sh names them). It is made on
# first use (wineboot), with Liberation Sans installed under the name Arial (its files, and its
# entries in the registry's list of fonts) as a real Windows machine has Arial, without display
# or sound drivers, and stamped with its make-up when complete: a prefix without that stamp
# (unfinished, or made by an older version of this script) is made anew.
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
# No Mono or Gecko installer prompts, and no menu entries written into the host's desktop.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

# The prefix's make-up, written into its stamp; change it when the prefix is made differently.
layout="Arial files and registry entries; null display driver; no sound driver"
stamp=$WINEPREFIX/.gloamrun-ready
made() { [[ -f $stamp && $(<"$stamp") == "$layout" ]]; }
if ! made; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if ! made; then
    rm -rf "$WINEPREFIX"
    DISPLAY='' "$wine" wineboot --init >/dev/null 2>&1
    # The tests draw offscreen and play no sound: no display or sound drivers, whose probing
    # otherwise costs seconds for every message box.
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
    /usr/bin/python3 "$here/arial-from-liberation.py" /usr/share/fonts/truetype/liberation2 \
      "$WINEPREFIX/drive_c/windows/Fonts" "$WINEPREFIX/drive_c/arial.reg"
    "$wine" reg import 'C:\arial.reg' >/dev/null 2>&1
    rm "$WINEPREFIX/drive_c/arial.reg"
    /usr/lib/wine/wineserver64 -w 2>/dev/null || true
    printf '%s\n' "$layout" >"$stamp"
  fi
  flock -u 9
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
