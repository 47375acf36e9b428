#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's tests in Chromium, Firefox ESR and WebKit: installs the pinned npm packages (no
# browser is downloaded: the tests drive Debian's), then runs every *.test.mjs here, one file
# at a time; browsers.test.mjs runs the suites in one browser after the other (WebKit on a
# private X server of its own). A skipped test or one left to do fails the run as a failed one
# does.
set -euo pipefail
cd "$(dirname "$0")"

# Node 18 (Debian 12's) runs the harness as well; npm comes apart from Debian's nodejs.
node_major=$(node -p 'process.versions.node.split(".")[0]')
if ((node_major < 18)); then
  echo "the page's tests need Node 18 or later, not $(node --version)" >&2
  exit 1
fi
command -v npm >/dev/null || bash ../../scripts/ensure-packages.sh npm

export PUPPETEER_SKIP_DOWNLOAD=1
# GLOAMRUN_PACKAGES_READY=1: the caller has installed them (stress.sh, for runs side by side).
[[ ${GLOAMRUN_PACKAGES_READY:-} == 1 ]] || npm ci --ignore-scripts --no-audit --no-fund --loglevel=error

(($# > 0)) || set -- *.test.mjs
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
# One file at a time, each in a Node of its own (browsers.test.mjs runs the three browsers one
# after the other); the time limit only ends a run that hangs.
for file in "$@"; do
  timeout 3600 node --test \
    --test-reporter=spec --test-reporter-destination=stdout \
    --test-reporter=tap --test-reporter-destination="$report.$file" \
    "$file" || status=$?
  cat "$report.$file" >>"$report" 2>/dev/null || true
  rm -f "$report.$file"
done

# The sum over the files of one counter of the TAP summaries.
count() { sed -n "s/^# $1 \([0-9]*\)$/\1/p" "$report" | awk '{ n += $1 } END { print n + 0 }'; }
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
