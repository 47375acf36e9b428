#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no window can be opened, the game must name the fault in one plain line on
# stderr and exit with status 1, not abort with Qt's trace. One case a run (the table is in
# tests/window/CMakeLists.txt): the game starts with no display and no Qt platform chosen,
# plus the case's variables.
#
# The game runs as a copy whose qt.conf points at a plugin folder of the test's own, holding
# the platform plugins installed here but Wayland's: every machine then looks like a Debian
# with Qt's default platforms and without qt6-wayland, installed here or not.
# Usage: start-failure.sh GAME QT_PLUGIN_DIR EXPECTED_LINE_REGEX [VAR=value...]
set -u
usage="usage: start-failure.sh GAME QT_PLUGIN_DIR EXPECTED_LINE_REGEX [VAR=value...]"
game=${1:?$usage}
plugins=${2:?$usage}
expected=${3:?$usage}
shift 3
case_vars=${*:-(none)}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
err=$scratch/stderr
mkdir -p "$scratch/bin" "$scratch/plugins/platforms"
cp "$game" "$scratch/bin/gloamrun"
printf '[Paths]\nPlugins = %s\n' "$scratch/plugins" >"$scratch/bin/qt.conf"
for plugin in "$plugins"/platforms/*.so; do
  [[ $(basename "$plugin") == *wayland* ]] || ln -s "$plugin" "$scratch/plugins/platforms/"
done
game=$scratch/bin/gloamrun

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
  DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR="$scratch" "$@" \
  timeout 20 "$game" 2>"$err" >/dev/null
status=$?

fail() { echo "FAIL [$case_vars]: $*"; echo "--- stderr:"; cat "$err"; exit 1; }
((status == 1)) || fail "exit status $status, expected 1"
[[ $(wc -l <"$err") -eq 1 ]] || fail "expected exactly one line on stderr"
grep -qxE -- "$expected" "$err" || fail "the line does not match: $expected"
echo "PASS [$case_vars]: $(cat "$err")"
