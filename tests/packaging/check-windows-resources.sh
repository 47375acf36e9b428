#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the Windows resources with MinGW-w64 windres, as a Windows build would, decompiles
# the result and checks the version record, the manifest and the icon; then checks that the
# icon file holds 32-bit images of 16, 24, 32, 48 and 64 pixels. The .rc is the configured
# one; the icon it names is found in the include folder, as the build passes it.
# Usage: check-windows-resources.sh <gloamrun.rc> <icon folder> <project version> <scratch dir>
set -euo pipefail
rc=$1 icon_dir=$2 version=$3 scratch=$4
windres=x86_64-w64-mingw32-windres

if ! command -v "$windres" >/dev/null; then
  echo "SKIP: $windres is missing (package binutils-mingw-w64-x86-64)"
  exit 77
fi
# windres runs the C preprocessor over the .rc: the MinGW-w64 compiler's if there is one,
# else the host's (nothing in the .rc depends on which).
preprocessor=()
if ! command -v x86_64-w64-mingw32-gcc >/dev/null; then
  if ! command -v cpp >/dev/null; then
    echo "SKIP: no C preprocessor for windres (x86_64-w64-mingw32-gcc or cpp)"
    exit 77
  fi
  preprocessor=(--preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED)
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

rc=$(realpath "$rc")
icon_dir=$(realpath "$icon_dir")
ico=$icon_dir/gloamrun.ico
[[ -f $ico ]] || fail "the icon $ico is missing"
# Code page 1251 and ASCII agree; anything else in the file would need checking by hand.
if LC_ALL=C grep -n '[^ -~	]' "$rc"; then fail "$rc has characters outside ASCII"; fi

rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch"  # not the .rc's directory: its file names must resolve from where it lies

echo "== windres -O coff"
"$windres" "${preprocessor[@]}" -I "$icon_dir" "$rc" -O coff -o gloamrun.rc.obj || fail "windres could not compile $rc"
"$windres" -i gloamrun.rc.obj -O rc -o decompiled.rc || fail "windres could not read back gloamrun.rc.obj"
# One space between words, for matching.
text=$(tr -s ' \t' ' ' <decompiled.rc)

has() { grep -qF -- "$1" <<<"$text" || fail "the compiled resources lack: $1"; }
numeric=${version//./, }
has "FILEVERSION $numeric"
has "PRODUCTVERSION $numeric"
has 'BLOCK "041904E3"'
has "VALUE \"FileVersion\", \"$version\""
has 'VALUE "ProductVersion", "1.0.0.0"'
has 'VALUE "ProductName", "Gloamrun"'
for name in CompanyName FileDescription InternalName OriginalFilename; do
  grep -qE "VALUE \"$name\", \"[^\"]+\"" <<<"$text" || fail "no $name in the version record"
done
# REUSE-IgnoreStart (the lines below name copyright notices, they are none)
# The legal copyright line is the .rc file's own SPDX copyright notice.
notice=$(sed -n 's|^// SPDX-FileCopyrightText: ||p' "$rc")
[[ -n $notice ]] || fail "$rc has no SPDX-FileCopyrightText line"
has "VALUE \"LegalCopyright\", \"Copyright (C) $notice\""
# REUSE-IgnoreEnd
has 'VALUE "Translation", 0x419, 1251'
grep -B2 -F ' VERSIONINFO' <<<"$text" | grep -qF 'LANGUAGE 25, 1' || fail "the version record is not Russian"
has '1 24 /* RT_MANIFEST */'
has 'Microsoft.Windows.Common-Controls'
manifest=$(sed -n '/RT_MANIFEST/,/^END/p' decompiled.rc)
grep -q 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""' <<<"$manifest" \
  || fail "the manifest does not ask for common controls 6.0.0.0"
grep -qF "name=\"\"Gloamrun.Gloamrun\"\" version=\"\"$version\"\"" <<<"$manifest" \
  || fail "the manifest does not name the game's version $version"
has '1 14 /* RT_GROUP_ICON */'
icons=$(grep -c '/\* RT_ICON \*/' decompiled.rc || true)
echo "version record, manifest and group icon with $icons images: present"

echo "== $ico"
u8() { od -An -tu1 -j "$1" -N1 "$ico" | tr -d ' '; }
u16() { od -An -tu2 --endian=little -j "$1" -N2 "$ico" | tr -d ' '; }
u32le() { od -An -tu4 --endian=little -j "$1" -N4 "$ico" | tr -d ' '; }
u32be() { od -An -tu4 --endian=big -j "$1" -N4 "$ico" | tr -d ' '; }
[[ $(u16 0) == 0 && $(u16 2) == 1 ]] || fail "$ico is not an icon file"
count=$(u16 4)
((icons == count)) || fail "the resources hold $icons icon images, the icon file $count"
declare -A seen=()
for ((i = 0; i < count; i++)); do
  entry=$((6 + 16 * i))
  width=$(u8 "$entry")
  ((width == 0)) && width=256
  offset=$(u32le $((entry + 12)))
  if [[ $(od -An -tx1 -j "$offset" -N4 "$ico" | tr -d ' ') == 89504e47 ]]; then
    # A PNG image: 32-bit colour is 8 bits per sample, RGBA (colour type 6).
    width=$(u32be $((offset + 16)))
    [[ $(u8 $((offset + 24))) == 8 && $(u8 $((offset + 25))) == 6 ]] && bits=32 || bits="not 32 (PNG)"
  else
    bits=$(u16 $((offset + 14)))  # BITMAPINFOHEADER.biBitCount
  fi
  echo "image $((i + 1)): ${width} px, $bits bits"
  [[ $bits == 32 ]] || fail "image $((i + 1)) of $ico ($width px) is not 32-bit colour"
  seen[$width]=1
done
for size in 16 24 32 48 64; do
  [[ -n ${seen[$size]:-} ]] || fail "$ico has no $size px image"
done
echo "OK: $rc"
