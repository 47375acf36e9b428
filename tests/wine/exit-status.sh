#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A Windows program's failure is the run's failure: each way the probe can end, run through
# wine-run.sh (and some of them inside wine-session.sh as well), gives the status the table
# says.
#
#   exit-status.sh SCRIPTS_DIR PROBE.exe
set -uo pipefail
scripts=${1:?usage: exit-status.sh SCRIPTS_DIR PROBE.exe}
probe=${2:?usage: exit-status.sh SCRIPTS_DIR PROBE.exe}
missing=$(dirname "$probe")/no-such-program.exe

# the probe's arguments (or "missing": a program that is not there) | the status expected
# ("failure": any but 0) | run through wine-run.sh alone, or also inside wine-session.sh
# ("both"). An access violation ends with its code's low byte, 5; abort with 3. A status
# whose low byte is 0 must not read as success on Linux. The crash runs a few times: with
# Wine's debugger, it ended with 0 now and then.
cases=(
  "exit 0|0|both"
  "exit 1|1|both"
  "exit 42|42|alone"
  "exit 256|failure|alone"
  "crash|5|both"
  "crash|5|alone"
  "crash|5|alone"
  "crash|5|alone"
  "abort|3|alone"
  "missing|failure|both"
)

failures=0
# check HOW ARGS EXPECTED COMMAND...: runs COMMAND, bounded only to catch a hang, and compares.
check() {
  local how=$1 args=$2 expected=$3
  shift 3
  local status
  timeout 300 "$@" >/dev/null 2>&1
  status=$?
  local verdict=ok
  if [[ $status == 124 ]]; then
    verdict="FAIL (hung)"
  elif [[ $expected == failure && $status == 0 ]] || [[ $expected != failure && $status != "$expected" ]]; then
    verdict="FAIL (expected $expected)"
  fi
  printf '%-16s %-8s status %3s  %s\n' "$how" "$args" "$status" "$verdict"
  [[ $verdict == ok ]] || failures=$((failures + 1))
  if [[ $status == 124 ]]; then
    echo "FAIL: a run hung; the rest are not tried"
    exit 1
  fi
}

runs=0
for row in "${cases[@]}"; do
  IFS='|' read -r args expected how <<<"$row"
  if [[ $args == missing ]]; then
    program=("$missing")
  else
    read -ra words <<<"$args"
    program=("$probe" "${words[@]}")
  fi
  check "wine-run.sh" "$args" "$expected" bash "$scripts/wine-run.sh" "${program[@]}"
  runs=$((runs + 1))
  if [[ $how == both ]]; then
    check "wine-session.sh" "$args" "$expected" \
      bash "$scripts/wine-session.sh" bash "$scripts/wine-run.sh" "${program[@]}"
    runs=$((runs + 1))
  fi
done
if ((failures > 0)); then
  echo "FAIL: $failures of $runs runs ended with the wrong status"
  exit 1
fi
echo "PASS: every run ended with the status of its program"
