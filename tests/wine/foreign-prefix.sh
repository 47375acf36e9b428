#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# wine-run.sh never deletes a folder it did not make: pointed at one (a player's own Wine
# prefix, any folder with something in it), it says one line and fails, and the folder is as
# it was, with nothing new beside it.
#
#   foreign-prefix.sh SCRIPTS_DIR PROBE.exe
set -uo pipefail
scripts=${1:?usage: foreign-prefix.sh SCRIPTS_DIR PROBE.exe}
probe=${2:?usage: foreign-prefix.sh SCRIPTS_DIR PROBE.exe}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case fills $place (the prefix named) in its own way.
a_folder_with_a_file() { mkdir "$place" && echo "saved game" >"$place/save.txt"; }
a_wine_prefix() {
  mkdir -p "$place/drive_c/users" && echo "WINE REGISTRY Version 2" >"$place/system.reg"
}
a_file() { echo "not a folder" >"$place"; }
cases=(a_folder_with_a_file a_wine_prefix a_file)

# listing CASE: every path in the case's folder, and every file's checksum.
listing() { (cd "$work/$1" && find . | sort && find . -type f -exec sha1sum {} + | sort); }

failures=0
for name in "${cases[@]}"; do
  mkdir "$work/$name"
  place=$work/$name/prefix
  "$name"
  before=$(listing "$name")
  GLOAMRUN_WINEPREFIX=$place timeout 300 bash "$scripts/wine-run.sh" "$probe" exit 0 \
    >"$work/$name.out" 2>"$work/$name.err"
  status=$?
  after=$(listing "$name")
  lines=$(wc -l <"$work/$name.err")
  problems=()
  [[ $status != 0 ]] || problems+=("it ran")
  [[ $lines == 1 && ! -s $work/$name.out ]] || problems+=("it said $lines lines, not one")
  [[ $before == "$after" ]] ||
    problems+=("the folder changed: $(diff <(echo "$before") <(echo "$after") | head -n 6 | tr '\n' ' ')")
  echo "$name: status $status, said: $(head -c 300 "$work/$name.err")"
  if ((${#problems[@]} > 0)); then
    (IFS=';' && echo "  FAIL: ${problems[*]}")
    failures=$((failures + 1))
  fi
done
((failures == 0)) || exit 1
echo "PASS: each folder refused in one line and left as it was"
