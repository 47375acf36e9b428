# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's pictures: each picture of the window descriptions as its JPEG (the
fallback) and as WebP at the sizes the page draws it at (pictures.webp_variants), made from
the JPEG with cwebp.

    make_pictures.py --window UI [--panel UI...] --pictures DIR --cwebp CWEBP --out DIR --list FILE

Writes OUT/pictures/<picture>.jpg and OUT/pictures/<picture>-<width>.webp, and their names
under OUT to FILE; removes the pictures that FILE named before and that are made no more.
"""
from __future__ import annotations

import argparse
import os
import shutil
import subprocess

from pictures import JpegError, jpeg_size, picture_of, webp_variants
from ui_form import read_form

# Lossy WebP, each variant at its own quality (pictures.Variant); -m 6 spends the encoder's
# most effort on it.
WEBP_OPTIONS = ["-quiet", "-m", "6", "-metadata", "none"]


def main() -> None:
    try:
        write_pictures()
    except JpegError as error:
        raise SystemExit(f"make_pictures: {error}") from None


def write_pictures() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--window", required=True)
    parser.add_argument("--panel", action="append", default=[])
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--cwebp", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--list", required=True)
    args = parser.parse_args()

    folder = os.path.join(args.out, "pictures")
    os.makedirs(folder, exist_ok=True)
    made = []
    for form in [read_form(args.window)] + [read_form(path) for path in args.panel]:
        for control in form.controls():
            if not control.is_picture:
                continue
            picture = picture_of(control)
            source = os.path.join(args.pictures, picture.file)
            natural = jpeg_size(source)
            shutil.copyfile(source, os.path.join(folder, picture.file))
            made.append(f"pictures/{picture.file}")
            for variant in webp_variants(picture, (control.geometry.width, control.geometry.height), natural):
                resize = [] if (variant.width, variant.height) == natural else ["-resize", str(variant.width), str(variant.height)]
                out = os.path.join(folder, variant.file)
                subprocess.run([args.cwebp, *WEBP_OPTIONS, "-q", str(variant.quality), *resize, source, "-o", out], check=True)
                made.append(f"pictures/{variant.file}")
    if os.path.exists(args.list):
        with open(args.list, encoding="utf-8") as stream:
            for name in set(stream.read().split()) - set(made):
                if os.path.isfile(os.path.join(args.out, name)):
                    os.remove(os.path.join(args.out, name))
    with open(args.list, "w", encoding="utf-8") as stream:
        stream.write("".join(f"{name}\n" for name in made))


if __name__ == "__main__":
    main()
