# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The places of the page's sideways layout, from the window descriptions.

The sideways layout is for a screen wider than tall that the window does not fit (a phone on
its side): each area of the window (the main area, each panel) fills the screen as a grid
of two parts, with nothing to scroll.

    at the left: the figures that stand in the left half of the area on the desktop, each
                 caption with its value beside it, one under the other; below them the
                 picture, in all the height left
    at the right: the figures of the right half, as those at the left; then the texts (the
                 story, the description line), the last one taking the height left; then
                 the buttons in tab order at the foot, one under the other, or two side by
                 side when there are more than three

A button's row keeps the height of a button (the custom property --button-row, which the
hand-written sideways stylesheet sets) while the button is hidden, so that no button moves
when another shows or hides. Sizes, fonts and looks are the hand-written stylesheet's.
"""
from __future__ import annotations

import dataclasses

from page_layout import css_rule
from page_markup import figure_captions
from pictures import picture_of
from ui_form import Control, Form

# A picture scaled into its box keeps its proportions and is drawn whole; one drawn unscaled
# on the desktop keeps its proportions too, and is cut off at the box. Both from the top
# left corner, as the desktop draws them.
_PICTURE_FIT = {True: "contain", False: "cover"}

FLEXIBLE = "minmax(0, 1fr)"


@dataclasses.dataclass
class Figure:
    """A figure's caption and value ("Счет:" and lblScore), or a fitted label alone."""

    names: list[str]
    desktop_x: int
    desktop_y: int


@dataclasses.dataclass
class AreaGrid:
    area: str
    columns: list[str]
    rows: list[str]
    cells: list[list[str]]  # rows of grid-area names, "." for an empty cell

    def declarations(self) -> list[str]:
        lines = "".join(f'\n    "{" ".join(row)}"' for row in self.cells)
        return [
            f"grid-template-columns: {' '.join(self.columns)}",
            f"grid-template-rows: {' '.join(self.rows)}",
            f"grid-template-areas:{lines}",
        ]


def _figures(area: Control, captions: dict[str, Control]) -> list[Figure]:
    """The area's fitted labels, each value joined with its caption, in desktop order."""
    captioned = {caption.name for caption in captions.values()}
    figures = []
    for child in area.children:
        if child.kind != "QLabel" or not child.fit_text or child.name in captioned:
            continue
        caption = captions.get(child.name)
        first = caption if caption is not None else child
        names = [caption.name, child.name] if caption is not None else [child.name]
        figures.append(Figure(names, first.geometry.x, first.geometry.y))
    return sorted(figures, key=lambda f: (f.desktop_y, f.desktop_x))


def _tab_ordered(buttons: list[Control], tab_order: list[str]) -> list[Control]:
    position = {name: index for index, name in enumerate(tab_order)}
    return sorted(buttons, key=lambda b: position.get(b.name, len(tab_order)))


def area_grid(area: Control, form: Form) -> AreaGrid:
    """The grid of one area: its tracks and where each of its controls stands."""
    children = area.children
    figures = _figures(area, figure_captions(form))
    half = area.geometry.width / 2
    left = [f for f in figures if f.desktop_x < half]
    right = [f for f in figures if f.desktop_x >= half]
    pictures = [c for c in children if c.is_picture]
    figure_names = {name for f in figures for name in f.names}
    texts = [c for c in children if c.kind == "QLabel" and not c.is_picture and c.name not in figure_names]
    buttons = _tab_ordered([c for c in children if c.kind == "QPushButton"], form.tab_order)
    unplaced = [c.name for c in children if c.kind not in ("QLabel", "QPushButton")]
    if unplaced or len(pictures) > 1:
        what = unplaced or "two pictures"
        raise SystemExit(f"{area.name}: the sideways layout places labels, one picture and buttons, not {what}")

    per_row = 2 if len(buttons) > 3 else 1
    if right and per_row > 1:
        raise SystemExit(f"{area.name}: the sideways layout has figures at the right or buttons two by two, not both")
    left_columns = ["max-content", FLEXIBLE] if left else [FLEXIBLE]
    side_columns = ["max-content", FLEXIBLE] if right else [FLEXIBLE] * per_row

    # The flexible row: the last text's at the right, and the first of the picture at the left.
    flexible = max(len(left), len(right), len(right) + len(texts) - 1)
    button_rows = -(-len(buttons) // per_row)
    side = len(left_columns)
    end = side + len(side_columns)
    cells = [["."] * end for _ in range(flexible + 1 + button_rows)]

    # Names the cells from row `top` to `bottom` and from column `first` to `last` (the
    # second of each excluded).
    def put(name: str, top: int, bottom: int, first: int, last: int) -> None:
        for row in range(top, bottom):
            cells[row][first:last] = [name] * (last - first)

    for first, column_figures in ((0, left), (side, right)):
        for row, figure in enumerate(column_figures):
            if len(figure.names) == 2:
                put(figure.names[0], row, row + 1, first, first + 1)
                put(figure.names[1], row, row + 1, first + 1, first + 2)
            else:
                put(figure.names[0], row, row + 1, first, first + 2)
    for picture in pictures:
        put(picture.name, len(left), len(cells), 0, side)
    for index, text in enumerate(texts):
        row = len(right) + index
        put(text.name, row, flexible + 1 if index == len(texts) - 1 else row + 1, side, end)
    for index, button in enumerate(buttons):
        row = flexible + 1 + index // per_row
        column = side + index % per_row
        put(button.name, row, row + 1, column, column + 1 if per_row > 1 else end)

    # The flexible row is never lower than its text (the automatic minimum of "1fr"): too
    # little room makes the page scroll rather than cut the story off.
    rows = ["min-content"] * flexible + ["1fr"]
    if button_rows:
        rows.append(f"repeat({button_rows}, minmax(var(--button-row), auto))")
    return AreaGrid(area.name, left_columns + side_columns, rows, cells)


def areas(window: Form, panels: list[Form]) -> list[tuple[Control, Form]]:
    """The areas that hold controls: the window's own (the main area) and each panel."""
    found = [(child, window) for child in window.root.children if child.kind == "QWidget"]
    return found + [(panel.root, panel) for panel in panels]


def sideways_stylesheet(window: Form, panels: list[Form]) -> str:
    """Each area's grid, each control's place in it, and how each picture fills its place."""
    parts = ["/* Made at build time from the window descriptions (window/*.ui): edit those, not this. */\n"]
    for area, form in areas(window, panels):
        parts.append(css_rule(f"#{area.name}", area_grid(area, form).declarations()))
        for control in area.children:
            declarations = [f"grid-area: {control.name}"]
            if control.is_picture:
                declarations += [f"object-fit: {_PICTURE_FIT[picture_of(control).scaled]}", "object-position: left top"]
            parts.append(css_rule(f"#{control.name}", declarations))
    return "".join(parts)
