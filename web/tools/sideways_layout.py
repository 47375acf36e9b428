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

from page_markup import figure_captions
from pictures import PICTURES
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
        raise SystemExit(f"{area.name}: the sideways layout places labels, one picture and buttons, not {unplaced or 'two pictures'}")

    per_row = 2 if len(buttons) > 3 else 1
    if right and per_row > 1:
        raise SystemExit(f"{area.name}: the sideways layout puts figures at the right or buttons two by two, not both")
    left_columns = ["max-content", FLEXIBLE] if left else [FLEXIBLE]
    side_columns = ["max-content", FLEXIBLE] if right else [FLEXIBLE] * per_row

    # The flexible row: the last text's at the right, and the picture's first at the left.
    figure_rows = max(len(left), len(right))
    flexible = max(figure_rows, len(right) + len(texts) - 1, len(left))
    button_rows = -(-len(buttons) // per_row)
    cells = [["."] * (len(left_columns) + len(side_columns)) for _ in range(flexible + 1 + button_rows)]

    def put(name: str, rows: range, columns: range) -> None:
        for row in rows:
            for column in columns:
                cells[row][column] = name

    def put_figures(column_figures: list[Figure], first_column: int) -> None:
        for row, figure in enumerate(column_figures):
            if len(figure.names) == 2:
                put(figure.names[0], range(row, row + 1), range(first_column, first_column + 1))
                put(figure.names[1], range(row, row + 1), range(first_column + 1, first_column + 2))
            else:
                put(figure.names[0], range(row, row + 1), range(first_column, first_column + 2))

    side = len(left_columns)
    every_side_column = range(side, side + len(side_columns))
    put_figures(left, 0)
    put_figures(right, side)
    for picture in pictures:
        put(picture.name, range(len(left), len(cells)), range(0, side))
    for index, text in enumerate(texts):
        row = len(right) + index
        last = index == len(texts) - 1
        put(text.name, range(row, flexible + 1 if last else row + 1), every_side_column)
    for index, button in enumerate(buttons):
        row = flexible + 1 + index // per_row
        if per_row == 1:
            put(button.name, range(row, row + 1), every_side_column)
        else:
            column = side + index % per_row
            put(button.name, range(row, row + 1), range(column, column + 1))

    # The flexible row is never lower than its text (the automatic minimum of "1fr"): too
    # little room makes the page scroll rather than cut the story off.
    rows = ["min-content"] * flexible + ["1fr"]
    if button_rows:
        rows.append(f"repeat({button_rows}, minmax(var(--button-row), auto))")
    return AreaGrid(area.name, left_columns + side_columns, rows, cells)


def _rule(selector: str, declarations: list[str]) -> str:
    body = "".join(f"  {declaration};\n" for declaration in declarations)
    return f"{selector} {{\n{body}}}\n"


def areas(window: Form, panels: list[Form]) -> list[tuple[Control, Form]]:
    """The areas that hold controls: the window's own (the main area) and each panel."""
    found = [(child, window) for child in window.root.children if child.kind == "QWidget"]
    return found + [(panel.root, panel) for panel in panels]


def sideways_stylesheet(window: Form, panels: list[Form]) -> str:
    """Each area's grid, each control's place in it, and how each picture fills its place."""
    parts = ["/* Made at build time from the window descriptions (window/*.ui): edit those, not this. */\n"]
    for area, form in areas(window, panels):
        parts.append(_rule(f"#{area.name}", area_grid(area, form).declarations()))
        for control in area.children:
            declarations = [f"grid-area: {control.name}"]
            if control.is_picture:
                declarations += [f"object-fit: {_PICTURE_FIT[PICTURES[control.name].scaled]}", "object-position: left top"]
            parts.append(_rule(f"#{control.name}", declarations))
    return "".join(parts)
