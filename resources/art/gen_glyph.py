#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: CC-BY-SA-4.0
"""Turn a 16x16 text pixel map into a 32x16 PPM: left the normal image,
right the disabled (greyed, low-contrast) image.  The key colour (legend
entry ".") fills the background of both halves and is never greyed.

Usage: gen_glyph.py MAP.txt OUT.ppm
"""
import sys


def load(path):
    legend, rows, in_pixels = {}, [], False
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not in_pixels:
                if not line.strip() or line.startswith("#"):
                    continue
                if line.strip() == "pixels:":
                    in_pixels = True
                    continue
                ch, rgb = line.split("=", 1)
                legend[ch.strip()] = tuple(int(v) for v in rgb.split(","))
            elif line:
                rows.append(line)
    if len(rows) != 16 or any(len(r) != 16 for r in rows):
        sys.exit("%s: the pixel map must be 16 rows of 16 characters" % path)
    for r in rows:
        for ch in r:
            if ch not in legend:
                sys.exit("%s: character %r is not in the legend" % (path, ch))
    if "." not in legend:
        sys.exit("%s: the legend needs the key colour '.'" % path)
    return legend, rows


def disabled(rgb):
    """Greyscale, lifted and flattened toward a button grey."""
    lum = 0.299 * rgb[0] + 0.587 * rgb[1] + 0.114 * rgb[2]
    g = int(round(92 + lum * 0.56))
    return (g, g, g)


def main():
    legend, rows = load(sys.argv[1])
    key = legend["."]
    grey = {ch: (c if ch == "." else disabled(c)) for ch, c in legend.items()}
    used = {legend[ch] for r in rows for ch in r if ch != "."} | {grey[ch] for r in rows for ch in r if ch != "."}
    if key in used:
        sys.exit("%s: the key colour is also used in the drawing" % sys.argv[1])
    if len(used) + 1 > 16:
        sys.exit("%s: more than 16 colours" % sys.argv[1])
    lines = ["P3", "32 16", "255"]
    for r in rows:
        px = [legend[ch] for ch in r] + [grey[ch] for ch in r]
        lines.append(" ".join("%d %d %d" % p for p in px))
    with open(sys.argv[2], "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


main()
