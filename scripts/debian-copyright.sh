#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian copyright file (machine-readable format 1.0, DEP-5) of the source tree
# given, to standard output, from its REUSE licence information: what `reuse spdx` reports
# for every file (its SPDX header, or .reuse/dep5 for files that cannot carry one) and the
# licence texts in LICENSES/. Nothing in it is kept by hand.
#
# Files are grouped by licence and copyright. The largest group is "Files: *"; every other
# group names the highest folders ("dir/*") that hold its files alone, or else the files
# themselves, so no pattern covers a file of another group. Licences whose text Debian ships
# in /usr/share/common-licenses refer to it; the others carry their full text.
# Usage: debian-copyright.sh <source dir>
set -euo pipefail
source_dir=$1

if ! command -v reuse >/dev/null; then
  echo "debian-copyright.sh: reuse is missing (Debian package reuse)" >&2
  exit 1
fi

# The licence facts: one "path<TAB>licence<TAB>copyright" line for every file (several
# copyright statements are joined by the record separator, octal 036).
facts=$(cd "$source_dir" && reuse spdx | awk '
  function flush() {
    if (file != "") print file "\t" license "\t" copyright
    file = ""; license = ""; copyright = ""
  }
  function statement(text) {
    sub(/^[ \t]*(SPDX-FileCopyrightText:)?[ \t]*/, "", text)
    sub(/[ \t]*$/, "", text)
    if (text != "") copyright = copyright (copyright == "" ? "" : "\036") text
  }
  /^FileName: / { flush(); file = substr($0, 11); sub(/^\.\//, "", file); next }
  /^LicenseInfoInFile: / {
    license = license (license == "" ? "" : " and ") substr($0, 20); next
  }
  /^FileCopyrightText: <text>/ {
    text = substr($0, 26); intext = 1
  }
  intext {
    if (!/^FileCopyrightText: <text>/) text = $0
    done = sub(/<\/text>$/, "", text)
    statement(text)
    if (done) intext = 0
  }
  END { flush() }')
[[ -n $facts ]] || { echo "debian-copyright.sh: reuse reported no files" >&2; exit 1; }

cat <<'EOF'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Gloamrun
Comment: Generated from the REUSE licence information of the source (SPDX headers,
 .reuse/dep5 and LICENSES/).
EOF

# The Files paragraphs.
awk -F '\t' '
  { file[NR] = $1; key[NR] = $2 "\t" $3; count[key[NR]]++
    # Which groups each folder holds.
    path = $1
    while (sub(/\/[^\/]*$/, "", path)) {
      if (!(path in folder)) folder[path] = key[NR]
      else if (folder[path] != key[NR]) folder[path] = "\t\tmixed"
    }
  }
  END {
    for (k in count) if (main == "" || count[k] > count[main]) main = k
    groups[1] = main; n = 1
    for (i = 1; i <= NR; i++) if (!(key[i] in seen) && key[i] != main) { seen[key[i]] = 1; groups[++n] = key[i] }
    for (g = 1; g <= n; g++) {
      k = groups[g]
      split(k, part, "\t")
      list = ""
      if (k == main) list = "*"
      else {
        delete named
        for (i = 1; i <= NR; i++) {
          if (key[i] != k) continue
          pattern = file[i]; path = file[i]
          while (sub(/\/[^\/]*$/, "", path) && folder[path] == k) pattern = path "/*"
          if (!(pattern in named)) { named[pattern] = 1; list = list (list == "" ? "" : "\n ") pattern }
        }
      }
      gsub(/\036/, "\n ", part[2])  # one statement a line
      printf "\nFiles: %s\nCopyright: %s\nLicense: %s\n", list, part[2], part[1]
    }
  }' <<<"$facts"

# The License paragraphs, one for each licence named.
common_licence() {  # the file of /usr/share/common-licenses holding an SPDX licence's text
  case $1 in
    GPL-3.0-or-later | GPL-3.0-only) echo GPL-3 ;;
    GPL-2.0-or-later | GPL-2.0-only) echo GPL-2 ;;
    LGPL-2.1-or-later | LGPL-2.1-only) echo LGPL-2.1 ;;
    Apache-2.0 | CC0-1.0 | MPL-2.0) echo "$1" ;;
  esac
}
cut -f 2 <<<"$facts" | sed 's/ and /\n/g' | sort -u | while read -r licence; do
  printf '\nLicense: %s\n' "$licence"
  common=$(common_licence "$licence")
  if [[ $licence == GPL-3.0-or-later ]]; then
    cat <<'EOF'
 This program is free software: you can redistribute it and/or modify it
 under the terms of the GNU General Public License as published by the Free
 Software Foundation, either version 3 of the License, or (at your option)
 any later version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
 FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
EOF
  fi
  if [[ -n $common ]]; then
    printf ' On Debian systems, the complete text of %s can be found in\n' "$licence"
    printf ' "/usr/share/common-licenses/%s".\n' "$common"
  else
    text=$source_dir/LICENSES/$licence.txt
    [[ -f $text ]] || { echo "debian-copyright.sh: no text for $licence in LICENSES/" >&2; exit 1; }
    sed -e 's/[[:space:]]*$//' -e 's/^$/./' -e 's/^/ /' "$text"
  fi
done
