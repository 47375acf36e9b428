# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""check-skips.py on small made-up ctest reports and allow-lists: a skip passes only where
the allow-list names its test and build, and an allow-list it cannot read allows nothing."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "check-skips.py")

QT_SKIP = """<testcase name="PictureTest" status="run"><system-out>PASS   : PictureTest::initTestCase()
SKIP   : PictureTest::decodedPixelsMatchQtsOwnDecoder() no JPEG plugin
Totals: 1 passed, 0 failed, 1 skipped, 0 blacklisted, 1ms
</system-out></testcase>"""
QT_ROW_SKIP = """<testcase name="ShopTest" status="run"><system-out>SKIP   : ShopTest::buys(broke) not today
Totals: 3 passed, 0 failed, 1 skipped, 0 blacklisted, 1ms
</system-out></testcase>"""
QT_UNSEEN_SKIP = """<testcase name="ShopTest" status="run"><system-out>PASS   : ShopTest::buys()
Totals: 3 passed, 0 failed, 2 skipped, 0 blacklisted, 1ms
</system-out></testcase>"""
NOT_RUN = """<testcase name="packaging.lint" status="notrun"><skipped message="SKIP_RETURN_CODE=77"/>
<system-out>lintian is missing</system-out></testcase>"""
GTEST = """<testcase name="Encounters.Rolls" status="run"><system-out>[ RUN      ] Encounters.Rolls
[  SKIPPED ] Encounters.Rolls (0 ms)
</system-out></testcase>"""
PASSED = """<testcase name="LogicTests" status="run"><system-out>all fine</system-out></testcase>"""

ALLOW_PICTURE = "test\tbuild\twhy\nPictureTest::decodedPixelsMatchQtsOwnDecoder\twindows\tno JPEG plugin there\n"


class CheckSkipsTest(unittest.TestCase):
    def run_check(self, cases, build, allow_list=None):
        with tempfile.TemporaryDirectory() as folder:
            report = os.path.join(folder, "report.xml")
            with open(report, "w", encoding="utf-8") as stream:
                stream.write(f'<?xml version="1.0"?><testsuite name="t">{"".join(cases)}</testsuite>')
            command = [sys.executable, CHECK, report, build]
            if allow_list is not None:
                command.append(os.path.join(folder, "allowed.tsv"))
                with open(command[-1], "w", encoding="utf-8") as stream:
                    stream.write("# a comment line, as the project's list begins with\n" + allow_list)
            return subprocess.run(command, capture_output=True, text=True)

    def test_skips_judged_by_the_allow_list(self):
        rows = [  # (what, report's cases, build, passes, printed)
            ("a listed skip in its build", [QT_SKIP], "windows", True, "skipped, as allowed.tsv allows"),
            ("a listed skip in another build", [QT_SKIP], "release", False, "SKIPPED, NOT ALLOWED: PictureTest"),
            ("an unlisted QSKIP of a data row", [QT_ROW_SKIP], "windows", False, "ShopTest::buys(broke)"),
            ("a QtTest count of skips its lines do not show", [QT_UNSEEN_SKIP], "release", False,
             "ShopTest: 2 skipped by its own count"),
            ("a test ctest did not run", [NOT_RUN], "release", False, "packaging.lint"),
            ("a GTEST_SKIP", [GTEST], "release", False, "Encounters.Rolls"),
            ("no skip", [PASSED], "release", True, ""),
            ("a listed and an unlisted skip", [QT_SKIP, NOT_RUN], "windows", False, "1 test(s) skipped"),
        ]
        for what, cases, build, passes, printed in rows:
            with self.subTest(what):
                result = self.run_check(cases, build, ALLOW_PICTURE)
                self.assertEqual(result.returncode == 0, passes, result.stdout + result.stderr)
                self.assertIn(printed, result.stdout)

    def test_an_allow_list_it_cannot_read_is_an_error(self):
        rows = [  # (what, allow-list, error)
            ("a misspelt build", "test\tbuild\twhy\nPictureTest::x\twindos\twhy\n", "names windos, which is no test preset"),
            ("no reason", "test\tbuild\twhy\nPictureTest::x\twindows\n", "is not a test, a build and a reason"),
            ("an empty reason", "test\tbuild\twhy\nPictureTest::x\twindows\t \n", "is not a test, a build and a reason"),
            ("a Markdown table", "| test | build | why |\n", "must start with the header"),
        ]
        for what, allow_list, error in rows:
            with self.subTest(what):
                result = self.run_check([QT_SKIP], "windows", allow_list)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(error, result.stderr)

    def test_the_projects_allow_list_is_read(self):
        result = self.run_check([QT_SKIP], "windows")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("skipped, as skipped-tests.tsv allows for windows", result.stdout)

    def test_a_build_that_is_no_preset_is_an_error(self):
        result = self.run_check([PASSED], "relase", ALLOW_PICTURE)
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("relase is no test preset", result.stderr)


if __name__ == "__main__":
    unittest.main()
