# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a Qt Designer window description (.ui) into plain records for the page build.

Only what the game's descriptions use is understood: nested QWidget containers, QLabel
(text or picture) and QPushButton, their geometry, font, the dynamic properties that
window/FormDescription.h documents (pixelSize, textColour, glyph, picture, fitPicture,
fitText, rightEdge, description, background, hintWakeUpMs, hintShownMs) and the standard ones
the page needs (text, alignment, wordWrap, visible, accessibleName, accessibleRole,
autoFillBackground, windowTitle, a push button's default, a label's buddy), and the tab order.
"""
from __future__ import annotations

import dataclasses
import xml.etree.ElementTree as ElementTree


@dataclasses.dataclass
class Rect:
    x: int
    y: int
    width: int
    height: int


@dataclasses.dataclass
class Control:
    name: str
    kind: str  # the Qt class: QWidget, QLabel or QPushButton
    geometry: Rect
    parent: Control | None = None
    children: list[Control] = dataclasses.field(default_factory=list)
    text: str | None = None
    bold: bool = False
    pixel_size: int | None = None
    colour: tuple[int, int, int] | None = None
    background: tuple[int, int, int] | None = None  # a window's background
    alignment: frozenset[str] = frozenset()
    word_wrap: bool = False
    fit_text: bool = False
    right_edge: int | None = None
    glyph: str | None = None  # the glyph's file name without extension ("gem-green")
    picture: str | None = None  # a picture label's file name ("title.jpg")
    fit_picture: bool = False  # the picture is fitted into its box, proportions kept; else drawn unscaled
    default: bool = False  # the button Enter presses while no button of its area has the focus
    buddy: str | None = None  # the figure a caption label captions ("lblScore" for "Счет:")
    description: str | None = None
    visible: bool = True
    accessible_name: str | None = None
    accessible_role: str | None = None
    fills_background: bool = False
    title: str | None = None  # a window's caption
    hint_delays: dict[str, int] = dataclasses.field(default_factory=dict)  # "hintWakeUpMs": 500

    @property
    def is_picture(self) -> bool:
        return self.kind == "QLabel" and self.picture is not None


@dataclasses.dataclass
class Form:
    root: Control
    tab_order: list[str]

    def controls(self) -> list[Control]:
        """Every control under the root, depth first in the order of the description."""
        found: list[Control] = []

        def walk(control: Control) -> None:
            for child in control.children:
                found.append(child)
                walk(child)

        walk(self.root)
        return found


def _rect(element: ElementTree.Element) -> Rect:
    return Rect(*(int(element.findtext(side)) for side in ("x", "y", "width", "height")))


def _apply_property(control: Control, prop: ElementTree.Element) -> None:
    name = prop.get("name")
    value = prop[0]
    if name == "geometry":
        control.geometry = _rect(value)
    elif name == "text":
        control.text = value.text or ""
    elif name == "font":
        control.bold = value.findtext("bold") == "true"
    elif name == "pixelSize":
        control.pixel_size = int(value.text)
    elif name in ("textColour", "background"):
        colour = tuple(int(value.findtext(c)) for c in ("red", "green", "blue"))
        setattr(control, "colour" if name == "textColour" else "background", colour)
    elif name in ("hintWakeUpMs", "hintShownMs"):
        control.hint_delays[name] = int(value.text)
    elif name == "alignment":
        control.alignment = frozenset(flag.strip().removeprefix("Qt::") for flag in value.text.split("|"))
    elif name == "wordWrap":
        control.word_wrap = value.text == "true"
    elif name == "fitText":
        control.fit_text = value.text == "true"
    elif name == "rightEdge":
        control.right_edge = int(value.text)
    elif name == "glyph":
        control.glyph = value.text.rsplit("/", 1)[-1].removesuffix(".bmp")
    elif name == "picture":
        control.picture = value.text.rsplit("/", 1)[-1]
    elif name in ("fitPicture", "default"):
        setattr(control, "fit_picture" if name == "fitPicture" else "default", value.text == "true")
    elif name == "buddy":
        control.buddy = value.text
    elif name == "description":
        control.description = value.text or ""
    elif name == "visible":
        control.visible = value.text == "true"
    elif name == "accessibleName":
        control.accessible_name = value.text or ""
    elif name == "accessibleRole":
        control.accessible_role = value.text
    elif name == "windowTitle":
        control.title = value.text or ""
    elif name == "autoFillBackground":
        control.fills_background = value.text == "true"


def _read_widget(element: ElementTree.Element, parent: Control | None) -> Control:
    control = Control(name=element.get("name"), kind=element.get("class"), geometry=Rect(0, 0, 0, 0), parent=parent)
    for child in element:
        if child.tag == "property":
            _apply_property(control, child)
        elif child.tag == "widget":
            control.children.append(_read_widget(child, control))
    return control


def read_form(path: str) -> Form:
    tree = ElementTree.parse(path)
    root = _read_widget(tree.getroot().find("widget"), None)
    tab_order = [stop.text for stop in tree.getroot().iterfind("tabstops/tabstop")]
    return Form(root=root, tab_order=tab_order)
