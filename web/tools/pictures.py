# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The two pictures of the window: which file each picture label shows, and how.

The window description names the picture labels but not their files; the desktop front end
loads them by resource path, and this table does the same for the page.
"""
from __future__ import annotations

import dataclasses
import os
import struct


@dataclasses.dataclass(frozen=True)
class Picture:
    file: str  # in resources/pictures, and under pictures/ on the page
    scaled: bool  # fitted into its box with its proportions kept; else drawn unscaled, cut off at the box


PICTURES = {
    "Image1": Picture("title.jpg", scaled=True),
    "Image2": Picture("shop.jpg", scaled=False),
}


def jpeg_size(path: str) -> tuple[int, int]:
    """Width and height from the first start-of-frame marker of a JPEG file."""
    with open(path, "rb") as stream:
        data = stream.read()
    if data[:2] != b"\xff\xd8":
        raise ValueError(f"{os.path.basename(path)} is not a JPEG file")
    offset = 2
    while offset + 4 <= len(data):
        if data[offset] != 0xFF:
            raise ValueError(f"{os.path.basename(path)}: broken marker at byte {offset}")
        marker = data[offset + 1]
        (length,) = struct.unpack(">H", data[offset + 2 : offset + 4])
        # SOF0..SOF15 carry the frame size, except DHT (C4), JPG (C8) and DAC (CC).
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[offset + 5 : offset + 9])
            return width, height
        offset += 2 + length
    raise ValueError(f"{os.path.basename(path)}: no frame header")


def fitted_size(picture_size: tuple[int, int], box: tuple[int, int]) -> tuple[int, int]:
    """The size of a picture fitted into a box with its proportions kept: the box width and
    the height rounded down from the proportion, refitted by height if that is too tall."""
    (width, height), (box_width, box_height) = picture_size, box
    fitted_height = box_width * height // width
    if fitted_height <= box_height:
        return box_width, fitted_height
    return box_height * width // height, box_height
