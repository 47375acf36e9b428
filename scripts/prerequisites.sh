#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building the game (build), building its Debian package
# (package), running the tests (test) or the benchmark of the game logic (bench) needs, when
# they are missing; as root, or through sudo (scripts/ensure-packages.sh). The lists are in
# scripts/packages.sh.
# Usage: scripts/prerequisites.sh build|package|test|bench
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
case ${1:-} in
  build) packages=("${BUILD_PACKAGES[@]}") ;;
  package) packages=("${PACKAGE_PACKAGES[@]}") ;;
  test) packages=("${TEST_PACKAGES[@]}") ;;
  bench) packages=("${BENCH_PACKAGES[@]}") ;;
  *)
    echo "usage: $0 build|package|test|bench" >&2
    exit 2
    ;;
esac
exec bash scripts/ensure-packages.sh "${packages[@]}"
