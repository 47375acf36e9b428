# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the page's benchmarks (bench/run-web.sh, run-lighthouse.sh, run-filmstrip.sh) after their
# usage comment: answers -h/--help with that comment, installs what building the page needs
# and Debian's chromium, and builds the page with the web preset (a moment when it is up to
# date). Leaves the caller in the source tree's root, with $root set to it, and
# ensure_puppeteer defined for the benches that drive Chromium themselves.
if [[ "${1:-}" == -h || "${1:-}" == --help ]]; then
  sed -n '/^# Usage:/,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'
  exit 0
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/packages.sh"
bash "$root/scripts/ensure-packages.sh" "${WEB_PACKAGES[@]}" chromium

cd "$root"
echo "Building the page (web preset)..."
# An existing build folder keeps its own settings (test.sh's builds the tests too).
[[ -f build/web/CMakeCache.txt ]] || cmake --preset web -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset web --target web_page -j"$(nproc)" >/dev/null

# The page tests' pinned puppeteer-core, installed when missing (no browser is downloaded).
ensure_puppeteer() {
  [[ -d tests/web/node_modules/puppeteer-core ]] && return
  echo "Installing puppeteer-core from tests/web/package-lock.json..."
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}
