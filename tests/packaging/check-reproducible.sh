#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from the same sources, as the README says (release preset,
# cpack -G DEB), in two folders of different names and at two different times, and checks
# that the two packages are the same bytes, and that their files are dated by the sources
# (SOURCE_DATE_EPOCH: the last commit), not by the clock. When they differ, diffoscope shows
# where. The sources are the last commit of the given checkout, cloned twice (uncommitted
# changes are not in them); a source tree without git is copied twice instead.
# Usage: check-reproducible.sh <source dir> <scratch dir>
set -euo pipefail
source_dir=$1 scratch=$2

for tool in git cmake cpack dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing"
    exit 77
  fi
done

fail() { echo "FAIL: $*" >&2; exit 1; }

# The package's dates must come from the sources, not from a caller's setting.
unset SOURCE_DATE_EPOCH
rm -rf "$scratch"
mkdir -p "$scratch"
# Two folders whose paths differ, in length too.
first=$scratch/a
second=$scratch/second-build-of-the-same-sources

if [[ -e $source_dir/.git ]]; then
  commit=$(git -C "$source_dir" rev-parse HEAD)
  expected_epoch=$(git -C "$source_dir" log -1 --format=%ct)
  if [[ -n $(git -C "$source_dir" status --porcelain --untracked-files=no) ]]; then
    echo "(the working tree has uncommitted changes: the builds are of the last commit)"
  fi
  for dir in "$first" "$second"; do
    git clone -q --no-checkout "$source_dir" "$dir"
    git -C "$dir" checkout -q --detach "$commit"
  done
  echo "== sources: commit $commit, dated $expected_epoch"
else
  expected_epoch=""
  for dir in "$first" "$second"; do
    mkdir -p "$dir"
    tar -C "$source_dir" --exclude=./build -cf - . | tar -C "$dir" -xf -
  done
  echo "== sources: $source_dir, no git"
fi

# build DIR: configures, builds and packages as the README's commands do; prints the .deb.
build() {
  local dir=$1 log=$1.log
  (
    cd "$dir"
    cmake --preset release -DBUILD_TESTING=OFF -DGLOAMRUN_BENCH=OFF
    cmake --build --preset release -j"$(nproc)"
    cd build/release
    cpack -G DEB
  ) >"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "the build in $dir failed (log: $log)"; }
  local debs=("$dir"/build/release/gloamrun_*.deb)
  [[ -f ${debs[0]} ]] || fail "no package in $dir/build/release"
  echo "${debs[0]}"
}

started=$(date +%s)
echo "== first build, in $first, at $(date -u -d "@$started" '+%F %T') UTC"
deb1=$(build "$first")
# The second build starts on a later second than the first (it always does, after a build).
while (($(date +%s) <= started)); do sleep 0.2; done
echo "== second build, in $second, at $(date -u '+%F %T') UTC"
deb2=$(build "$second")

echo "== compare $(basename "$deb1")"
if ! cmp "$deb1" "$deb2"; then
  if command -v diffoscope >/dev/null; then
    diffoscope --text - --no-progress "$deb1" "$deb2" | head -n 300 || true
  else
    echo "(diffoscope is missing: it would show where they differ)"
  fi
  fail "two builds of the same sources gave different packages"
fi

# One date for every file and folder of the package: the sources' date.
dates=$(dpkg-deb --fsys-tarfile "$deb1" | TZ=UTC tar -tv --full-time | awk '{print $4 " " $5}' | sort -u)
[[ $(wc -l <<<"$dates") -eq 1 ]] || fail "the package's files carry several dates: $dates"
if [[ -n $expected_epoch ]]; then
  expected=$(date -u -d "@$expected_epoch" '+%F %T')
  [[ $dates == "$expected" ]] || fail "the package's files are dated $dates, the last commit $expected"
fi
size=$(stat -c %s "$deb1")
rm -rf "$first" "$second"
echo "OK: both builds gave the same $(basename "$deb1") ($size bytes), dated $dates UTC"
