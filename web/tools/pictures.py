# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pictures of the window: which file a picture label shows, and how.

The window descriptions say both, in each picture label's picture and fitPicture properties
(window/FormDescription.h), as the desktop front end reads them. The page shows each picture
as WebP at the sizes it is drawn at (its variants), with the JPEG as the fallback for a
browser without WebP.
"""
from __future__ import annotations

import dataclasses
import os
import struct

from ui_form import Control


@dataclasses.dataclass(frozen=True)
class Picture:
    file: str  # in resources/pictures, and under pictures/ on the page
    scaled: bool  # fitted into its box with its proportions kept; else drawn unscaled, cut off at the box


def picture_of(control: Control) -> Picture:
    """The picture a picture label of a window description shows."""
    return Picture(control.picture, scaled=control.fit_picture)


class JpegError(ValueError):
    """A file that is not a JPEG whose frame size can be read: what is wrong, and where."""


# Markers that stand alone, without a length: TEM and RST0..RST7.
_STANDALONE = {0x01, *range(0xD0, 0xD8)}


def jpeg_size(path: str) -> tuple[int, int]:
    """Width and height from the first start-of-frame marker of a JPEG file."""
    name = os.path.basename(path)
    with open(path, "rb") as stream:
        data = stream.read()
    if data[:2] != b"\xff\xd8":
        raise JpegError(f"{name} is not a JPEG file (no start-of-image marker)")
    offset = 2
    while True:
        if offset >= len(data):
            raise JpegError(f"{name}: cut off at byte {len(data)}, before any frame header")
        if data[offset] != 0xFF:
            raise JpegError(f"{name}: byte {offset} is 0x{data[offset]:02x} where a marker should begin")
        # A marker may be preceded by any number of fill bytes (0xFF).
        while offset < len(data) and data[offset] == 0xFF:
            offset += 1
        if offset >= len(data):
            raise JpegError(f"{name}: cut off at byte {len(data)}, inside a marker")
        marker = data[offset]
        offset += 1
        if marker in _STANDALONE:
            continue
        if marker in (0x00, 0xD8, 0xD9, 0xDA):
            raise JpegError(f"{name}: marker 0x{marker:02x} at byte {offset - 2} comes before any frame header")
        if offset + 2 > len(data):
            raise JpegError(f"{name}: cut off at byte {len(data)}, inside the length of marker 0x{marker:02x}")
        (length,) = struct.unpack(">H", data[offset : offset + 2])
        if length < 2 or offset + length > len(data):
            raise JpegError(f"{name}: marker 0x{marker:02x} at byte {offset - 2} claims {length} bytes, past the end of the file")
        # SOF0..SOF15 carry the frame size, except DHT (C4), JPG (C8) and DAC (CC).
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            if length < 7:
                raise JpegError(f"{name}: frame header at byte {offset - 2} is {length} bytes, too short for a size")
            height, width = struct.unpack(">HH", data[offset + 3 : offset + 7])
            if width == 0 or height == 0:
                raise JpegError(f"{name}: frame header at byte {offset - 2} gives a size of {width}x{height}")
            return width, height
        offset += length


def fitted_size(picture_size: tuple[int, int], box: tuple[int, int]) -> tuple[int, int]:
    """The size of a picture fitted into a box with its proportions kept: the box width and
    the height rounded down from the proportion, refitted by height if that is too tall."""
    (width, height), (box_width, box_height) = picture_size, box
    fitted_height = box_width * height // width
    if fitted_height <= box_height:
        return box_width, fitted_height
    return box_height * width // height, box_height


@dataclasses.dataclass(frozen=True)
class Variant:
    file: str  # under pictures/ on the page
    width: int
    height: int
    quality: int  # cwebp's -q: lower for the variant of denser screens, whose pixels are smaller


# Chosen by eye on the title picture: at the drawn size, 60 keeps the moon's craters, the faint
# stars and the cobbles' lines (50 starts to lose them); on a screen of twice the density the
# 800-pixel one at 50 looks as at 80 (40 smooths the cobbles and drops stars).
DRAWN_SIZE_QUALITY = 60
DENSER_QUALITY = 50


def drawn_size(picture: Picture, box: tuple[int, int], natural: tuple[int, int]) -> tuple[int, int]:
    """The size the wide layout draws the picture at, in CSS pixels."""
    return fitted_size(natural, box) if picture.scaled else natural


def webp_variants(picture: Picture, box: tuple[int, int], natural: tuple[int, int]) -> list[Variant]:
    """The WebP files of a picture, narrowest first: a scaled picture at the width the wide
    layout draws it and at twice that for high-density screens (no wider than the picture
    itself, which also serves the narrow layout's column); an unscaled one, drawn pixel for
    pixel, at its own size only. A variant wider than the drawn size is for denser screens, which
    hide more of the compression: it is compressed harder."""
    stem = os.path.splitext(picture.file)[0]
    shown = natural[0]
    widths = {natural[0]}
    if picture.scaled:
        shown = drawn_size(picture, box, natural)[0]
        widths = {min(shown, natural[0]), min(2 * shown, natural[0])}
    # Heights rounded down, as fitted_size does, so that the narrower one is the drawn size.
    return [
        Variant(f"{stem}-{width}.webp", width, width * natural[1] // natural[0], DENSER_QUALITY if width > shown else DRAWN_SIZE_QUALITY)
        for width in sorted(widths)
    ]
