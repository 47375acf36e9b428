# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Publishing the page on small made-up pages: every address of a page file carries the
version of the file as published, which covers the files it names in turn; the policy lists
the hash of each inline block; the service worker keeps what a visit needs; and the page's
texts are escaped, and the files put into its styles as data: URLs."""
from __future__ import annotations

import base64
import hashlib
import json
import os
import re
import tempfile
import unittest

import make_page
import publish_page

WORKER_TEMPLATE = "const FILES = {{files}};\nconst CACHE = '{{version}}';\n"
POLICY = "default-src 'self'; script-src 'self'; style-src 'self'"


def page_html(body: str, head: str = "") -> str:
    return (
        f'<!DOCTYPE html><html><head><meta http-equiv="Content-Security-Policy" content="{POLICY}">{head}</head>'
        f"<body>{body}</body></html>"
    )


def version(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()[:16]


class Published(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.stage = os.path.join(self.folder.name, "stage")
        self.page = os.path.join(self.folder.name, "page")
        self.list = os.path.join(self.folder.name, "page-files.txt")
        self.template = os.path.join(self.folder.name, "sw.template.js")
        with open(self.template, "w", encoding="utf-8") as stream:
            stream.write(WORKER_TEMPLATE)

    def tearDown(self):
        self.folder.cleanup()

    def stage_files(self, files: dict[str, bytes | str]) -> None:
        for name, data in files.items():
            path = os.path.join(self.stage, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as stream:
                stream.write(data.encode() if isinstance(data, str) else data)

    def publish(self, *names: str) -> None:
        publish_page.main(self.stage, self.page, self.template, self.list, *names)

    def read(self, name: str) -> bytes:
        with open(os.path.join(self.page, name), "rb") as stream:
            return stream.read()

    def worker_files(self) -> dict[str, str]:
        return json.loads(re.search(r"const FILES = (\{.*?\});", self.read("sw.js").decode(), re.DOTALL).group(1))

    GAME = {
        "index.html": page_html(
            '<picture><source srcset="pictures/a-1.webp 1w, pictures/a-2.webp 2w"><img src="pictures/a.jpg"></picture>'
            '<script type="module" src="main.js"></script>',
            head='<link rel="manifest" href="app.webmanifest"><meta name="worker" content="sw.js">'
            "<style>b{background:url(glyph.png)}</style><script>var early = 1;</script>",
        ),
        "main.js": 'fetch(new URL("logic.wasm", import.meta.url));',
        "logic.wasm": b"\x00asm\x01\x00\x00\x00",
        "glyph.png": b"png",
        "pictures/a.jpg": b"jpeg",
        "pictures/a-1.webp": b"webp1",
        "pictures/a-2.webp": b"webp2",
        "app.webmanifest": json.dumps({"icons": [{"src": "icon-192.png"}], "start_url": "./"}),
        "icon-192.png": b"icon",
    }

    def test_every_address_carries_its_files_version(self):
        self.stage_files(self.GAME)
        self.publish(*self.GAME)
        main = self.read("main.js").decode()
        self.assertIn(f'"logic.wasm?v={version(self.read("logic.wasm"))}"', main)
        page = self.read("index.html").decode()
        self.assertIn(f'content="sw.js?v={version(self.read("sw.js"))}"', page)
        for name in ["main.js", "app.webmanifest", "pictures/a.jpg"]:
            self.assertIn(f'"{name}?v={version(self.read(name))}"', page)
        self.assertIn(f"url(glyph.png?v={version(self.read('glyph.png'))})", page)
        self.assertIn(
            f'srcset="pictures/a-1.webp?v={version(b"webp1")} 1w, pictures/a-2.webp?v={version(b"webp2")} 2w"', page
        )
        self.assertIn(f'"icon-192.png?v={version(b"icon")}"', self.read("app.webmanifest").decode())

    def test_a_version_covers_the_files_named(self):
        self.stage_files(self.GAME)
        self.publish(*self.GAME)
        before = {name: self.read(name) for name in ["index.html", "main.js", "glyph.png"]}
        self.stage_files({"logic.wasm": b"\x00asm\x01\x00\x00\x00\x00\x04\x02ab"})  # only the wasm changes
        self.publish(*self.GAME)
        self.assertNotEqual(self.read("main.js"), before["main.js"], "main.js names the wasm's new version")
        self.assertNotEqual(self.read("index.html"), before["index.html"], "the page names main.js's new version")
        self.assertEqual(self.read("glyph.png"), before["glyph.png"])
        self.assertIn(f"glyph.png?v={version(b'png')}", self.read("index.html").decode(), "an unchanged file keeps its address")

    def test_the_policy_lists_each_inline_block(self):
        self.stage_files(self.GAME)
        self.publish(*self.GAME)
        page = self.read("index.html").decode()
        policy = re.search(r'content="([^"]*)"', page).group(1)
        digest = lambda text: "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"
        style = re.search(r"<style>(.*?)</style>", page).group(1)
        self.assertIn("url(glyph.png?v=", style, "the hash is of the block as published")
        self.assertEqual(
            policy,
            f"default-src 'self'; script-src 'self' {digest('var early = 1;')}; style-src 'self' {digest(style)}",
        )

    def test_the_worker_keeps_what_a_visit_needs(self):
        self.stage_files(self.GAME)
        self.publish(*self.GAME)
        kept = self.worker_files()
        addresses = {address.split("?")[0] for address in kept}
        # Not the manifest's home-screen icon, nor the JPEG that also comes as WebP.
        self.assertEqual(
            addresses,
            {"./", "main.js", "logic.wasm", "glyph.png", "pictures/a-1.webp", "pictures/a-2.webp", "app.webmanifest"},
        )
        # The page as the worker knows it: with the worker's address plain.
        page = self.read("index.html").replace(f'"sw.js?v={version(self.read("sw.js"))}"'.encode(), b'"sw.js"')
        self.assertEqual(kept["./"], version(page))
        for address, file_version in kept.items():
            if address != "./":
                self.assertEqual(address, f"{address.split('?')[0]}?v={file_version}")
                self.assertEqual(file_version, version(self.read(address.split("?")[0])))

    def test_a_new_page_is_a_new_worker(self):
        self.stage_files(self.GAME)
        self.publish(*self.GAME)
        worker = self.read("sw.js")
        self.stage_files({"index.html": self.GAME["index.html"].replace("<body>", "<body><p>new</p>")})
        self.publish(*self.GAME)
        self.assertNotEqual(self.read("sw.js"), worker)
        self.assertIn(f'"sw.js?v={version(self.read("sw.js"))}"', self.read("index.html").decode())

    def test_files_that_name_each_other(self):
        self.stage_files({"index.html": page_html('<script src="a.js"></script>'), "a.js": '"b.js"', "b.js": '"a.js"'})
        with self.assertRaisesRegex(SystemExit, r"files that name each other: .*a\.js -> b\.js -> a\.js"):
            self.publish("index.html", "a.js", "b.js")

    def test_inline_blocks_need_their_directive(self):
        self.stage_files({"index.html": page_html("<style>b{}</style>").replace("; style-src 'self'", "")})
        with self.assertRaisesRegex(SystemExit, r"style-src"):
            self.publish("index.html")

    def test_files_named_in_a_list(self):
        self.stage_files(self.GAME)
        names = os.path.join(self.folder.name, "pictures.txt")
        with open(names, "w", encoding="utf-8") as stream:
            stream.write("pictures/a.jpg\npictures/a-1.webp\npictures/a-2.webp\n")
        others = [name for name in self.GAME if not name.startswith("pictures/")]
        self.publish(*others, f"@{names}")
        with open(self.list, encoding="utf-8") as stream:
            self.assertEqual(stream.read().split(), sorted([*self.GAME, "sw.js"]))

    def test_a_republished_page_loses_only_its_own_old_files(self):
        self.stage_files(self.GAME)
        self.publish(*self.GAME)
        with open(os.path.join(self.page, "not-ours.txt"), "w", encoding="utf-8") as stream:
            stream.write("a file the build did not write")
        self.publish(*[name for name in self.GAME if name != "glyph.png"])
        self.assertFalse(os.path.exists(os.path.join(self.page, "glyph.png")))
        self.assertTrue(os.path.exists(os.path.join(self.page, "not-ours.txt")))


class PageTexts(unittest.TestCase):
    def test_texts_are_escaped(self):
        page = make_page.fill_texts('<title>{{title}}</title><meta content="{{description}}">', {"title": 'A <b> & "c"', "description": "d'e"})
        self.assertEqual(page, '<title>A &lt;b&gt; &amp; &quot;c&quot;</title><meta content="d&#x27;e">')

    def test_an_unknown_placeholder(self):
        with self.assertRaisesRegex(SystemExit, r"unknown placeholder near '\{\{titel\}\}"):
            make_page.fill_texts("<title>{{titel}}</title>", {"title": "x"})


class InlineFiles(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def file(self, name: str, data: bytes) -> str:
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as stream:
            stream.write(data)
        return path

    def test_every_url_of_a_file_becomes_its_data(self):
        face, glyph = self.file("face.woff2", b"wOF2"), self.file("gem.png", b"\x89PNG")
        styles = 'a{src:url("fonts/face.woff2")} b{background:url("glyphs/gem.png")} c{background:url("glyphs/gem.png")} d{background:url("glyphs/other.png")}'
        inlined = make_page.with_inline_files(styles, [f"fonts/face.woff2={face}", f"glyphs/gem.png={glyph}"])
        png = base64.b64encode(b"\x89PNG").decode()
        self.assertEqual(
            inlined,
            f'a{{src:url("data:font/woff2;base64,{base64.b64encode(b"wOF2").decode()}")}} '
            f'b{{background:url("data:image/png;base64,{png}")}} c{{background:url("data:image/png;base64,{png}")}} '
            'd{background:url("glyphs/other.png")}',
        )

    def test_what_cannot_go_in_stops_the_build(self):
        glyph = self.file("gem.png", b"\x89PNG")
        cases = [
            ('b{background:url("glyphs/gem.png")}', f"glyphs/gem.gif={self.file('gem.gif', b'GIF8')}", r"only \.woff2, \.png files"),
            ('b{background:url("glyphs/gem.png")}', "glyphs/gem.png", r"only \.woff2, \.png files"),
            ("b{background:url(glyphs/gem.png)}", f"glyphs/gem.png={glyph}", r'no style has url\("glyphs/gem.png"\)'),
        ]
        for styles, pair, message in cases:
            with self.subTest(pair=pair), self.assertRaisesRegex(SystemExit, message):
                make_page.with_inline_files(styles, [pair])


if __name__ == "__main__":
    unittest.main()
