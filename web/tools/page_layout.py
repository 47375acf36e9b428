# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's layout stylesheet from the window descriptions.

Places, sizes, font sizes and the drawing order hold for a viewport that the whole window
fits (the desktop window, control for control); elsewhere the page's own narrow layout
applies, and on a screen wider than tall its sideways layout over that. Colours, weights,
alignment and glyphs hold for all.
"""
from __future__ import annotations

from font_metrics import LineHeights
from pictures import fitted_size, jpeg_size, picture_of
from ui_form import Control, Form

_ALIGNMENT = {"AlignHCenter": "center", "AlignRight": "right"}


def css_rule(selector: str, declarations: list[str], indent: str = "") -> str:
    if not declarations:
        return ""
    body = "".join(f"{indent}  {declaration};\n" for declaration in declarations)
    return f"{indent}{selector} {{\n{body}{indent}}}\n"


class LayoutWriter:
    # line_heights: of the face the descriptions' fonts are drawn in.
    def __init__(self, pictures_dir: str, line_heights: LineHeights):
        self.pictures_dir = pictures_dir
        self.line_heights = line_heights

    def placement(self, control: Control, drawing_order: int) -> list[str]:
        """Where the control stands in its parent, and its size, as on the desktop. (Positioned
        by its own rule too, as a picture's image is not a child of the area's element.)"""
        box = control.geometry
        declarations = ["position: absolute"]
        if control.fit_text and control.right_edge is not None:
            declarations.append(f"right: {control.parent.geometry.width - control.right_edge}px")
        else:
            declarations.append(f"left: {box.x}px")
        declarations.append(f"top: {box.y}px")
        width, height = box.width, box.height
        if control.is_picture and picture_of(control).scaled:
            size = jpeg_size(f"{self.pictures_dir}/{picture_of(control).file}")
            width, height = fitted_size(size, (width, height))
        elif control.is_picture:
            declarations += ["object-fit: none", "object-position: 0 0"]  # unscaled, cut off at the box
        if not control.fit_text:
            declarations += [f"width: {width}px", f"height: {height}px"]
        if control.pixel_size is not None:
            declarations.append(f"font-size: {control.pixel_size}px")
            declarations.append(f"line-height: {self.line_heights.at(control.pixel_size)}px")
        declarations.append(f"z-index: {drawing_order}")
        return declarations

    @staticmethod
    def appearance(control: Control) -> list[str]:
        """What holds in every layout: colour, weight and alignment of the text."""
        declarations = []
        if control.colour is not None:
            declarations.append("color: #{:02x}{:02x}{:02x}".format(*control.colour))
        if control.bold:
            declarations.append("font-weight: bold")
        for flag in sorted(control.alignment):
            if flag in _ALIGNMENT:
                declarations.append(f"text-align: {_ALIGNMENT[flag]}")
        return declarations

    def stylesheet(self, window: Form, panels: list[Form]) -> str:
        """The window's own box, its controls, and each panel with its controls; the places
        apply where the window fits."""
        box = window.root.geometry
        wide = [css_rule(f"#{window.root.name}", [f"width: {box.width}px", f"height: {box.height}px"], "  ")]
        every = []
        for controls in [window.controls()] + [[panel.root] + panel.controls() for panel in panels]:
            for order, control in enumerate(controls, start=1):
                wide.append(css_rule(f"#{control.name}", self.placement(control, order), "  "))
                every.append(css_rule(f"#{control.name}", self.appearance(control)))
                if control.glyph:
                    glyph = f'background-image: url("glyphs/{control.glyph}.png")'
                    every.append(css_rule(f"#{control.name}::before", [glyph]))
        size, line_height = self.probe_face(window, panels)
        every.append(css_rule(".face-probe > *", [f"font-size: {size}px", f"line-height: {line_height}px"]))
        header = "/* Made at build time from the window descriptions (window/*.ui): edit those, not this. */\n"
        return header + "".join(every) + f"@media {wide_media(window)} {{\n" + "".join(wide) + "}\n"

    def probe_face(self, window: Form, panels: list[Form]) -> tuple[int, int]:
        """The pixel size and line height of the smallest text of the descriptions: the page's
        probe of the face (window-layout.js) is drawn at them, so that a face drawn larger
        than any text of the window was made for moves the page out of the window's layout."""
        sizes = [c.pixel_size for form in [window, *panels] for c in form.controls() if c.pixel_size is not None]
        size = min(sizes)
        return size, self.line_heights.at(size)


def wide_media(window: Form) -> str:
    """The media query of the desktop layout: a viewport that the whole window fits."""
    box = window.root.geometry
    return f"(min-width: {box.width}px) and (min-height: {box.height}px)"
