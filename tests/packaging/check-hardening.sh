#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game's executable with hardening-check (devscripts), as Debian's tools check a
# package's programs: position-independent, stack protector, fortified libc calls, read-only
# relocations and immediate binding (cmake/Hardening.cmake); any of them missing fails.
# Control-flow protection is not asked for: the game is compiled with -fcf-protection, but
# Debian 12's C start files (Scrt1.o, crti.o, crtn.o of libc6-dev) carry no CET property, so
# the linker marks no program built here as CET-enabled. Installs devscripts
# (scripts/ensure-packages.sh) when hardening-check is missing.
# Usage: check-hardening.sh <gloamrun> <ensure-packages.sh>
set -euo pipefail
game=$1 ensure=$2

if ! command -v hardening-check >/dev/null; then
  bash "$ensure" devscripts || { echo "SKIP: hardening-check (devscripts) is missing and could not be installed"; exit 77; }
fi

echo "== hardening-check --nocfprotection $(basename "$game")"
if ! hardening-check --nocfprotection --verbose "$game"; then
  echo "FAIL: $game is not hardened as a Debian build is" >&2
  exit 1
fi
echo "OK: $(basename "$game") is hardened"
