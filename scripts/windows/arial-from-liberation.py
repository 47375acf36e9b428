#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes Liberation Sans, renamed to Arial, into a Wine prefix's font folder.

A Windows machine has Arial, which the game's window asks for; a fresh Wine prefix has not.
Liberation Sans has Arial's metrics, so under its name the test prefix lays text out as
Windows does. Only the names change; the glyphs are Liberation's.

Windows also lists its installed fonts in the registry (the font name and "(TrueType)" for
its file), where Qt's FreeType font engine finds them: REG_FILE receives those entries, to be
imported with `wine reg import REG_FILE`.

    arial-from-liberation.py LIBERATION_DIR FONTS_DIR REG_FILE
"""
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

FONTS_KEY = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts"
STYLES = {  # Liberation file style -> (Arial file, subfamily)
    "Regular": ("arial.ttf", "Regular"),
    "Bold": ("arialbd.ttf", "Bold"),
    "Italic": ("ariali.ttf", "Italic"),
    "BoldItalic": ("arialbi.ttf", "Bold Italic"),
}


def full_name(subfamily: str) -> str:
    return "Arial" if subfamily == "Regular" else f"Arial {subfamily}"


def renamed(source: Path, subfamily: str) -> TTFont:
    font = TTFont(source)
    full = full_name(subfamily)
    names = {1: "Arial", 2: subfamily, 3: f"Arial {subfamily}; test copy of Liberation Sans",
             4: full, 6: full.replace(" ", "-"), 16: "Arial", 17: subfamily}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names:
            table.setName(names[record.nameID], record.nameID, record.platformID,
                          record.platEncID, record.langID)
    return font


def registry_entries() -> str:
    """The fonts as Windows lists them: "Arial Bold (TrueType)"="arialbd.ttf", ..."""
    lines = ["REGEDIT4", "", f"[{FONTS_KEY}]"]
    for target, subfamily in STYLES.values():
        lines.append(f'"{full_name(subfamily)} (TrueType)"="{target}"')
    return "\r\n".join(lines) + "\r\n"


def main() -> int:
    if len(sys.argv) != 4:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    source_dir, fonts_dir, reg_file = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    fonts_dir.mkdir(parents=True, exist_ok=True)
    for style, (target, subfamily) in STYLES.items():
        renamed(source_dir / f"LiberationSans-{style}.ttf", subfamily).save(fonts_dir / target)
    reg_file.write_text(registry_entries(), encoding="ascii", newline="")
    return 0


if __name__ == "__main__":
    sys.exit(main())
