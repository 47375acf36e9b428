#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the browser edition (the page in build/web/page/, its zip
# in build/web/) and serves the page on http://127.0.0.1:8686/, on the loopback address only,
# until interrupted. GLOAMRUN_WEB_PORT chooses another port.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${WEB_PACKAGES[@]}"

# The logic's tests under Node are test.sh's business: the page needs the game module alone.
cmake --preset web -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset web --target web_page -j"$(nproc)"

port=${GLOAMRUN_WEB_PORT:-8686}
echo "Gloamrun: open http://127.0.0.1:$port/ (Ctrl+C stops the server)"
# Python's server labels .wasm application/wasm, .webmanifest and .js as the browsers want.
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/page
