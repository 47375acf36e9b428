#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no window can be opened, the game must name the fault in one plain line on
# stderr and exit with status 1, not abort with Qt's trace. One case a run (the table is in
# tests/window/CMakeLists.txt): the game starts with no display and no Qt platform chosen,
# plus the case's variables.
# Usage: start-failure.sh GAME EXPECTED_LINE_REGEX [VAR=value...]
# Exits 77 (skipped) for the Wayland case on a machine where qt6-wayland is installed.
set -u
game=${1:?usage: start-failure.sh GAME EXPECTED_LINE_REGEX [VAR=value...]}
expected=${2:?usage: start-failure.sh GAME EXPECTED_LINE_REGEX [VAR=value...]}
shift 2
case_vars=${*:-(none)}

if [[ " $* " == *" QT_QPA_PLATFORM=wayland "* ]] \
  && dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'install ok installed'; then
  echo "SKIP: qt6-wayland is installed here; the case needs a machine without it"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
err=$scratch/stderr

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
  DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$scratch" "$@" \
  timeout 20 "$game" 2>"$err" >/dev/null
status=$?

fail() { echo "FAIL [$case_vars]: $*"; echo "--- stderr:"; cat "$err"; exit 1; }
((status == 1)) || fail "exit status $status, expected 1"
[[ $(wc -l <"$err") -eq 1 ]] || fail "expected exactly one line on stderr"
grep -qxE -- "$expected" "$err" || fail "the line does not match: $expected"
echo "PASS [$case_vars]: $(cat "$err")"
