#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions a program runs from its first instruction (the dynamic loader's)
# to its first frame, with callgrind, and writes that count as a callgrind dump.
#
# Usage: callgrind-to-first-frame.sh PROGRAM DUMP
# Runs PROGRAM with Qt's xcb platform on the X display in DISPLAY (a private Xvfb, with no
# window manager). The first frame ends when QBackingStore::flush, which hands the painted
# window to the platform, first returns: callgrind's --dump-after writes the counts of all
# threads at exactly that moment, as the dump numbered 1; the program is then killed.
set -euo pipefail

program=${1:?usage: callgrind-to-first-frame.sh PROGRAM DUMP}
dump=${2:?usage: callgrind-to-first-frame.sh PROGRAM DUMP}
: "${DISPLAY:?callgrind-to-first-frame.sh needs an X display in DISPLAY}"
timeout_s=600

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM=xcb \
  valgrind --tool=callgrind --dump-after='QBackingStore::flush*' \
  --callgrind-out-file="$work/out" "$program" >"$work/log" 2>&1 &
pid=$!

# Callgrind writes "totals:" last, so a dump that has it is whole.
first="$work/out.1"
for ((waited = 0; waited < timeout_s * 10; waited++)); do
  if [[ -f "$first" ]] && grep -q '^totals:' "$first"; then break; fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "callgrind-to-first-frame.sh: $program ended before its first frame:" >&2
    cat "$work/log" >&2
    exit 1
  fi
  sleep 0.1
done
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
if [[ ! -f "$first" ]] || ! grep -q '^totals:' "$first"; then
  echo "callgrind-to-first-frame.sh: no first frame from $program within ${timeout_s} s" >&2
  exit 1
fi
mv "$first" "$dump"
