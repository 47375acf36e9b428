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

here=$(cd "$(dirname "$0")" && pwd)
source "$here/web/build-page.sh"
if [[ ! -f bench/node_modules/lighthouse/package.json ]]; then
  echo "Installing Lighthouse from bench/package-lock.json..."
  (cd bench && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
exec node "$here/web/lighthouse.mjs" build/web/page "$@"
