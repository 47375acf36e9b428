#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the manual page gloamrun(6): man formats it without a warning (as lintian does),
# lexgrog finds its NAME line, and it covers what the game is, how it is played with mouse
# and keyboard, that it stores nothing and that it needs a display. Then checks the
# compressed copy the build installs is the same page, and that its title line names the
# project's version and release date (the changelog's newest date).
# Usage: check-manpage.sh <gloamrun.6> <gloamrun.6.gz> <project version> <release date>
set -euo pipefail
page=$1 compressed=$2 version=$3 date=$4

for tool in man lexgrog; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (package man-db)"
    exit 77
  fi
done

fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== man --warnings -l $page"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[[ -z $warnings ]] || { echo "$warnings" >&2; fail "man reported warnings"; }
# Wide enough that every paragraph is one line, so no word is hyphenated.
text=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$page" 2>/dev/null)

echo "== lexgrog"
lexgrog "$page" || fail "lexgrog found no NAME line"
[[ $(lexgrog -w "$page") == *'"gloamrun - '* ]] || fail "the NAME line does not name gloamrun"

echo "== contents"
head -n 1 <<<"$text" | grep -q '^GLOAMRUN(6)' || fail "the page is not gloamrun(6): $(head -n 1 <<<"$text")"
# The footer (man's last line) carries the .TH line's source field and date:
# "Gloamrun <version>   <date>   GLOAMRUN(6)".
tail -n 1 <<<"$text" | grep -qF "Gloamrun $version " || fail "the page is not of version $version: $(tail -n 1 <<<"$text")"
tail -n 1 <<<"$text" | grep -qE "\s$date\s" || fail "the page is not dated $date: $(tail -n 1 <<<"$text")"
for section in NAME SYNOPSIS DESCRIPTION 'HOW TO PLAY' FILES ENVIRONMENT 'EXIT STATUS' COPYRIGHT; do
  grep -qx "$section" <<<"$text" || fail "no section $section"
done
flat=$(tr -s ' \n' ' ' <<<"$text")
for phrase in 'Mouse' 'Enter and Space' 'Tab and Shift+Tab' 'The shop' 'reads no files' \
  'stores nothing' 'needs a graphical display' 'DISPLAY' 'GNU General Public License'; do
  grep -qF -- "$phrase" <<<"$flat" || fail "the page does not say: $phrase"
done

echo "== $compressed"
gzip -dc "$compressed" | cmp -s - "$page" || fail "$compressed is not $page compressed"
echo "OK: $page"
