#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a test run skipped a test that the allow-list does not name as skipped in that build.

Reads the JUnit report of a ctest run (ctest --output-junit, with the whole output of every
test kept) and finds every test that did not run in full:
  - a test ctest did not run: skipped (SKIP_RETURN_CODE 77, SKIP_REGULAR_EXPRESSION, which
    gtest_discover_tests sets for GTEST_SKIP) or disabled;
  - a QtTest function that called QSKIP ("SKIP   : Class::function(row) why" in its output; a
    QtTest program that skips still exits 0, so ctest counts it as passed);
  - a GoogleTest test that called GTEST_SKIP ("[  SKIPPED ] Suite.Name").
Each is allowed only if the allow-list (skipped-tests.tsv beside this script, unless another
is given) has a row for it with this build and a reason. Tests that ctest's filter leaves out
(the asan preset's labels) are not in the report at all: they are not skipped but not asked for.

Usage: check-skips.py <junit.xml> <build> [<allow-list.tsv>]
where build is the test preset that ran, one of the testPresets of the project's
CMakePresets.json (the builds are those presets, listed nowhere else); a build, or an
allow-list row's build, that is no test preset there is an error, so that a misspelt one
allows nothing unseen.
"""
import csv
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

QT_SKIP = re.compile(r"^SKIP\s+:\s+(\w+::\w+)(?:\((.*?)\))?\s*(.*)$")
QT_TOTALS = re.compile(r"^Totals: \d+ passed, \d+ failed, (\d+) skipped")
GTEST_SKIP = re.compile(r"^\[  SKIPPED \] ([\w/]+\.[\w/]+)")
HERE = os.path.dirname(os.path.abspath(__file__))
PRESETS = os.path.join(HERE, "..", "CMakePresets.json")
ALLOW_LIST = os.path.join(HERE, "skipped-tests.tsv")


def test_presets():
    """The names of the test presets in the project's CMakePresets.json."""
    with open(PRESETS, encoding="utf-8") as stream:
        return {preset["name"] for preset in json.load(stream)["testPresets"]}


def allowed_skips(allow_list, builds_known):
    """{(test, build): reason} from the rows of the allow-list (skipped-tests.tsv)."""
    allowed = {}
    with open(allow_list, encoding="utf-8", newline="") as stream:
        rows = csv.reader((line for line in stream if not line.startswith("#")), delimiter="\t",
                          quoting=csv.QUOTE_NONE)
        header = next(rows, None)
        if header != ["test", "build", "why"]:
            sys.exit(f"check-skips: {allow_list} must start with the header test, build, why "
                     f"(tab-separated), not {header}")
        for row in rows:
            if not any(cell.strip() for cell in row):
                continue
            if len(row) != 3 or not all(cell.strip() for cell in row):
                sys.exit(f"check-skips: {allow_list} has a row that is not a test, a build and a "
                         f"reason parted by tabs: {row}")
            test, build, why = (cell.strip() for cell in row)
            if build not in builds_known:
                sys.exit(f"check-skips: {allow_list}'s row for {test} names {build}, which is no test preset")
            allowed[(test, build)] = why
    return allowed


def skips_in(report):
    """[(test, what was skipped, why)] for every test or part of one that did not run."""
    skips = []
    for case in ET.parse(report).getroot().iter("testcase"):
        name = case.get("name")
        output = case.findtext("system-out") or ""
        if "exceeds the threshold of" in output:
            sys.exit(f"check-skips: the output of {name} was cut short; run ctest with "
                     "--test-output-size-passed and --test-output-size-failed")
        status = case.get("status")
        if status in ("notrun", "disabled"):
            skipped = case.find("skipped")
            why = skipped.get("message") if skipped is not None else status
            last = [line for line in output.splitlines() if line.strip()][-1:]
            skips.append((name, name, f"{why}: {last[0].strip() if last else ''}"))
            continue
        qt_skips = 0
        qt_totals = 0
        for line in output.splitlines():
            line = line.rstrip("\r")
            if m := QT_SKIP.match(line):
                function, row, why = m.groups()
                skips.append((function, f"{function}({row})" if row else function, why))
                qt_skips += 1
            elif m := QT_TOTALS.match(line):
                qt_totals += int(m.group(1))
            elif m := GTEST_SKIP.match(line):
                skips.append((m.group(1), m.group(1), "GTEST_SKIP"))
        if qt_totals > qt_skips:
            skips.append((name, name, f"{qt_totals} skipped by its own count"))
    return skips


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    report, build = sys.argv[1:3]
    allow_list = sys.argv[3] if len(sys.argv) == 4 else ALLOW_LIST
    builds_known = test_presets()
    if build not in builds_known:
        sys.exit(f"check-skips: {build} is no test preset ({', '.join(sorted(builds_known))})")
    allowed = allowed_skips(allow_list, builds_known)
    name = os.path.basename(allow_list)
    wrong = 0
    for test, what, why in skips_in(report):
        reason = allowed.get((test, build))
        if reason is None:
            print(f"SKIPPED, NOT ALLOWED: {what}: {why}")
            wrong += 1
        else:
            print(f"skipped, as {name} allows for {build}: {what} ({reason})")
    if wrong:
        print(f"check-skips: {wrong} test(s) skipped in the {build} build that {name} does not "
              "name as skipped there: a skipped test is a failure")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
