# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the page's service worker from its template, with the files it keeps for offline
visits and a version drawn from their contents.

    make_service_worker.py TEMPLATE PAGE_DIR OUT_FILE FILE...

FILE: the kept files, relative to PAGE_DIR. The template's {{files}} becomes their addresses
as a JavaScript array (index.html as "./", the folder's own address, which is how the page is
opened and so what the browser already holds), {{version}} the first 16 hex digits of a SHA-256 over their names and
contents: a build that changes any of them changes the worker, which makes browsers take the
new files.
"""
from __future__ import annotations

import hashlib
import json
import sys


def main(template_path: str, page_dir: str, out_file: str, *files: str) -> None:
    kept = sorted(files)
    digest = hashlib.sha256()
    for name in kept:
        digest.update(name.encode() + b"\0")
        with open(f"{page_dir}/{name}", "rb") as stream:
            digest.update(stream.read())
    with open(template_path, encoding="utf-8") as stream:
        worker = stream.read()
    addresses = ["./" if name == "index.html" else name for name in kept]
    worker = worker.replace("{{files}}", json.dumps(addresses, indent=2)).replace("{{version}}", digest.hexdigest()[:16])
    with open(out_file, "w", encoding="utf-8") as stream:
        stream.write(worker)


if __name__ == "__main__":
    if len(sys.argv) < 5:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
