# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's index.html and its stylesheet from the page's template, its hand-written
stylesheets and the window descriptions.

    make_page.py --template HTML --window UI [--panel UI...] --pictures DIR --font TTF
                 [--stylesheet CSS...] [--sideways-stylesheet CSS] [--module-preload JS...]
                 --out DIR

TTF: the face the descriptions' fonts are drawn in, for its line height.

OUT/index.html is the template filled in; OUT/gloamrun.css the given stylesheets followed by
the layout made from the descriptions (one file, as the page's first paint waits for it);
OUT/sideways.css the sideways stylesheet followed by the sideways layout's places made from
the descriptions, the whole for screens wider than tall (the page links it where the narrow
layout applies).

The template's placeholders, each alone on its line (its indentation is kept):
    {{window-controls}}  the controls of the window, inside the element of the window
    {{panels}}           each panel with its controls (a panel lies over the window's area,
                         hidden until the game shows it)
    {{picture-preloads}} a preload link, at high priority, for each picture shown when the
                         page opens, so that it is fetched with the stylesheet and the face
                         rather than after the scripts named before it
    {{module-preloads}}  a modulepreload link for each JS given, so that the browser fetches
                         the modules that main.js imports beside it rather than after it
and anywhere in a line: {{title}} (the window's caption), {{narrow-media}} (the media query
under which the page's own layouts apply, the narrow one and, on a screen wider than tall, the
sideways one over it: wherever the whole window does not fit).
"""
from __future__ import annotations

import argparse
import re

from font_metrics import LineHeights
from page_layout import LayoutWriter, wide_media
from page_markup import MarkupWriter
from sideways_layout import sideways_stylesheet
from ui_form import read_form


def fill_blocks(template: str, blocks: dict[str, callable]) -> str:
    def replace(match: re.Match) -> str:
        return blocks[match.group(2)](match.group(1))

    return re.sub(r"^([ \t]*)\{\{(window-controls|panels|picture-preloads|module-preloads)\}\}\n", replace, template, flags=re.MULTILINE)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--template", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--panel", action="append", default=[])
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--stylesheet", action="append", default=[])
    parser.add_argument("--sideways-stylesheet")
    parser.add_argument("--module-preload", action="append", default=[])
    parser.add_argument("--out", required=True)
    args = parser.parse_args()

    window = read_form(args.window)
    panels = [read_form(path) for path in args.panel]
    for panel in panels:
        panel.root.visible = False  # a panel is shown by the game, over the window's area
    with open(args.template, encoding="utf-8") as stream:
        template = stream.read()

    window_markup = MarkupWriter(window, args.pictures, first_focus=True)
    panel_markups = [MarkupWriter(panel, args.pictures) for panel in panels]
    page = fill_blocks(
        template,
        {
            "window-controls": lambda indent: window_markup.children(window.root, indent),
            "panels": lambda indent: "".join(m.control(m.form.root, indent) for m in panel_markups),
            "picture-preloads": lambda indent: "".join(
                f'{indent}<link rel="preload" href="pictures/{file}" as="image" fetchpriority="high">\n'
                for file in window_markup.first_view_pictures()
            ),
            "module-preloads": lambda indent: "".join(
                f'{indent}<link rel="modulepreload" href="{module}">\n' for module in args.module_preload
            ),
        },
    )
    page = page.replace("{{title}}", window.root.title).replace("{{narrow-media}}", f"not all and {wide_media(window)}")
    if "{{" in page:
        raise SystemExit(f"{args.template}: unknown placeholder near {page[page.index('{{'):][:40]!r}")

    with open(f"{args.out}/index.html", "w", encoding="utf-8") as stream:
        stream.write(page)
    with open(f"{args.out}/gloamrun.css", "w", encoding="utf-8") as stream:
        for path in args.stylesheet:
            with open(path, encoding="utf-8") as source:
                stream.write(source.read())
        stream.write(LayoutWriter(args.pictures, LineHeights(args.font)).stylesheet(window, panels))
    if args.sideways_stylesheet:
        with open(args.sideways_stylesheet, encoding="utf-8") as source:
            sideways = source.read()
        with open(f"{args.out}/sideways.css", "w", encoding="utf-8") as stream:
            stream.write(f"@media (orientation: landscape) {{\n{sideways}{sideways_stylesheet(window, panels)}}}\n")


if __name__ == "__main__":
    main()
