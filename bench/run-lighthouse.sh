#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lighthouse on the web page against the text floor (one label in the page's face), side by
# side in one run of Debian's headless Chromium: its mobile and desktop runs, five visits of
# each page in each, from the page benchmark's own server (gzip, ETag and Last-Modified, as a
# static host serves). Prints the first and the largest contentful paint, the four
# categories' scores and the game's ratios to the floor; judges nothing.
#
# Usage: bench/run-lighthouse.sh [PAGE_FOLDER...] [--rounds N] [--presets mobile,desktop]
#   PAGE_FOLDER  other builds of the page (a copy of build/web/page from before a change),
#                measured in the same rounds after build/web/page
# Builds the page with the web preset (a moment when it is up to date) and installs
# Lighthouse from bench/package-lock.json if it is missing (no browser is downloaded).
set -euo pipefail

if [[ "${1:-}" == -h || "${1:-}" == --help ]]; then
  sed -n '/^# Usage:/,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
  exit 0
fi
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
source "$root/scripts/packages.sh"
bash "$root/scripts/ensure-packages.sh" "${WEB_PACKAGES[@]}" chromium

cd "$root"
echo "Building the page (web preset)..."
# An existing build folder keeps its own settings (test.sh's builds the tests too).
[[ -f build/web/CMakeCache.txt ]] || cmake --preset web -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset web --target web_page -j"$(nproc)" >/dev/null
if [[ ! -f bench/node_modules/lighthouse/package.json ]]; then
  echo "Installing Lighthouse from bench/package-lock.json..."
  (cd bench && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
exec node "$here/web/lighthouse.mjs" build/web/page "$@"
