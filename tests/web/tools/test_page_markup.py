# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page's markup takes from a window description beyond places and looks, on a
made-up description: each figure's caption is the label whose buddy it is, wherever the two
stand; a buddy that is no label beside its caption stops the build; and the buttons the
description marks default, and only those, carry data-default."""
from __future__ import annotations

import os
import tempfile
import unittest

from page_markup import MarkupWriter, figure_captions
from ui_form import read_form


def label(name: str, x: int, y: int, text: str, extra: str = "") -> str:
    return (
        f'<widget class="QLabel" name="{name}">'
        f"<property name=\"geometry\"><rect><x>{x}</x><y>{y}</y><width>10</width><height>10</height></rect></property>"
        f'<property name="text"><string>{text}</string></property>'
        '<property name="fitText" stdset="0"><bool>true</bool></property>'
        f"{extra}</widget>"
    )


def button(name: str, extra: str = "") -> str:
    return (
        f'<widget class="QPushButton" name="{name}">'
        '<property name="geometry"><rect><x>0</x><y>90</y><width>50</width><height>20</height></rect></property>'
        f'<property name="text"><string>{name}</string></property>{extra}</widget>'
    )


def buddy(name: str) -> str:
    return f'<property name="buddy"><cstring>{name}</cstring></property>'


DEFAULT = '<property name="default"><bool>true</bool></property>'


class Markup(unittest.TestCase):
    def form(self, *widgets: str):
        body = "".join(widgets)
        xml = (
            '<?xml version="1.0" encoding="UTF-8"?><ui version="4.0"><class>TForm</class>'
            '<widget class="QWidget" name="Form">'
            '<property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>120</height></rect></property>'
            '<widget class="QWidget" name="Area">'
            '<property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>120</height></rect></property>'
            f"{body}</widget></widget><tabstops/></ui>"
        )
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "form.ui")
            with open(path, "w", encoding="utf-8") as stream:
                stream.write(xml)
            return read_form(path)

    def test_captions_are_the_buddies_wherever_they_stand(self):
        form = self.form(
            # A caption on another line than its figure, and a fixed label left of a figure on
            # its line that captions nothing.
            label("Label1", 8, 16, "Счет:", buddy("lblScore")),
            label("Label7", 60, 40, "Просто текст"),
            label("lblScore", 112, 40, "0"),
            label("lblOil", 150, 40, "0"),
            label("Label5", 8, 70, "Фляги:", buddy("lblOil")),
        )
        captions = {figure: caption.name for figure, caption in figure_captions(form).items()}
        self.assertEqual(captions, {"lblScore": "Label1", "lblOil": "Label5"})
        markup = MarkupWriter(form, "", "all").children(form.root, "")
        self.assertIn('<span class="sr-only">Счет:\u00a0</span><span class="value">0</span>', markup)
        self.assertIn('id="Label1" class="label fit" aria-hidden="true"', markup)
        self.assertIn('<div id="Label7" class="label fit">Просто текст</div>', markup)

    def test_a_buddy_that_is_no_label_beside_it_stops_the_build(self):
        for name, widgets in {
            "missing": [label("Label1", 8, 16, "Счет:", buddy("lblScroe")), label("lblScore", 112, 16, "0")],
            "a button": [label("Label1", 8, 16, "Счет:", buddy("BitBtn1")), button("BitBtn1")],
        }.items():
            with self.subTest(name), self.assertRaisesRegex(SystemExit, r"^Label1: its buddy \w+ is no label beside it"):
                figure_captions(self.form(*widgets))

    def test_only_the_buttons_marked_default_carry_data_default(self):
        form = self.form(button("BitBtn1"), button("BitBtn2", DEFAULT), button("BitBtn3"))
        markup = MarkupWriter(form, "", "all").children(form.root, "")
        marked = [line.split('id="')[1].split('"')[0] for line in markup.splitlines() if "data-default" in line]
        self.assertEqual(marked, ["BitBtn2"])


if __name__ == "__main__":
    unittest.main()
