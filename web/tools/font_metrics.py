# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The line height of a TrueType face, as the desktop lays its labels out.

A label of the desktop window is as high as a line of its font: the face's ascender,
descender and line gap (its 'hhea' table) at the label's pixel size, rounded to whole
pixels. Browsers round these each in their own way ("line-height: normal" is 25 pixels for
21-pixel Liberation Sans Bold in one, 24 in another), so the page states the desktop's.
"""
from __future__ import annotations

import os
import struct

# The sfnt versions of TrueType and OpenType faces.
_SFNT_VERSIONS = (b"\x00\x01\x00\x00", b"true", b"OTTO")
# The bytes of each table that are read: head up to unitsPerEm, hhea up to lineGap.
_NEEDED = {b"head": 20, b"hhea": 10}


class FontError(ValueError):
    """A file that is not a face whose line metrics can be read: what is wrong, and where."""


def _tables(name: str, data: bytes) -> dict[bytes, bytes]:
    if len(data) < 12:
        raise FontError(f"{name}: cut off at byte {len(data)}, inside the font header")
    if data[:4] not in _SFNT_VERSIONS:
        raise FontError(f"{name} is not a TrueType or OpenType font (it begins with {data[:4]!r})")
    (count,) = struct.unpack(">H", data[4:6])
    if 12 + 16 * count > len(data):
        raise FontError(f"{name}: cut off at byte {len(data)}, inside its directory of {count} tables")
    tables = {}
    for index in range(count):
        tag, _, offset, length = struct.unpack(">4sLLL", data[12 + 16 * index : 28 + 16 * index])
        if offset + length > len(data):
            raise FontError(
                f"{name}: table {tag.decode('latin-1')!r} at byte {offset} of {length} bytes runs past the end of the file at byte {len(data)}"
            )
        tables[tag] = data[offset : offset + length]
    for tag, size in _NEEDED.items():
        if tag not in tables:
            raise FontError(f"{name}: no {tag.decode()!r} table")
        if len(tables[tag]) < size:
            raise FontError(f"{name}: the {tag.decode()!r} table is {len(tables[tag])} bytes, too short for its line metrics")
    return tables


class LineHeights:
    def __init__(self, font_path: str):
        name = os.path.basename(font_path)
        with open(font_path, "rb") as stream:
            tables = _tables(name, stream.read())
        (self.units_per_em,) = struct.unpack(">H", tables[b"head"][18:20])
        if self.units_per_em == 0:
            raise FontError(f"{name}: the 'head' table gives 0 units to the em")
        self.ascender, self.descender, self.line_gap = struct.unpack(">hhh", tables[b"hhea"][4:10])

    def at(self, pixel_size: int) -> int:
        """A line's height in whole pixels at the given pixel size."""
        units = self.ascender - self.descender + self.line_gap
        return round(pixel_size * units / self.units_per_em)
