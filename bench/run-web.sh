#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Web page benchmark: the browser edition against a text floor (one label in the page's face),
# side by side in one run of Debian's headless Chromium, each visit a first one with a cold
# cache, served from the loopback: bytes on the wire, the first complete paint, the game
# logic's start and the first press answered, as ratios to the floor's paint, and where the
# game's time goes. Prints plain text; judges nothing.
#
# Usage: bench/run-web.sh [PAGE_FOLDER...] [--rounds N] [--traces N] [--profiles loopback,fast-4g,slow-3g]
#   PAGE_FOLDER  other builds of the page (a copy of build/web/page from before a change),
#                measured in the same rounds after build/web/page
# Builds the page with the web preset (a moment when it is up to date) and installs the page
# tests' pinned npm packages (puppeteer-core; no browser is downloaded) if they are missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/web/build-page.sh"
ensure_puppeteer
exec node "$here/web/measure.mjs" build/web/page "$@"
