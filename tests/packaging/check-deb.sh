#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a scratch directory, unpacks it into a scratch
# root and checks its files and control fields, then starts the unpacked game on a private X
# server and checks that it shows its window and is still running then. The package is left
# in <scratch dir>/out for the tests that lint, install and remove it.
# Usage: check-deb.sh <cpack> <CPackConfig.cmake> <scratch dir> <application id> <version>
set -euo pipefail
cpack=$1 config=$2 scratch=$3 app_id=$4 version=$5

source "$(dirname "$0")/../private-x-server.sh"
skip_without dpkg-deb file Xvfb xdotool

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/unpacked"

echo "== cpack -G DEB"
"$cpack" -G DEB --config "$config" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
debs=("$scratch"/out/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
  fail "expected one .deb in $scratch/out, found: ${debs[*]}"
fi
deb=${debs[0]}
arch=$(dpkg-deb -f "$deb" Architecture)
[[ $(basename "$deb") == "gloamrun_${version}_${arch}.deb" ]] || fail "package file is $(basename "$deb")"
basename "$deb"

echo "== control fields"
dpkg-deb -f "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == gloamrun ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', expected $version"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)'"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ -z $(field Homepage) ]] || fail "Homepage is '$(field Homepage)': the project has none yet"
[[ -n $(field Description) ]] || fail "no Description"
depends=$(field Depends)
for pkg in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo fonts-liberation2; do
  [[ ", $depends," =~ ,\ ${pkg}[\ ,] ]] || fail "Depends lacks $pkg: $depends"
done

echo "== files"
dpkg-deb -x "$deb" "$scratch/unpacked"
usr=$scratch/unpacked/usr
expected=(
  "games/gloamrun"
  "share/man/man6/gloamrun.6.gz"
  "share/doc/gloamrun/copyright"
  "share/doc/gloamrun/changelog.gz"
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 24 32 48 64; do expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for path in "${expected[@]}"; do
  [[ -f $usr/$path && -s $usr/$path ]] || fail "missing /usr/$path"
  echo "/usr/$path"
done
[[ -x $usr/games/gloamrun ]] || fail "/usr/games/gloamrun is not executable"
file -b "$usr/games/gloamrun" | grep -q '^ELF .*executable' \
  || fail "/usr/games/gloamrun is not an ELF executable: $(file -b "$usr/games/gloamrun")"
[[ ! -e $usr/bin ]] || fail "the package has /usr/bin: $(ls "$usr/bin")"
# The copyright file is machine-readable and names every licence of the project; the
# changelog's latest entry is this version.
copyright=$usr/share/doc/gloamrun/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"
for licence in GPL-3.0-or-later CC-BY-SA-4.0 CC0-1.0; do
  grep -qx "License: $licence" "$copyright" || fail "the copyright file lacks the licence $licence"
done
latest=$(gzip -dc "$usr/share/doc/gloamrun/changelog.gz" | head -n 1)
[[ $latest == "gloamrun ($version) "* ]] || fail "the changelog starts with '$latest'"
# No made-up addresses: no placeholder domain (RFC 2606) anywhere but in the maintainer
# field and the changelog's signature, which a publisher sets (GLOAMRUN_MAINTAINER).
if grep -rlE '(https?://|@)[^<" ]*(\.example|example\.(com|org|net))\b' "$scratch/unpacked"; then
  fail "the package names a made-up address"
fi
for size in 16 24 32 48 64; do
  icon=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," \
    || fail "$icon is not a $size x $size PNG: $(file -b "$icon")"
done
file -b "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -qi 'SVG' || fail "the scalable icon is not SVG"
# Nothing outside /usr, and nothing unexpected in it.
unexpected=$(cd "$scratch/unpacked" && find . -type f ! -path './usr/*')
[[ -z $unexpected ]] || fail "files outside /usr: $unexpected"
count=$(cd "$usr" && find . -type f | wc -l)
((count == ${#expected[@]})) || fail "the package holds $count files, expected ${#expected[@]}: $(cd "$usr" && find . -type f)"
# The desktop entry names the installed program and icon.
grep -qx "Exec=gloamrun" "$usr/share/applications/$app_id.desktop" || fail "the desktop entry's Exec is not gloamrun"
grep -qx "Icon=$app_id" "$usr/share/applications/$app_id.desktop" || fail "the desktop entry's Icon is not $app_id"
# The installed tree as software centres see it: metainfo, desktop entry and icon together.
# appstreamcli is one of the test packages (scripts/packages.sh): without it this fails.
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (package appstream): the installed tree cannot be validated"
status=0
report=$(appstreamcli validate-tree --no-net "$scratch/unpacked" 2>&1) || status=$?
echo "$report"
((status == 0)) || fail "appstreamcli validate-tree failed (status $status)"
if grep -qE '^[EW]: ' <<<"$report"; then fail "appstreamcli validate-tree reported errors or warnings"; fi

echo "== start the unpacked game (a private X server)"
start_x_server "$scratch" 1024x768
mkdir -m 700 "$scratch/runtime"
log=$scratch/gloamrun.log
QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=disabled: XDG_RUNTIME_DIR=$scratch/runtime \
  "$usr/games/gloamrun" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" "$X_SERVER_PID" 2>/dev/null || true' EXIT
# A crash at any time fails: before the window is up, and up to the moment it is ended here.
wait_for_window "$pid" 120 || { cat "$log" >&2; fail "the game did not come up"; }
echo "its window: $WINDOW"
kill -0 "$pid" 2>/dev/null || { cat "$log" >&2; fail "the game ended once its window was up"; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
((status == 128 + 15)) || { cat "$log" >&2; fail "the game ended with status $status, not by the TERM signal"; }
if [[ -s $log ]]; then
  echo "-- its output:"
  cat "$log"
fi
echo "OK: $(basename "$deb")"
