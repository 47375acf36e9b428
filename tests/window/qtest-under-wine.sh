#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a cross-built QtTest program under Wine and prints its report. Under Wine, what a Qt
# program writes to its standard output does not reach the terminal, so the report goes to a
# file in the current folder (relative, so Windows and Linux name it alike) and is printed.
#
#   qtest-under-wine.sh NAME EMULATOR... PROGRAM.exe
set -uo pipefail
name=${1:?usage: qtest-under-wine.sh NAME EMULATOR... PROGRAM.exe}
shift
report=$name.report.txt
rm -f "$report"
"$@" -o "$report,txt"
status=$?
[[ -f $report ]] && cat "$report" || echo "$name wrote no report (exit status $status)"
exit "$status"
