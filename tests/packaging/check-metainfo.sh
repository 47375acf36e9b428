#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream metainfo with appstreamcli (offline; any error or warning fails,
# infos and pedantic hints are shown and allowed) and checks that it matches the project:
# its id, release (the changelog's newest date), licences, and no made-up addresses.
# Usage: check-metainfo.sh <metainfo file> <application id> <project version> <release date>
set -euo pipefail
metainfo=$1 app_id=$2 version=$3 date=$4

if ! command -v appstreamcli >/dev/null; then
  echo "SKIP: appstreamcli is missing (package appstream)"
  exit 77
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

[[ $(basename "$metainfo") == "$app_id.metainfo.xml" ]] || fail "$metainfo is not named $app_id.metainfo.xml"
status=0
report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || status=$?
echo "$report"
((status == 0)) || fail "appstreamcli validate failed (status $status)"
if grep -qE '^[EW]: ' <<<"$report"; then fail "appstreamcli validate reported errors or warnings"; fi

has() { grep -qF -- "$1" "$metainfo" || fail "no $1"; }
has "<id>$app_id</id>"
has "<launchable type=\"desktop-id\">$app_id.desktop</launchable>"
has "<release version=\"$version\" date=\"$date\""
has '<content_rating type="oars-'
has '<developer_name>'
has '<summary xml:lang="ru">'
has '<p xml:lang="ru">'
has '<binary>gloamrun</binary>'
has '<metadata_license>CC0-1.0</metadata_license>'
has '<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>'
# No made-up addresses: the project has no home or screenshot links yet, and a placeholder
# domain (RFC 2606) must not stand in for one.
if grep -nE '(https?://|@)[^<" ]*(\.(example|invalid|test|localhost)|example\.(com|org|net))\b' \
  "$metainfo"; then
  fail "$metainfo names a made-up address"
fi
# The newest release, listed first, is the project's version.
first=$(grep -oE '<release version="[^"]+"' "$metainfo" | head -n 1)
[[ $first == "<release version=\"$version\"" ]] || fail "the first release is $first, the project is $version"
echo "OK: $metainfo"
