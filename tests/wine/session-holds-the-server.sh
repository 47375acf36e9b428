#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# wine-session.sh keeps the Wine server up while its command runs and lets it go when the
# command ends, however it ends. On a fresh prefix of its own:
#   - inside a session, the session's holder is among the prefix's programs (as the probe, a
#     program of the prefix, lists them), and outside one it is not;
#   - the server then ends on its own, after a session whose command ended and after a session
#     killed outright (SIGKILL, no trap runs).
# (exit-status.sh checks that the command's status is the session's.)
#
#   session-holds-the-server.sh SCRIPTS_DIR PROBE.exe
set -uo pipefail
scripts=${1:?usage: session-holds-the-server.sh SCRIPTS_DIR PROBE.exe}
probe=${2:?usage: session-holds-the-server.sh SCRIPTS_DIR PROBE.exe}
work=$(mktemp -d)
export GLOAMRUN_WINEPREFIX=$work/prefix WINEPREFIX=$work/prefix
wineserver=/usr/lib/wine/wineserver64
cleanup() {
  [[ -d $WINEPREFIX ]] && "$wineserver" -k 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
# server_ends: waits for the prefix's Wine server to end, bounded only to catch a hang.
server_ends() { timeout 300 "$wineserver" -w; }
# holder_listed: whether the probe, run through wine-run.sh, sees the session's holder.
holder_listed() {
  local listed
  listed=$(bash "$scripts/wine-run.sh" "$probe" processes 2>&1) || fail "the probe failed: $listed"
  grep -qix 'wine-holder\.exe' <<<"${listed//$'\r'/}"
}
export -f holder_listed fail
export scripts probe

echo "== outside a session (the prefix is made here)"
holder_listed && fail "wine-holder.exe is listed without a session"
server_ends || fail "the Wine server did not end after a program outside a session"

echo "== inside a session"
bash "$scripts/wine-session.sh" bash -c holder_listed ||
  fail "the session's holder is not among the prefix's programs"
server_ends || fail "the Wine server did not end after the session did"

echo "== a session killed while its command runs"
mkfifo "$work/running" "$work/go"
# The command says that it runs, then waits until it is let go.
bash "$scripts/wine-session.sh" bash -c 'echo >"$0"; read -r _ <"$1"' "$work/running" "$work/go" &
session=$!
# Opened for reading and writing, the pipes never block on their opening.
read -r -t 300 _ <>"$work/running" || fail "the session's command did not start"
kill -KILL "$session"
wait "$session" 2>/dev/null
ended=true
server_ends || ended=false
echo 1<>"$work/go" # lets the orphaned command end
$ended || fail "the Wine server did not end after the session was killed"
echo "PASS: the server was held for each session and ended after it"
