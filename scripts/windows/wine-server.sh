# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Keeps one Wine server alive across many programs. Sourced; gives two functions:
#
#   hold_wine_server WINE...   starts, through WINE... (a command that runs a Windows program on
#                              the prefix: "$wine", or wine-run.sh), a program that stays one of
#                              the prefix's Wine server's clients (wine-holder.c), and returns
#                              once it runs: the server is then up and stays up. On a prefix
#                              not made yet, this first program makes it.
#   release_wine_server        ends that program; the server then ends as it always does, a few
#                              seconds after its last program, without killing what another run
#                              on the same prefix may still have running in it.
#
# Why: a Wine server ends about three seconds after its last program has ended, and a program
# that starts just as it ends fails without having run ("wine client error:0: recvmsg:
# Connection reset by peer"). With programs started one after another, as ctest and the
# player's check start them, that moment comes sooner or later.
#
# The holder is watched by a shell that reads a pipe from this one and kills the holder when
# the pipe ends: at release_wine_server, or when this shell ends, whichever way (even killed
# outright, as the kernel then closes the pipe). Bash gives no other child of this shell the
# pipe's end.

wine_holder_watcher=""
wine_holder_input=""
hold_wine_server() {
  local sign=gloamrun-holds-the-wine-server source dir attempt line said
  source=$(dirname "${BASH_SOURCE[0]}")/wine-holder.c
  for attempt in 1 2 3; do
    dir=$(mktemp -d)
    x86_64-w64-mingw32-gcc-posix -O2 -s -o "$dir/wine-holder.exe" "$source" || {
      echo "wine-server: could not build $source with mingw-w64" >&2
      rm -rf "$dir"
      return 1
    }
    # The watcher: exits with 1 when the holder had ended before it was let go.
    coproc WINE_HOLDER {
      set +e # whatever the caller's options
      "$@" "$dir/wine-holder.exe" "$sign" 2>&1 &
      holder=$!
      exec >/dev/null # the holder alone writes to the pipe, which ends when it does
      read -r _ || true
      ended=0
      kill "$holder" 2>/dev/null || ended=1
      wait "$holder" 2>/dev/null
      rm -rf "$dir"
      exit "$ended"
    }
    wine_holder_watcher=$WINE_HOLDER_PID
    wine_holder_input=${WINE_HOLDER[1]}
    said=""
    # Bounded only to catch a hang: making a prefix on a loaded machine takes minutes.
    while IFS= read -r -t 900 line <&"${WINE_HOLDER[0]}"; do
      [[ $line == "$sign"* ]] && return 0
      said+=" ${line%$'\r'}"
    done
    release_wine_server 2>/dev/null
    echo "wine-server: the program to hold the Wine server did not run (try $attempt):$said" >&2
    # Tried again only when its first call met a server that was just ending.
    [[ $said == *"wine client error"* ]] || return 1
  done
  return 1
}

release_wine_server() {
  [[ -n $wine_holder_watcher ]] || return 0
  local input=$wine_holder_input
  exec {input}>&-
  wait "$wine_holder_watcher" 2>/dev/null ||
    echo "wine-server: the program holding the Wine server had ended before it was let go" >&2
  wine_holder_watcher=""
}
