# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The font table reader of the page's build on the game's face and on made-up faces: cut,
odd and broken ones give an error that says what is wrong."""
from __future__ import annotations

import os
import struct
import tempfile
import unittest

from font_metrics import FontError, LineHeights

LIBERATION_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"


def head(units_per_em: int) -> bytes:
    return bytes(18) + struct.pack(">H", units_per_em) + bytes(34)


def hhea(ascender: int, descender: int, line_gap: int) -> bytes:
    return bytes(4) + struct.pack(">hhh", ascender, descender, line_gap) + bytes(26)


def face(tables: dict[bytes, bytes], version: bytes = b"\x00\x01\x00\x00", past_end: bytes = b"") -> bytes:
    """A face with the tables given, after its directory; past_end: a table that the
    directory places 100 bytes past the end of the file."""
    entries = dict(tables)
    if past_end:
        entries[past_end] = b""
    directory = b""
    offset = 12 + 16 * len(entries)
    body = b""
    for tag, data in entries.items():
        if tag == past_end:
            directory += struct.pack(">4sLLL", tag, 0, offset + len(body) + 100, 54)
            continue
        directory += struct.pack(">4sLLL", tag, 0, offset + len(body), len(data))
        body += data
    return version + struct.pack(">HHHH", len(entries), 0, 0, 0) + directory + body


GOOD = {b"head": head(2048), b"hhea": hhea(1854, -434, 67)}


class LineHeightsOfFaces(unittest.TestCase):
    def heights(self, data: bytes) -> LineHeights:
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "face.ttf")
            with open(path, "wb") as stream:
                stream.write(data)
            return LineHeights(path)

    def test_the_games_face(self):
        # The heights of the desktop's labels at the window's two pixel sizes.
        heights = LineHeights(LIBERATION_BOLD)
        self.assertEqual((heights.at(21), heights.at(16)), (24, 18))

    def test_made_up_faces(self):
        for name, version in [("TrueType", b"\x00\x01\x00\x00"), ("Apple TrueType", b"true"), ("OpenType", b"OTTO")]:
            with self.subTest(name):
                # (1854 + 434 + 67) / 2048 em at 21 pixels: 24.15
                self.assertEqual(self.heights(face(GOOD, version)).at(21), 24)

    def test_broken_faces(self):
        whole = face(GOOD)
        cases = [
            ("empty", b"", r"cut off at byte 0, inside the font header"),
            ("cut inside the header", whole[:8], r"cut off at byte 8, inside the font header"),
            ("a WOFF2 file", b"wOF2" + whole[4:], r"is not a TrueType or OpenType font \(it begins with b'wOF2'\)"),
            ("cut inside the directory", whole[:20], r"cut off at byte 20, inside its directory of 2 tables"),
            ("cut inside a table", whole[:-10], r"table 'hhea' at byte \d+ of 36 bytes runs past the end of the file"),
            ("a table placed past the end", face(GOOD, past_end=b"OS/2"), r"table 'OS/2' at byte \d+ of 54 bytes runs past the end"),
            ("no hhea", face({b"head": head(2048)}), r"no 'hhea' table"),
            ("no head", face({b"hhea": hhea(1, -1, 0)}), r"no 'head' table"),
            ("hhea too short", face({**GOOD, b"hhea": bytes(8)}), r"the 'hhea' table is 8 bytes, too short"),
            ("no units to the em", face({**GOOD, b"head": head(0)}), r"gives 0 units to the em"),
        ]
        for name, data, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(FontError, r"^face\.ttf[ :].*" + message):
                    self.heights(data)


if __name__ == "__main__":
    unittest.main()
