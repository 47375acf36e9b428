# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Serves the built web page on 127.0.0.1 as any static server would, except that the
game's module is the test's: gloamrun.js is telling-gloamrun.js, which loads the build with
test hooks (testing/gloamrun-testing.js), and gloamrun.wasm is that build's. What the module
tells (POST /told, one JSON object each) is handed to a callback."""
import http.server
import json
import os
import threading
import urllib.parse

HERE = os.path.dirname(os.path.abspath(__file__))


class PageServer:
    def __init__(self, page_dir, testing_dir, told):
        """page_dir: the built page; testing_dir: where gloamrun-testing.js and .wasm are;
        told(item): called with each object the module tells, in order."""
        replaced = {
            "/gloamrun.js": os.path.join(HERE, "telling-gloamrun.js"),
            "/gloamrun.wasm": os.path.join(testing_dir, "gloamrun-testing.wasm"),
            "/testing/gloamrun-testing.js": os.path.join(testing_dir, "gloamrun-testing.js"),
        }
        for path in replaced.values():
            if not os.path.isfile(path):
                raise FileNotFoundError(path)

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                                  **{".js": "text/javascript", ".wasm": "application/wasm",
                                     ".webmanifest": "application/manifest+json"})

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=page_dir, **kwargs)

            def translate_path(self, path):
                clean = urllib.parse.urlsplit(path).path
                return replaced.get(clean) or super().translate_path(path)

            def do_POST(self):
                if urllib.parse.urlsplit(self.path).path != "/told":
                    self.send_error(404)
                    return
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                try:
                    item = json.loads(body.decode("utf-8"))
                except ValueError:
                    self.send_error(400)
                    return
                told(item)
                self.send_response(204)
                self.end_headers()

            def end_headers(self):
                # Every visit loads what is built now.
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def log_message(self, format, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        if self.server is not None:
            self.server.shutdown()
            self.server.server_close()
            self.server = None
