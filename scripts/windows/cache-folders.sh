#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The folders of the Windows build's cache, named here alone. Sourced, it exports them;
# run with one of their names, it prints that one (cmake/mingw-w64-x86_64.cmake and
# wine-run.sh ask so).
#   GLOAMRUN_WINDOWS_CACHE   the cache: as set, else $XDG_CACHE_HOME/gloamrun-windows
#                            ($XDG_CACHE_HOME being ~/.cache when unset)
#   GLOAMRUN_WINDOWS_PREFIX  the cross-built Qt, libjpeg-turbo and GoogleTest: <cache>/prefix,
#                            where scripts/windows/build-deps.sh installs them
#   GLOAMRUN_WINEPREFIX      the Wine prefix of the tests: as set, else <cache>/wine
export GLOAMRUN_WINDOWS_CACHE=${GLOAMRUN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gloamrun-windows}
export GLOAMRUN_WINDOWS_PREFIX=$GLOAMRUN_WINDOWS_CACHE/prefix
export GLOAMRUN_WINEPREFIX=${GLOAMRUN_WINEPREFIX:-$GLOAMRUN_WINDOWS_CACHE/wine}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  case ${1:-} in
    GLOAMRUN_WINDOWS_CACHE | GLOAMRUN_WINDOWS_PREFIX | GLOAMRUN_WINEPREFIX) printf '%s\n' "${!1}" ;;
    *)
      echo "usage: $0 GLOAMRUN_WINDOWS_CACHE|GLOAMRUN_WINDOWS_PREFIX|GLOAMRUN_WINEPREFIX" >&2
      exit 2
      ;;
  esac
fi
