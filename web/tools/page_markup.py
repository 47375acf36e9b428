# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's HTML for the controls of a window description.

Every control becomes an element whose id is the control's name. The elements follow the
description's order, except that the controls of the tab order take their places among
their siblings in tab order: the browser's Tab key and a screen reader's reading follow the
document, while the drawing order of the description is kept by the layout's z-index.
"""
from __future__ import annotations

import html
import re

from pictures import drawn_size, jpeg_size, picture_of, webp_variants
from ui_form import Control, Form


def figure_captions(form: Form) -> dict[str, Control]:
    """The caption of each figure, by the figure's name: the label whose buddy the figure is
    ("Счет:", Label1, for lblScore), as the window reads it."""
    controls = {control.name: control for control in form.controls()}
    captions = {}
    for control in controls.values():
        if control.kind != "QLabel" or control.buddy is None:
            continue
        figure = controls.get(control.buddy)
        if figure is None or figure.kind != "QLabel" or figure.parent is not control.parent:
            raise SystemExit(f"{control.name}: its buddy {control.buddy} is no label beside it")
        captions[figure.name] = control
    return captions


def document_order(children: list[Control], tab_order: list[str]) -> list[Control]:
    stops = [child for child in children if child.name in tab_order]
    in_tab_order = iter(sorted(stops, key=lambda child: tab_order.index(child.name)))
    return [next(in_tab_order) if child.name in tab_order else child for child in children]


class MarkupWriter:
    # first_focus: the first control of the tab order has the focus when the page opens, and
    # is drawn so from the first frame. wide_media: the media query of the layout that draws
    # the window as the desktop does (the other layout fills the viewport's width).
    def __init__(self, form: Form, pictures_dir: str, wide_media: str, first_focus: bool = False):
        self.form = form
        self.wide_media = wide_media
        self.first_focus = form.tab_order[0] if first_focus and form.tab_order else None
        self.pictures_dir = pictures_dir
        self.captions = figure_captions(form)
        self.caption_names = {caption.name for caption in self.captions.values()}

    def children(self, control: Control, indent: str) -> str:
        return "".join(
            self.control(child, indent) for child in document_order(control.children, self.form.tab_order)
        )

    def control(self, control: Control, indent: str) -> str:
        hidden = "" if control.visible else " hidden"
        if control.kind == "QWidget":
            return self._area(control, indent, hidden)
        if control.kind == "QPushButton":
            return self._button(control, indent, hidden)
        if control.is_picture:
            return self._picture(control, indent, hidden)
        return self._label(control, indent, hidden)

    def _area(self, control: Control, indent: str, hidden: str) -> str:
        attributes = f' id="{control.name}" class="area{" filled" if control.fills_background else ""}"'
        if control.accessible_role == "Grouping":
            attributes += ' role="group"'
        if control.accessible_name:
            attributes += f' aria-label="{html.escape(control.accessible_name)}"'
        # The delays of its buttons' hints, read by hint-delays.js ("hintWakeUpMs" becomes
        # data-hint-wake-up-ms).
        for name, ms in control.hint_delays.items():
            attribute = "data-" + re.sub("([A-Z])", r"-\1", name).lower()
            attributes += f' {attribute}="{ms}"'
        inner = self.children(control, indent + " ")
        return f"{indent}<div{attributes}{hidden}>\n{inner}{indent}</div>\n"

    def _button(self, control: Control, indent: str, hidden: str) -> str:
        classes = "button glyph" if control.glyph else "button"
        attributes = hidden
        if control.name == self.first_focus:
            classes += " is-default"
            attributes += " autofocus"
        if control.default:
            # The description's default button of its area, which Enter presses while no
            # button has the focus (main.js).
            attributes += " data-default"
        text = html.escape(control.text or "")
        if control.description is None:
            return f'{indent}<button type="button" id="{control.name}" class="{classes}"{attributes}>{text}</button>\n'
        description = html.escape(control.description)
        return (
            f'{indent}<button type="button" id="{control.name}" class="{classes}"{attributes}'
            f' aria-describedby="{control.name}-description" data-description="{description}">{text}</button>\n'
            f'{indent}<span id="{control.name}-description" hidden>{description}</span>\n'
        )

    def _picture(self, control: Control, indent: str, hidden: str) -> str:
        """The picture as WebP at the sizes it is drawn at, the JPEG for browsers without WebP.
        The <picture> around the image lays out no box of its own (page.css), so that the image
        is placed as the control."""
        picture = picture_of(control)
        box = (control.geometry.width, control.geometry.height)
        natural = jpeg_size(f"{self.pictures_dir}/{picture.file}")
        width, height = drawn_size(picture, box, natural) if picture.scaled else box
        variants = webp_variants(picture, box, natural)
        if picture.scaled:
            srcset = ", ".join(f"pictures/{v.file} {v.width}w" for v in variants)
            sizes = f' sizes="{self.wide_media} {width}px, 100vw"'
        else:
            srcset, sizes = f"pictures/{variants[0].file}", ""
        # The first view's picture comes before the scripts; one that starts hidden (in a
        # panel) is fetched only when it is shown.
        loading = ' fetchpriority="high"' if self._shown_at_start(control) else ' loading="lazy"'
        return (
            f"{indent}<picture>"
            f'<source type="image/webp" srcset="{srcset}"{sizes}>'
            f'<img id="{control.name}" class="picture" src="pictures/{picture.file}"'
            f' alt="{html.escape(control.accessible_name)}" width="{width}" height="{height}"{loading}{hidden}>'
            "</picture>\n"
        )

    @staticmethod
    def _shown_at_start(control: Control) -> bool:
        while control is not None:
            if not control.visible:
                return False
            control = control.parent
        return True

    def _label(self, control: Control, indent: str, hidden: str) -> str:
        classes = "label" + (" fit" if control.fit_text else "") + (" wrap" if control.word_wrap else "")
        text = html.escape(control.text or "")
        if control.name in self.caption_names:
            # Read with its figure, which carries it for screen readers.
            return f'{indent}<div id="{control.name}" class="{classes}" aria-hidden="true"{hidden}>{text}</div>\n'
        if control.name in self.captions:
            caption = html.escape(self.captions[control.name].text)
            text = f'<span class="sr-only">{caption}\u00a0</span><span class="value">{text}</span>'
        return f'{indent}<div id="{control.name}" class="{classes}"{hidden}>{text}</div>\n'
