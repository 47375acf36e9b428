# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The line height of a TrueType face, as the desktop lays its labels out.

A label of the desktop window is as high as a line of its font: the face's ascender,
descender and line gap (its 'hhea' table) at the label's pixel size, rounded to whole
pixels. Browsers round these each in their own way ("line-height: normal" is 25 pixels for
21-pixel Liberation Sans Bold in one, 24 in another), so the page states the desktop's.
"""
from __future__ import annotations

import struct


def _tables(data: bytes) -> dict[bytes, bytes]:
    (count,) = struct.unpack(">H", data[4:6])
    tables = {}
    for index in range(count):
        tag, _, offset, length = struct.unpack(">4sLLL", data[12 + 16 * index : 28 + 16 * index])
        tables[tag] = data[offset : offset + length]
    return tables


class LineHeights:
    def __init__(self, font_path: str):
        with open(font_path, "rb") as stream:
            tables = _tables(stream.read())
        (self.units_per_em,) = struct.unpack(">H", tables[b"head"][18:20])
        self.ascender, self.descender, self.line_gap = struct.unpack(">hhh", tables[b"hhea"][4:10])

    def at(self, pixel_size: int) -> int:
        """A line's height in whole pixels at the given pixel size."""
        units = self.ascender - self.descender + self.line_gap
        return round(pixel_size * units / self.units_per_em)
