#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Gloamrun and runs every test: the release build, then the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, then the game logic
# cross-built for Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
bash scripts/ensure-packages.sh "${TEST_PACKAGES[@]}"

jobs=$(nproc)
for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j"$jobs" --no-tests=error
done

# The logic cross-built for Windows and tested under Wine, so that nothing Linux-only slips
# into it. (The whole Windows build, with Qt, is scripts/windows.sh.)
echo "== windows-logic build"
source scripts/windows/cache-folders.sh
bash scripts/windows/build-deps.sh --logic-only "$GLOAMRUN_WINDOWS_CACHE"
cmake --preset windows-logic >/dev/null
cmake --build --preset windows-logic -j"$jobs"
echo "== windows-logic tests (under Wine)"
ctest --preset windows-logic -j"$jobs" --no-tests=error
