#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Gloamrun and runs every test: the release build, then the
# whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the logic's tests
# under clang's too (and a bounded run of its fuzz target), then the game logic
# cross-built for Windows under Wine and compiled to WebAssembly under Node, and the web page
# in three browsers: Chromium, Firefox ESR and WebKit. A skipped test fails the run, unless
# tests/skipped-tests.tsv names it as skipped in that build (tests/run-ctest.sh; the page's
# tests count their own).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
bash scripts/ensure-packages.sh "${TEST_PACKAGES[@]}"

jobs=$(nproc)
for preset in release asan clang-sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" -DBUILD_TESTING=ON >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset tests"
  if [[ $preset == release && $(id -u) -ne 0 ]] && command -v sudo >/dev/null; then
    # packaging.deb_install_remove installs the package into a scratch root as root, through
    # sudo without a password: sudo asks for it now, once (else that test fails).
    sudo -v || true
  fi
  bash tests/run-ctest.sh "$preset" -j"$jobs" --no-tests=error
done

# The logic cross-built for Windows and tested under Wine, so that nothing Linux-only slips
# into it. (The whole Windows build, with Qt, is scripts/windows.sh.)
echo "== windows-logic build"
source scripts/windows/cache-folders.sh
bash scripts/windows/build-deps.sh --logic-only "$GLOAMRUN_WINDOWS_CACHE"
cmake --preset windows-logic -DBUILD_TESTING=ON >/dev/null
cmake --build --preset windows-logic -j"$jobs"
echo "== windows-logic tests (under Wine)"
# One Wine server for the whole run, so that no test meets one that is just ending.
bash scripts/windows/wine-session.sh bash tests/run-ctest.sh windows-logic -j"$jobs" --no-tests=error

# The logic as WebAssembly, as the browser edition runs it, with its tests under Node.
echo "== web build"
cmake --preset web -DBUILD_TESTING=ON >/dev/null
cmake --build --preset web -j"$jobs"
echo "== web tests (logic under Node; the page under Orca)"
bash tests/run-ctest.sh web -j"$jobs" --no-tests=error
echo "== web page tests (in Chromium, Firefox ESR and WebKit)"
bash tests/web/run.sh
