#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The whole Windows build on a Debian 12 machine, in one command:
#   1. installs the Debian packages it needs when missing (as root or through sudo);
#   2. builds Qt, libjpeg-turbo and GoogleTest for Windows from Debian's source packages into
#      a cache (scripts/windows/cache-folders.sh: ~/.cache/gloamrun-windows by default), unless
#      cached;
#   3. cross-builds the game and every test, and runs the tests under Wine, with one Wine
#      server held for the whole run (scripts/windows/wine-session.sh);
#   4. builds gloamrun.exe once more from a copy of the sources in another folder and checks
#      that both are the same bytes (scripts/windows/reproducible-exe.sh);
#   5. makes the portable .zip and the NSIS installer
#      (build/windows/packages/gloamrun-<v>-win64.*);
#   6. installs the installer into a Cyrillic path on a fresh Wine prefix on a private X
#      server, plays a turn, screenshots it, and uninstalls. The screenshots go into
#      build/windows/player-check/; with --screenshots they replace docs/windows.md's pictures
#      (docs/screenshot-windows*.png) instead, so that a plain run leaves the sources as it
#      found them.
# Prints the time of each step at the end.
#
#   windows.sh [--screenshots]
set -euo pipefail
cd "$(dirname "$0")/.."
shots=build/windows/player-check
case ${1-} in
  "") ;;
  --screenshots) shots=docs ;;
  *) echo "usage: windows.sh [--screenshots]" >&2; exit 2 ;;
esac
source scripts/packages.sh

source scripts/windows/cache-folders.sh
jobs=$(nproc)
times=()
# timed NAME COMMAND...: runs a step and notes how long it took.
timed() {
  local name=$1 start=$SECONDS
  shift
  echo "==== $name"
  "$@"
  times+=("$(printf '%-28s %4d s' "$name" $((SECONDS - start)))")
}
make_packages() { (cd build/windows && cpack -B packages); }

timed "packages (apt)" bash scripts/ensure-packages.sh "${WINDOWS_PACKAGES[@]}"
timed "Qt, libjpeg, GoogleTest" bash scripts/windows/build-deps.sh "$GLOAMRUN_WINDOWS_CACHE"
timed "configure" cmake --preset windows
timed "build" cmake --build --preset windows -j"$jobs"
timed "tests under Wine" bash scripts/windows/wine-session.sh \
  bash tests/run-ctest.sh windows -j"$jobs" --no-tests=error
timed "reproducible gloamrun.exe" bash scripts/windows/reproducible-exe.sh build/windows/window/gloamrun.exe
timed "zip and installer" make_packages
installer=build/windows/packages/gloamrun-$(sed -n 's/^project(Gloamrun VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)-win64.exe
mkdir -p "$shots"
timed "player check" bash scripts/windows/player-check.sh "$installer" "$shots"

echo "==== done"
ls -l build/windows/packages/*.zip build/windows/packages/*.exe
echo "screenshots of the player check: $shots/screenshot-windows*.png"
printf '%s\n' "${times[@]}"
echo "total                        $SECONDS s"
