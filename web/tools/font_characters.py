# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the characters that the game's face has to draw, for the font subset.

    font_characters.py OUT_FILE SOURCE...

Each SOURCE is a C++ file of the game logic or a window description (.ui). Of the logic, the
string literals that the player sees count: the Russian texts, captions and hints (every
literal with a character beyond ASCII) and the number formats ("$%d"), placeholders left
out; names of controls and headers (plain ASCII) do not. Of a description, the captions and
description lines count. Digits, the minus sign and the blank are always there, for the
numbers that fill the formats.
The page's own sentences (faults, the message box) are drawn in the system's face.
"""
from __future__ import annotations

import re
import sys
import xml.etree.ElementTree as ElementTree

ALWAYS = "0123456789- "

# A C++ string literal, with its escapes; raw literals are not used by the logic.
_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
_ESCAPE = re.compile(r"\\(.)")
_COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
_PLACEHOLDER = re.compile(r"%[ds%]")


def literal_characters(source: str) -> set[str]:
    found = set()
    for literal in _LITERAL.findall(_COMMENT.sub("", source)):
        # Escapes stand for control characters (\r, \n) or the escaped character itself.
        text = _ESCAPE.sub(lambda m: m.group(1) if m.group(1) in "\"'\\?" else "", literal)
        shown = _PLACEHOLDER.sub("", text)
        if shown != text or not shown.isascii():
            found.update(shown)
    return found


# The properties of a window description whose text the window draws.
DRAWN_PROPERTIES = ("text", "description")


def ui_characters(path: str) -> set[str]:
    found = set()
    for prop in ElementTree.parse(path).getroot().iter("property"):
        if prop.get("name") in DRAWN_PROPERTIES:
            found.update(prop.findtext("string") or "")
    return found


def main(out_file: str, *sources: str) -> None:
    characters = set(ALWAYS)
    for path in sources:
        if path.endswith(".ui"):
            characters |= ui_characters(path)
        else:
            with open(path, encoding="utf-8") as stream:
                characters |= literal_characters(stream.read())
    printable = sorted(c for c in characters if c.isprintable())
    with open(out_file, "w", encoding="utf-8") as stream:
        stream.write("".join(printable) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
