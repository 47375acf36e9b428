#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian, the Debian package checker, on the package that packaging.deb built, and
# fails on any error or warning, and on any hardening tag (hardening-no-fortify-functions,
# hardening-no-bindnow, ... are only informational, but the release build is hardened as a
# Debian build is: cmake/Hardening.cmake); other informational tags are shown and allowed.
# Installs lintian (scripts/ensure-packages.sh) when it is missing.
# Usage: check-lintian.sh <folder with the .deb> <ensure-packages.sh>
set -euo pipefail
out=$1 ensure=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

if ! command -v lintian >/dev/null; then
  bash "$ensure" lintian || { echo "SKIP: lintian is missing and could not be installed"; exit 77; }
fi
debs=("$out"/gloamrun_*.deb)
[[ -f ${debs[0]} ]] || fail "no package in $out (packaging.deb builds it)"
deb=${debs[0]}

echo "== lintian $(basename "$deb")"
status=0
# --info shows what each informational tag means; --pedantic tags are not asked for.
report=$(lintian --info --display-info --color never "$deb" 2>&1) || status=$?
echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then fail "lintian reported errors or warnings"; fi
if grep -E '^[A-Z]: [^ ]+: hardening-' <<<"$report"; then fail "lintian reported hardening tags"; fi
((status == 0)) || fail "lintian failed (status $status)"
echo "OK: lintian shows no error, warning or hardening tag"
