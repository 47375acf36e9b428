#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Checks that gloamrun.exe is reproducible: builds it once more from a fresh copy of the
# sources (another path, newer file times, a later hour) in another build folder, and
# compares the two byte for byte. On a difference, diffoscope shows where they differ.
#
#   reproducible-exe.sh BUILT.exe
#
# BUILT.exe is the gloamrun.exe of the windows preset's build, made from this source tree.
set -euo pipefail
built=$(realpath "${1:?usage: reproducible-exe.sh BUILT.exe}")
cd "$(dirname "$0")/../.."
jobs=$(nproc)

# The copy has no git history to date the build by (cmake/SourceDateEpoch.cmake): it gets the
# date of the first build, the last commit's.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]] && epoch=$(git log -1 --format=%ct 2>/dev/null); then
  export SOURCE_DATE_EPOCH=$epoch
fi

other=$(mktemp -d)
trap 'rm -rf "$other"' EXIT
# The working tree as it is (committed or not), without its build folders; the copy's files
# get the time of copying.
mkdir "$other/source"
tar --exclude=./build --exclude=./.git -cf - . | tar -xmf - -C "$other/source"
cmake -S "$other/source" -B "$other/build" --preset windows >"$other/configure.log" 2>&1 || {
  cat "$other/configure.log" >&2
  exit 1
}
nice cmake --build "$other/build" --target gloamrun -j"$jobs" >"$other/build.log" 2>&1 || {
  tail -n 40 "$other/build.log" >&2
  exit 1
}
again=$other/build/window/gloamrun.exe

if cmp -s "$built" "$again"; then
  echo "gloamrun.exe is reproducible: $(sha256sum <"$built" | cut -d' ' -f1)"
  exit 0
fi
echo "FAIL: gloamrun.exe differs when built again in another folder" >&2
if command -v diffoscope >/dev/null; then
  diffoscope --no-progress "$built" "$again" >&2 || true
else
  cmp -l "$built" "$again" | head -n 20 >&2 || true
fi
exit 1
