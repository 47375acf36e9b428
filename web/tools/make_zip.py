# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Packs the page into the zip that HTML game sites take: index.html at its root.

    make_zip.py PAGE_DIR OUT_ZIP LIST

LIST: the file that names the page's files, relative to PAGE_DIR, one a line.
Reproducible: the entries sorted, each dated 1980-01-01 with the same permissions, so the
same page gives the same bytes.
"""
from __future__ import annotations

import os
import sys
import zipfile

FIXED_DATE = (1980, 1, 1, 0, 0, 0)


def main(page_dir: str, out_zip: str, list_path: str) -> None:
    with open(list_path, encoding="utf-8") as stream:
        files = sorted(line.strip() for line in stream if line.strip())
    if "index.html" not in files:
        raise SystemExit(f"{page_dir}: no index.html")
    with zipfile.ZipFile(out_zip + ".part", "w", compression=zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in files:
            entry = zipfile.ZipInfo(name, date_time=FIXED_DATE)
            entry.external_attr = 0o644 << 16
            entry.compress_type = zipfile.ZIP_DEFLATED
            with open(os.path.join(page_dir, name), "rb") as stream:
                archive.writestr(entry, stream.read(), compresslevel=9)
    os.replace(out_zip + ".part", out_zip)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
