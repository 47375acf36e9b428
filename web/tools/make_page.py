# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's index.html, its stylesheet and its web app manifest from the page's
template, its hand-written stylesheets and manifest, and the window descriptions.

    make_page.py --template HTML --window UI [--panel UI...] --pictures DIR --font TTF
                 [--stylesheet CSS...] [--module-preload JS...] --manifest JSON --out DIR

TTF: the face the descriptions' fonts are drawn in, for its line height.

OUT/index.html is the template filled in; OUT/gloamrun.css the given stylesheets, the window's
background as the custom property --window-background and the layout made from the
descriptions (one file, as the page's first paint waits for it); OUT/manifest.webmanifest the
given web app manifest with the window's background as its background and theme colours.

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
under which the page's own narrow layout applies), {{background}} (the window's background).
"""
from __future__ import annotations

import argparse
import json
import re

from font_metrics import LineHeights
from page_layout import LayoutWriter, wide_media
from page_markup import MarkupWriter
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
    parser.add_argument("--module-preload", action="append", default=[])
    parser.add_argument("--manifest", required=True)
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
    background = "#{:02x}{:02x}{:02x}".format(*window.root.background)
    page = (
        page.replace("{{title}}", window.root.title)
        .replace("{{narrow-media}}", f"not all and {wide_media(window)}")
        .replace("{{background}}", background)
    )
    if "{{" in page:
        raise SystemExit(f"{args.template}: unknown placeholder near {page[page.index('{{'):][:40]!r}")

    with open(f"{args.out}/index.html", "w", encoding="utf-8") as stream:
        stream.write(page)
    with open(f"{args.out}/gloamrun.css", "w", encoding="utf-8") as stream:
        for path in args.stylesheet:
            with open(path, encoding="utf-8") as source:
                stream.write(source.read())
        stream.write(f":root {{\n  --window-background: {background};\n}}\n")
        stream.write(LayoutWriter(args.pictures, LineHeights(args.font)).stylesheet(window, panels))

    with open(args.manifest, encoding="utf-8") as stream:
        manifest = json.load(stream)
    manifest["background_color"] = manifest["theme_color"] = background
    with open(f"{args.out}/manifest.webmanifest", "w", encoding="utf-8") as stream:
        json.dump(manifest, stream, ensure_ascii=False, indent=2)
        stream.write("\n")


if __name__ == "__main__":
    main()
