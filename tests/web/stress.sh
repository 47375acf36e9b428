#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's suites in one engine, run again and again on two cores kept busy by other work, to
# find the tests that pass only when the machine is quick:
#
#   bash tests/web/stress.sh ENGINE [RUNS] [CORES] [FILE...]
#
# ENGINE is chromium, firefox-esr or webkit; RUNS defaults to 5; CORES (two core numbers,
# "0,1" by default) are the cores the run is pinned to with taskset, beside two busy loops
# pinned to the same cores. Give other cores to run engines side by side:
#
#   bash tests/web/stress.sh chromium 5 0,1 & bash tests/web/stress.sh firefox-esr 5 2,3 &
#   bash tests/web/stress.sh webkit 5 4,5 & wait
#
# FILE... are the test files run.sh runs (browsers.test.mjs, the suites, unless given). It stops
# at the first red run and prints its failures and where its whole output is; else it prints
# "N of N green". The busy loops end with the script, however it ends. The web preset must be
# built first (see docs/testing.md).
# shellcheck disable=SC2317 # stop and tree are run by the EXIT trap
set -euo pipefail
cd "$(dirname "$0")"
# The whole script is read before it runs (the braces, and the exit before the closing one),
# so that a change to this file during a run of an hour does not change the running script.
{
engine=${1:?usage: stress.sh ENGINE [RUNS] [CORES] [FILE...]}
runs=${2:-5}
cores=${3:-0,1}
shift $(($# < 3 ? $# : 3))
(($# > 0)) || set -- browsers.test.mjs
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a positive number, not $runs" >&2; exit 2; }
[[ $cores =~ ^[0-9]+,[0-9]+$ ]] || { echo "CORES must be two core numbers (0,1), not $cores" >&2; exit 2; }
command -v taskset >/dev/null || bash ../../scripts/ensure-packages.sh util-linux

logs=$(mktemp -d "${TMPDIR:-/tmp}/gloamrun-stress-$engine.XXXXXX")
# A run is waited for in the background, so that a signal ends the script at once, and ended
# whole: run.sh and every process under it (timeout, in a process group of its own, passes the
# signal on to Node, which closes its browsers).
busy=() runner=
tree() {
  local child
  for child in $(pgrep -P "$1"); do tree "$child"; done
  echo "$1"
}
stop() {
  local run=()
  [[ -z $runner ]] || mapfile -t run < <(tree "$runner")
  ((${#run[@]} == 0)) || kill "${run[@]}" 2>/dev/null || true
  ((${#busy[@]} == 0)) || kill "${busy[@]}" 2>/dev/null || true
  wait 2>/dev/null || true
  busy=() runner=
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
for _ in 1 2; do
  taskset -c "$cores" sh -c 'while :; do :; done' &
  busy+=($!)
done

# The pinned packages are installed once, when missing or older than the lock file, and never by
# run.sh here: its npm ci would empty node_modules under another engine's run in this folder.
export PUPPETEER_SKIP_DOWNLOAD=1
flock "${TMPDIR:-/tmp}/gloamrun-stress-npm.lock" sh -c \
  '[ node_modules/.package-lock.json -nt package-lock.json ] ||
     npm ci --ignore-scripts --no-audit --no-fund --loglevel=error'

for ((run = 1; run <= runs; run++)); do
  log=$logs/run-$run.log
  started=$SECONDS
  GLOAMRUN_BROWSERS=$engine GLOAMRUN_PACKAGES_READY=1 taskset -c "$cores" bash run.sh "$@" >"$log" 2>&1 &
  runner=$!
  status=0
  wait "$runner" || status=$?
  runner=
  if ((status == 0)); then
    echo "$engine: run $run of $runs green in $((SECONDS - started)) s"
  else
    echo "$engine: run $run of $runs red after $((SECONDS - started)) s; its output: $log" >&2
    # The spec reporter's list of failures, or the end of the output when no test ran.
    if grep -q '^✖ failing tests:' "$log"; then
      sed -n '/^✖ failing tests:/,$p' "$log" >&2
    else
      tail -n 40 "$log" >&2
    fi
    exit 1
  fi
done
rm -rf "$logs"
echo "$engine: $runs of $runs green"
exit 0
}
