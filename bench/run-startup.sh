#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the game's time, peak memory and instructions to its first frame,
# against an empty Qt window of the same size (the baseline), each on a private Xvfb.
# Prints plain text; the figures to read are the game/baseline ratios.
#
# Usage: bench/run-startup.sh [GAME] [--pairs N] [--warmup N] [--settle-ms N] [--each]
#   GAME     the game's executable; by default the release preset's, which is built first
#   options  for the time and memory measurement (see startup/measure_startup.cpp)
# The benchmark's own programs are built (Release) in build/startup-bench, or in the
# folder named by GLOAMRUN_STARTUP_BUILD.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
source "$root/scripts/packages.sh"
bash "$root/scripts/ensure-packages.sh" "${TEST_PACKAGES[@]}" \
  valgrind libx11-dev libxdamage-dev libxfixes-dev

# Runs a command with its output kept back unless it fails.
quietly() {
  local log
  log=$(mktemp)
  if ! "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

jobs=$(nproc)
if [[ $# -gt 0 && $1 != -* ]]; then
  game=$(realpath "$1")
  shift
else
  echo "Building the game (release preset)..."
  cd "$root"
  [[ -f build/release/CMakeCache.txt ]] || quietly cmake --preset release
  quietly cmake --build --preset release --target gloamrun -j"$jobs"
  game="$root/build/release/window/gloamrun"
fi

tools=${GLOAMRUN_STARTUP_BUILD:-$root/build/startup-bench}
echo "Building the baseline and the measuring tools (Release)..."
quietly cmake -S "$here/startup" -B "$tools" -DCMAKE_BUILD_TYPE=Release
quietly cmake --build "$tools" -j"$jobs"
baseline="$tools/startup_baseline"

echo
echo "== Time and peak memory to the first frame"
"$tools/measure_startup" "$@" "$game" "$baseline"

echo
echo "== Instructions to the first frame"
dumps=$(mktemp -d)
trap 'rm -rf "$dumps"' EXIT
xvfb=(xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp")
"${xvfb[@]}" "$here/startup/callgrind-to-first-frame.sh" "$game" "$dumps/game"
"${xvfb[@]}" "$here/startup/callgrind-to-first-frame.sh" "$baseline" "$dumps/baseline"
"$tools/first_frame_breakdown" "$dumps/game" "$dumps/baseline" \
  _dl_start main QApplication::QApplication QIcon::addFile TfrmGame::TfrmGame \
  Ui_TfrmGame::setupUi ApplyFormDescription QFontDatabasePrivate::ensureFontDatabase FcInit \
  LoadGlyphIcon ShowPicture DecodeJpegResource TfrmGame::FormCreate \
  QWidget::show QCoreApplication::exec dlopen
echo "(Qt 6 runs a smooth QImage::scaled of a large picture in QThreadPool workers: that is"
echo " the libQt6Gui work in other threads above, which the steps of the main thread miss.)"
