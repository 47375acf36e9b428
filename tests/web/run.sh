#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's tests in Chromium and Firefox ESR: installs the pinned npm packages (no browser
# is downloaded: the tests drive Debian's), then runs every *.test.mjs here, one file at a
# time; browsers.test.mjs runs the suites in one browser after the other. A skipped test or
# one left to do fails the run as a failed one does.
set -euo pipefail
cd "$(dirname "$0")"

node_major=$(node -p 'process.versions.node.split(".")[0]')
if ((node_major < 20)); then
  echo "the page's tests need Node 20 or later, not $(node --version)" >&2
  exit 1
fi

export PUPPETEER_SKIP_DOWNLOAD=1
npm ci --ignore-scripts --no-audit --no-fund --loglevel=error

(($# > 0)) || set -- *.test.mjs
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
node --test --test-concurrency=1 --test-timeout=600000 \
  --test-reporter=spec --test-reporter-destination=stdout \
  --test-reporter=tap --test-reporter-destination="$report" \
  "$@" || status=$?

count() { sed -n "s/^# $1 \([0-9]*\)$/\1/p" "$report" | tail -1; }
tests=$(count tests) passed=$(count pass)
if [[ -z "$tests" || "$tests" -eq 0 ]]; then
  echo "no page test ran" >&2
  exit 1
fi
if ((status == 0 && passed != tests)); then
  echo "$((tests - passed)) of $tests page tests were skipped or left to do: that is no pass" >&2
  exit 1
fi
exit "$status"
