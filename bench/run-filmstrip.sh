#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a player on a slow phone sees in the page's first seconds: a cold first visit on
# DevTools' Slow 3G (400 kbit/s, 2 s of latency) in a phone-sized headless Chromium, and the
# frame painted by 1, 2 and 4 seconds written as a picture. Judges nothing.
#
# Usage: bench/run-filmstrip.sh [PAGE_FOLDER...] --out DIR [--at 1,2,4] [--profile slow-3g|fast-4g]
#   PAGE_FOLDER  other builds of the page (a copy of build/web/page from before a change),
#                visited after build/web/page
# Builds the page with the web preset (a moment when it is up to date) and installs the page
# tests' pinned puppeteer-core when missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/web/build-page.sh"
ensure_puppeteer
exec node "$here/web/filmstrip.mjs" build/web/page "$@"
