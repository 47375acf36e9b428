# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The JPEG header reader of the page's build on the game's pictures and on made-up files:
cut, odd and broken ones give an error that says what is wrong; and the picture variants."""
from __future__ import annotations

import os
import struct
import tempfile
import unittest

from pictures import JpegError, Variant, jpeg_size, picture_of, webp_variants
from ui_form import read_form

SOURCES = os.path.join(os.path.dirname(__file__), "..", "..", "..")
RESOURCES = os.path.join(SOURCES, "resources", "pictures")


def game_pictures():
    """The pictures the window descriptions show, by file."""
    forms = [read_form(os.path.join(SOURCES, "window", ui)) for ui in ("uGame.ui", "ShopPanel.ui")]
    return {picture_of(c).file: picture_of(c) for form in forms for c in form.controls() if c.is_picture}

SOI = b"\xff\xd8"
EOI = b"\xff\xd9"


def segment(marker: int, payload: bytes) -> bytes:
    return bytes([0xFF, marker]) + struct.pack(">H", len(payload) + 2) + payload


APP0 = segment(0xE0, b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00")
DQT = segment(0xDB, b"\x00" + bytes(64))


def frame(width: int, height: int, marker: int = 0xC0) -> bytes:
    # precision, height, width, one component (id, sampling, table)
    return segment(marker, b"\x08" + struct.pack(">HH", height, width) + b"\x01\x01\x11\x00")


SOS = segment(0xDA, b"\x01\x01\x00\x00\x3f\x00")


class JpegSize(unittest.TestCase):
    def size_of(self, data: bytes) -> tuple[int, int]:
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "picture.jpg")
            with open(path, "wb") as stream:
                stream.write(data)
            return jpeg_size(path)

    def test_the_games_pictures(self):
        self.assertEqual(jpeg_size(os.path.join(RESOURCES, "title.jpg")), (800, 600))
        self.assertEqual(jpeg_size(os.path.join(RESOURCES, "shop.jpg")), (708, 530))

    def test_sizes_read(self):
        cases = {
            "baseline": SOI + APP0 + DQT + frame(800, 600) + SOS + EOI,
            "progressive": SOI + APP0 + frame(708, 530, 0xC2) + SOS + EOI,
            "fill bytes before markers": SOI + b"\xff\xff" + APP0 + b"\xff\xff\xff" + frame(640, 480),
            "a table of Huffman codes (C4) before the frame": SOI + segment(0xC4, bytes(17)) + frame(32, 16),
            "a standalone marker before the frame": SOI + b"\xff\x01" + frame(3, 2),
        }
        expected = {"baseline": (800, 600), "progressive": (708, 530), "fill bytes before markers": (640, 480),
                    "a table of Huffman codes (C4) before the frame": (32, 16), "a standalone marker before the frame": (3, 2)}
        for name, data in cases.items():
            with self.subTest(name):
                self.assertEqual(self.size_of(data), expected[name])

    def test_broken_files(self):
        whole = SOI + APP0 + DQT + frame(800, 600) + SOS + EOI
        frame_at = len(SOI + APP0 + DQT)
        cases = [
            ("empty", b"", r"not a JPEG file"),
            ("a PNG", b"\x89PNG\r\n\x1a\n" + bytes(20), r"not a JPEG file"),
            ("only the start", SOI, r"cut off at byte 2, before any frame header"),
            ("cut inside a marker", SOI + b"\xff", r"cut off at byte 3, inside a marker"),
            ("cut inside a length", SOI + b"\xff\xe0\x00", r"cut off at byte 5, inside the length of marker 0xe0"),
            ("cut inside a segment", SOI + APP0[:9], r"marker 0xe0 at byte 2 claims 16 bytes, past the end"),
            ("cut inside the frame header", whole[: frame_at + 8], rf"marker 0xc0 at byte {frame_at} claims 11 bytes, past the end"),
            ("a length below two", SOI + b"\xff\xe0\x00\x01" + bytes(8), r"claims 1 bytes"),
            ("no marker where one should begin", SOI + b"\x12\x34" + APP0, r"byte 2 is 0x12 where a marker should begin"),
            ("the scan before any frame", SOI + APP0 + SOS + EOI, r"marker 0xda at byte 20 comes before any frame header"),
            ("the end before any frame", SOI + APP0 + EOI, r"marker 0xd9 at byte 20 comes before any frame header"),
            ("a frame header too short", SOI + segment(0xC0, b"\x08\x00\x10"), r"frame header at byte 2 is 5 bytes, too short"),
            ("a frame of no width", SOI + frame(0, 600), r"gives a size of 0x600"),
        ]
        for name, data, message in cases:
            with self.subTest(name):
                with self.assertRaisesRegex(JpegError, r"^picture\.jpg[ :].*" + message):
                    self.size_of(data)


class Variants(unittest.TestCase):
    def test_widths(self):
        cases = [
            # The title, fitted into its box: drawn at 569x426, twice that is past its own width;
            # the wider one, for denser screens, compressed harder.
            ("title.jpg", True, (569, 433), (800, 600), [Variant("title-569.webp", 569, 426, 60), Variant("title-800.webp", 800, 600, 50)]),
            # Drawn at 300 wide: 300 and 600.
            ("title.jpg", True, (300, 400), (800, 600), [Variant("title-300.webp", 300, 225, 60), Variant("title-600.webp", 600, 450, 50)]),
            # A box wider than the picture: never wider than the picture, drawn at its own size.
            ("title.jpg", True, (1000, 900), (800, 600), [Variant("title-800.webp", 800, 600, 60)]),
            # Drawn pixel for pixel, whatever its box: its own size only.
            ("shop.jpg", False, (689, 529), (708, 530), [Variant("shop-708.webp", 708, 530, 60)]),
        ]
        pictures = game_pictures()
        self.assertEqual(sorted(pictures), ["shop.jpg", "title.jpg"])
        for file, scaled, box, natural, expected in cases:
            with self.subTest(file=file, box=box):
                picture = pictures[file]
                self.assertEqual(picture.scaled, scaled)
                self.assertEqual(webp_variants(picture, box, natural), expected)


if __name__ == "__main__":
    unittest.main()
