#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the desktop entry with desktop-file-validate and checks the keys the game relies on.
# Usage: check-desktop-entry.sh <desktop file> <application id>
set -euo pipefail
desktop=$1 app_id=$2

if ! command -v desktop-file-validate >/dev/null; then
  echo "SKIP: desktop-file-validate is missing (package desktop-file-utils)"
  exit 77
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

[[ $(basename "$desktop") == "$app_id.desktop" ]] || fail "$desktop is not named $app_id.desktop"

# desktop-file-validate exits non-zero on errors only; hints and warnings count too here.
report=$(desktop-file-validate "$desktop" 2>&1) || true
if [[ -n $report ]]; then
  echo "$report" >&2
  fail "desktop-file-validate reported problems"
fi

# key=value of the [Desktop Entry] group.
value() {
  sed -n '/^\[Desktop Entry\]/,/^\[/p' "$desktop" | sed -n "s/^$1=//p" | head -n 1
}
expect() {
  local got
  got=$(value "$1")
  [[ $got == "$2" ]] || fail "$1 is '$got', expected '$2'"
}
expect Type Application
expect Name Gloamrun
expect Exec gloamrun
expect Icon "$app_id"
expect Terminal false
[[ -n $(value 'Comment\[ru\]') ]] || fail "no Russian Comment[ru]"
[[ -n $(value Comment) ]] || fail "no default Comment"
[[ ";$(value Categories)" == *";Game;"* ]] || fail "Categories lack Game"
echo "OK: $desktop"
