#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where no display can be opened, the game must say so in one plain line and exit
# with a failure status, not abort with Qt's trace.
set -u
game=${1:?usage: no-display.sh GAME}
err=$(mktemp)
trap 'rm -f "$err"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: \
  XDG_RUNTIME_DIR="$(dirname "$err")" timeout 20 "$game" 2>"$err" >/dev/null
status=$?

fail() { echo "FAIL: $*"; echo "--- stderr:"; cat "$err"; exit 1; }
((status != 0 && status < 124)) || fail "exit status $status, expected a plain failure"
[[ $(wc -l <"$err") -eq 1 ]] || fail "expected exactly one line on stderr"
grep -q 'no display' "$err" || fail "the line does not say that there is no display"
echo "PASS: $(cat "$err")"
