#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs ctest with a test preset and then fails on any skipped test that tests/skipped-tests.tsv
# does not name as skipped in that build (tests/check-skips.py): ctest passes a run whose tests were
# skipped, and cannot see a QtTest QSKIP at all.
# Usage: run-ctest.sh <preset> [more ctest options]
set -uo pipefail
preset=${1:?usage: run-ctest.sh <preset> [ctest options]}
shift
here=$(cd "$(dirname "$0")" && pwd)
report=$(mktemp --suffix=.xml)
trap 'rm -f "$report"' EXIT

status=0
# Every test's whole output goes into the report: a QtTest skip shows only there.
ctest --preset "$preset" --output-junit "$report" --test-output-size-passed 100000000 \
  --test-output-size-failed 100000000 "$@" || status=$?
if [[ ! -s $report ]]; then
  echo "run-ctest: ctest wrote no report, so skipped tests cannot be told" >&2
  exit 1
fi
python3 "$here/check-skips.py" "$report" "$preset" "$here/skipped-tests.tsv" || status=1
exit "$status"
