#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A bounded run of a libFuzzer target that leaves its first texts as they are: what it finds
# goes into a folder made empty for the run, so that every run does the same work from the
# same texts (with a fixed -seed and -runs). A crash is kept beside that folder.
# Usage: run-bounded.sh <fuzzer> <first texts folder> <work folder> [libFuzzer options]
set -euo pipefail
fuzzer=${1:?usage: run-bounded.sh <fuzzer> <first texts> <work folder> [options]}
seeds=${2:?}
work=${3:?}
shift 3
if [[ ! -d $seeds ]] || [[ -z $(ls -A "$seeds") ]]; then
  echo "run-bounded: no first texts in $seeds (they are written when the target is built)" >&2
  exit 1
fi
rm -rf "$work/found"
mkdir -p "$work/found"
exec "$fuzzer" -artifact_prefix="$work/" "$@" "$work/found" "$seeds"
