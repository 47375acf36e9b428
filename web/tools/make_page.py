# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's index.html from the page's template, its hand-written stylesheets and
scripts and the window descriptions, and its web app manifest.

    make_page.py --template HTML --window UI [--panel UI...] --pictures DIR --font TTF
                 --manifest JSON --minifier ESBUILD [--stylesheet CSS...]
                 [--narrow-stylesheet CSS] [--sideways-stylesheet CSS]
                 [--inline URL=FILE...] --out FILE --manifest-out FILE

TTF: the face the descriptions' fonts are drawn in, for its line height. MANIFEST: the web app
manifest, whose description the page gives too; it is written to the manifest's output with
the window's background as its background and theme colours. ESBUILD: the minifier of the inline styles
and scripts. URL=FILE: the styles' url("URL") (of the stylesheets or of the layout) is FILE, a
WOFF2 face or a PNG, put into the page as a data: URL (the policy allows data: for fonts and
images alone): the face, so that the captions are drawn in it from the page's first paint on,
with no moment of invisible text or of a fallback face that would move them when the face
comes; the first view's glyph, so that the main button is whole in that paint too, on a
network slow enough to keep every file of the page waiting.

The page's styles are in the page itself, minified, so that its first paint waits for no
other file: the given stylesheets, then the layout made from the descriptions, then the
narrow stylesheet under the media query of the narrow layout, and within it, on a screen wider
than tall and not too low (SIDEWAYS_MEDIA), the sideways stylesheet followed by the sideways
layout's places made from the descriptions (wherever the whole window does not fit). The
page's script window-layout.js turns the window's layout off and the narrow one on wherever
the face is drawn larger than designed. (The build gives the policy the hash of each inline
block.) The window's background is the custom property --window-background.

The template's placeholders, each alone on its line (its indentation is kept):
    {{window-controls}}  the controls of the window, inside the element of the window
    {{panels}}           each panel with its controls (a panel lies over the window's area,
                         hidden until the game shows it)
    {{styles}}           the page's styles
    {{script NAME}}      the classic script NAME, from the template's folder
and anywhere in a line: {{title}} (the window's caption), {{description}} (the manifest's),
{{background}} (the window's background), {{window-layout}} (the media query of the layout
of the desktop window), {{face}} (the size and line height of the face's probe, which tells
the page whether its face is drawn at the designed size: window-layout.js).
"""
from __future__ import annotations

import argparse
import base64
import html
import json
import os
import re
import subprocess

from font_metrics import FontError, LineHeights
from page_layout import LayoutWriter, wide_media
from page_markup import MarkupWriter
from pictures import JpegError
from sideways_layout import sideways_stylesheet
from ui_form import read_form


# A screen wider than tall and at least as high as the smallest phone on its side: lower than
# that (a browser zoomed far in), the whole window at once cannot hold its texts, and the page
# takes the column, which scrolls down.
SIDEWAYS_MEDIA = "(orientation: landscape) and (min-height: 320px)"


def fill_blocks(template: str, blocks: dict[str, callable]) -> str:
    def replace(match: re.Match) -> str:
        name, argument = match.group(2), match.group(3)
        if name not in blocks:
            raise SystemExit(f"unknown placeholder {{{{{name}}}}}")
        return blocks[name](match.group(1), argument) if argument else blocks[name](match.group(1))

    return re.sub(r"^([ \t]*)\{\{([a-z-]+)(?: ([^}\s]+))?\}\}\n", replace, template, flags=re.MULTILINE)


def fill_texts(page: str, texts: dict[str, str]) -> str:
    """The page with each {{name}} of the texts replaced by its text, escaped for HTML."""
    for name, text in texts.items():
        page = page.replace(f"{{{{{name}}}}}", html.escape(text))
    if "{{" in page:
        raise SystemExit(f"unknown placeholder near {page[page.index('{{'):][:40]!r}")
    return page


def minified(minifier: str, loader: str, source: str) -> str:
    done = subprocess.run(
        [minifier, f"--loader={loader}", "--minify", "--log-level=warning"],
        input=source, capture_output=True, text=True, check=False,
    )
    if done.returncode != 0:
        raise SystemExit(f"{minifier} could not minify the page's {loader}: {done.stderr.strip()}")
    return done.stdout.strip()


def inline(tag: str, text: str) -> str:
    if f"</{tag}" in text.lower():
        raise SystemExit(f"an inline {tag} may not hold </{tag}")
    return f"<{tag}>{text}</{tag}>\n"


INLINE_TYPES = {".woff2": "font/woff2", ".png": "image/png"}


def with_inline_files(styles: str, files: list[str]) -> str:
    """The styles with each url("URL") of the given URL=FILE pairs the file's data: URL."""
    for pair in files:
        url, _, path = pair.partition("=")
        quoted = f'url("{url}")'
        kind = INLINE_TYPES.get(os.path.splitext(path)[1])
        if kind is None:
            raise SystemExit(f"make_page: {path or url}: only {', '.join(INLINE_TYPES)} files go into the page")
        if quoted not in styles:
            raise SystemExit(f"make_page: no style has {quoted} to put {path} in its place")
        with open(path, "rb") as stream:
            data = base64.b64encode(stream.read()).decode("ascii")
        styles = styles.replace(quoted, f'url("data:{kind};base64,{data}")')
    return styles


def main() -> None:
    try:
        write_page()
    except (JpegError, FontError) as error:
        raise SystemExit(f"make_page: {error}") from None


def write_page() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--template", required=True)
    parser.add_argument("--window", required=True)
    parser.add_argument("--panel", action="append", default=[])
    parser.add_argument("--pictures", required=True)
    parser.add_argument("--font", required=True)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--minifier", required=True)
    parser.add_argument("--stylesheet", action="append", default=[])
    parser.add_argument("--narrow-stylesheet")
    parser.add_argument("--sideways-stylesheet")
    parser.add_argument("--inline", action="append", default=[])
    parser.add_argument("--out", required=True)
    parser.add_argument("--manifest-out", required=True)
    args = parser.parse_args()

    window = read_form(args.window)
    panels = [read_form(path) for path in args.panel]
    for panel in panels:
        panel.root.visible = False  # a panel is shown by the game, over the window's area
    with open(args.template, encoding="utf-8") as stream:
        template = stream.read()
    with open(args.manifest, encoding="utf-8") as stream:
        manifest = json.load(stream)
    description = manifest["description"]
    background = "#{:02x}{:02x}{:02x}".format(*window.root.background)

    styles = ""
    for path in args.stylesheet:
        with open(path, encoding="utf-8") as stream:
            styles += stream.read()
    styles += f":root {{\n  --window-background: {background};\n}}\n"
    layout = LayoutWriter(args.pictures, LineHeights(args.font))
    styles += layout.stylesheet(window, panels)
    narrow = ""
    if args.narrow_stylesheet:
        with open(args.narrow_stylesheet, encoding="utf-8") as stream:
            narrow += stream.read()
    if args.sideways_stylesheet:
        with open(args.sideways_stylesheet, encoding="utf-8") as stream:
            sideways = stream.read()
        narrow += f"@media {SIDEWAYS_MEDIA} {{\n{sideways}{sideways_stylesheet(window, panels)}}}\n"
    if narrow:
        styles += f"@media not all and {wide_media(window)} {{\n{narrow}}}\n"
    styles = with_inline_files(styles, args.inline)

    def script(indent: str, name: str) -> str:
        with open(os.path.join(os.path.dirname(args.template), name), encoding="utf-8") as stream:
            return indent + inline("script", minified(args.minifier, "js", stream.read()))

    media = wide_media(window)
    window_markup = MarkupWriter(window, args.pictures, media, first_focus=True)
    panel_markups = [MarkupWriter(panel, args.pictures, media) for panel in panels]
    page = fill_blocks(
        template,
        {
            "window-controls": lambda indent: window_markup.children(window.root, indent),
            "panels": lambda indent: "".join(m.control(m.form.root, indent) for m in panel_markups),
            "styles": lambda indent: indent + inline("style", minified(args.minifier, "css", styles)),
            "script": script,
        },
    )
    face = "{}px {}px".format(*layout.probe_face(window, panels))
    texts = {"title": window.root.title, "description": description, "background": background}
    page = fill_texts(page, {**texts, "window-layout": media, "face": face})
    with open(args.out, "w", encoding="utf-8") as stream:
        stream.write(page)

    manifest["background_color"] = manifest["theme_color"] = background
    with open(args.manifest_out, "w", encoding="utf-8") as stream:
        json.dump(manifest, stream, ensure_ascii=False, indent=2)
        stream.write("\n")


if __name__ == "__main__":
    main()
