#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's licence information: `reuse lint` reports the source tree compliant with the
# REUSE rules, and the Debian copyright file generated from it
# (scripts/debian-copyright.sh) gives every file the licence REUSE gives it: the last Files
# paragraph whose pattern matches the file names that licence, as DEP-5 reads it.
# Usage: check-licences.sh <source dir> <scratch dir>
set -euo pipefail
source_dir=$1 scratch=$2

if ! command -v reuse >/dev/null; then
  echo "SKIP: reuse is missing (package reuse)"
  exit 77
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$scratch"
mkdir -p "$scratch"

echo "== reuse lint"
(cd "$source_dir" && reuse lint) || fail "reuse lint: the project is not REUSE-compliant"

echo "== the generated copyright file"
bash "$source_dir/scripts/debian-copyright.sh" "$source_dir" >"$scratch/copyright" \
  || fail "scripts/debian-copyright.sh failed"
# "pattern<TAB>licence" for every pattern of every Files paragraph, in order.
awk '
  /^Files: / { files = substr($0, 8); infiles = 1; next }
  infiles && /^ / { files = files " " substr($0, 2); next }
  { infiles = 0 }
  /^License: / && files != "" {
    n = split(files, pattern, " ")
    for (i = 1; i <= n; i++) print pattern[i] "\t" substr($0, 10)
    files = ""
  }' "$scratch/copyright" >"$scratch/patterns"
[[ -s $scratch/patterns ]] || fail "the copyright file has no Files paragraphs"
# "file<TAB>licence" as REUSE reports it.
(cd "$source_dir" && reuse spdx) | awk '
  /^FileName: / { file = substr($0, 13) }
  /^LicenseInfoInFile: / { print file "\t" substr($0, 20) }' >"$scratch/reuse"
count=0
while IFS=$'\t' read -r file licence; do
  dep5=
  while IFS=$'\t' read -r pattern named; do
    # shellcheck disable=SC2053  # a DEP-5 pattern: "*" matches "/" too, as in [[ == ]]
    [[ $file == $pattern ]] && dep5=$named
  done <"$scratch/patterns"
  [[ $dep5 == "$licence" ]] || fail "$file: REUSE says $licence, the copyright file '${dep5}'"
  count=$((count + 1))
done <"$scratch/reuse"
((count > 100)) || fail "only $count files checked"
echo "the copyright file agrees with REUSE on $count files"
for licence in $(cut -f 2 "$scratch/reuse" | sort -u); do
  grep -qx "License: $licence" "$scratch/copyright" || fail "no License paragraph for $licence"
done
echo "OK: $source_dir"
