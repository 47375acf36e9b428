# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Publishes the page: every file as built, each address of another page file given that
file's version, the policy given the hashes of the page's inline blocks, and the service
worker that keeps the files for offline visits.

    publish_page.py STAGE PAGE WORKER_TEMPLATE LIST FILE...

STAGE: the page as built, its files naming each other by plain relative addresses. FILE: the
page's files, relative to STAGE; @NAMES stands for the files that the file NAMES lists, one a
line. PAGE: where the page is published; LIST: the file that names the published files
(beside the page, not in it), which the next publishing reads to remove the files it no
longer has, and the zip to know what to pack.

A file's version is the first 16 hex digits of the SHA-256 of its bytes as published, given
as the address's query ("main.js?v=0123456789abcdef"): a file that changes gets a new
address, so no cache can answer for it with another build's bytes, and a file that stays the
same keeps its address, and its place in the caches, from build to build. The references
rewritten are the quoted strings and the url()s of the text files that are exactly the
address of a page file, and the entries of srcset attributes; a file is written after those
it names, so that its version covers theirs.

The page is written last, with the service worker's address versioned too: browsers ask for
a worker they have as "modified since?", which a host whose new build keeps the old file
times answers "no", so only a new address makes sure that the worker of the new build is
taken. The worker template's {{files}} becomes the kept files as a JavaScript object, address
to version: index.html as "./", the folder's own address (which is how the page is opened),
its version that of the page with the worker's address plain, as the worker cannot know its
own version beforehand. {{version}} becomes a version over all of them. Kept: every file but
the worker itself, the home-screen icons that the manifest names (the browser fetches those
when the page is installed) and the JPEG of a picture that also comes as WebP (the fallback
for browsers without WebP, none of which runs the worker).
"""
from __future__ import annotations

import base64
import hashlib
import json
import os
import re
import shutil
import sys

TEXT = (".html", ".css", ".js", ".webmanifest")
WORKER = "sw.js"
PAGE = "index.html"


def version_of(data: bytes) -> str:
    return hashlib.sha256(data).hexdigest()[:16]


def read_text(path: str) -> str:
    with open(path, encoding="utf-8") as stream:
        return stream.read()


def listed(names: list[str]) -> set[str]:
    """The names given, each @NAMES replaced by the lines of that file."""
    found = set()
    for name in names:
        if name.startswith("@"):
            found |= {line.strip() for line in read_text(name[1:]).splitlines() if line.strip()}
        else:
            found.add(name)
    return found


_QUOTED = re.compile(r"""(["'`])([^"'`\s<>()]+)\1""")
_URL = re.compile(r"""url\(\s*([^"'\s()]+)\s*\)""")
_SRCSET = re.compile(r"""(\bsrcset=")([^"]*)(")""")


def names_in(text: str, files: set[str]) -> set[str]:
    """The page files that a text names."""
    found = {match.group(2) for match in _QUOTED.finditer(text)} | {match.group(1) for match in _URL.finditer(text)}
    for match in _SRCSET.finditer(text):
        found |= {entry.split()[0] for entry in match.group(2).split(",") if entry.strip()}
    return found & files


def versioned(text: str, versions: dict[str, str]) -> str:
    """The text with each address of a versioned file given its version."""
    address = lambda name: f"{name}?v={versions[name]}" if name in versions else name
    text = _QUOTED.sub(lambda m: f"{m.group(1)}{address(m.group(2))}{m.group(1)}", text)
    text = _URL.sub(lambda m: f"url({address(m.group(1))})", text)

    def srcset(match: re.Match) -> str:
        entries = []
        for entry in match.group(2).split(","):
            parts = entry.split()
            entries.append(" ".join([address(parts[0]), *parts[1:]]) if parts else entry)
        return match.group(1) + ", ".join(entries) + match.group(3)

    return _SRCSET.sub(srcset, text)


_POLICY = re.compile(r'(<meta\s+http-equiv="Content-Security-Policy"\s+content=")([^"]*)(")', re.IGNORECASE)
_INLINE = {"script-src": re.compile(r"<script>(.*?)</script>", re.DOTALL), "style-src": re.compile(r"<style>(.*?)</style>", re.DOTALL)}


def with_inline_hashes(page: str) -> str:
    """The page with the hash of each inline script and style added to its policy's
    script-src and style-src."""
    match = _POLICY.search(page)
    if match is None:
        raise SystemExit(f"{PAGE}: no Content-Security-Policy")
    directives = [directive.strip() for directive in match.group(2).split(";") if directive.strip()]
    for name, blocks in _INLINE.items():
        hashes = [
            "'sha256-" + base64.b64encode(hashlib.sha256(block.encode()).digest()).decode() + "'"
            for block in blocks.findall(page)
        ]
        if not hashes:
            continue
        index = next((i for i, d in enumerate(directives) if d.split()[0] == name), None)
        if index is None:
            raise SystemExit(f"{PAGE}: inline blocks need a {name} directive in the policy to be added to")
        directives[index] = " ".join([directives[index], *hashes])
    return page[: match.start(2)] + "; ".join(directives) + page[match.end(2) :]


def publish_files(stage: str, out: str, files: set[str]) -> tuple[dict[str, str], str]:
    """Writes the stage's files but the page to out, versioned; returns each file's version,
    and the page's text with the addresses in it versioned and the policy completed (the
    worker's address is left to versioning once the worker is written)."""
    if PAGE not in files:
        raise SystemExit(f"{stage}: no {PAGE}")
    versions: dict[str, str] = {}
    texts = {name: read_text(os.path.join(stage, name)) for name in files if name.endswith(TEXT)}

    def write(name: str, trail: tuple[str, ...] = ()) -> None:
        if name in versions:
            return
        if name in trail:
            raise SystemExit(f"{stage}: files that name each other: {' -> '.join(trail + (name,))}")
        target = os.path.join(out, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if name in texts:
            for named in sorted(names_in(texts[name], files - {name, PAGE})):
                write(named, trail + (name,))
            data = versioned(texts[name], versions).encode("utf-8")
            with open(target, "wb") as stream:
                stream.write(data)
        else:
            shutil.copyfile(os.path.join(stage, name), target)
            with open(target, "rb") as stream:
                data = stream.read()
        versions[name] = version_of(data)

    for name in sorted(names_in(texts[PAGE], files - {PAGE})):
        write(name, (PAGE,))
    for name in sorted(files - {PAGE}):
        write(name)
    return versions, with_inline_hashes(versioned(texts[PAGE], versions))


def kept_files(out: str, versions: dict[str, str]) -> dict[str, str]:
    """The worker's files: address to version."""
    not_kept = {WORKER}
    for name in versions:
        if name.endswith(".webmanifest"):
            with open(os.path.join(out, name), encoding="utf-8") as stream:
                not_kept |= {icon["src"].split("?")[0] for icon in json.load(stream).get("icons", [])}
        stem, extension = os.path.splitext(name)
        if extension == ".jpg" and any(re.fullmatch(re.escape(stem) + r"-\d+\.webp", other) for other in versions):
            not_kept.add(name)
    return {
        ("./" if name == PAGE else f"{name}?v={version}"): version
        for name, version in sorted(versions.items())
        if name not in not_kept
    }


def write_worker(template_path: str, out: str, kept: dict[str, str]) -> str:
    """Writes the worker; returns its version."""
    worker = read_text(template_path)
    version = version_of(json.dumps(kept, sort_keys=True).encode())
    worker = worker.replace("{{files}}", json.dumps(kept, indent=2)).replace("{{version}}", version)
    data = worker.encode("utf-8")
    with open(os.path.join(out, WORKER), "wb") as stream:
        stream.write(data)
    return version_of(data)


def remove_unpublished(out: str, list_path: str, published: list[str]) -> None:
    """Removes the files that the last publishing wrote and this one did not."""
    if not os.path.exists(list_path):
        return
    with open(list_path, encoding="utf-8") as stream:
        earlier = {line.strip() for line in stream if line.strip()}
    for name in sorted(earlier - set(published)):
        path = os.path.join(out, name)
        if os.path.isfile(path):
            os.remove(path)


def main(stage: str, out: str, worker_template: str, list_path: str, *files: str) -> None:
    os.makedirs(out, exist_ok=True)
    versions, page = publish_files(stage, out, listed(list(files)) - {WORKER})
    # The worker knows the page by its version with the worker's own address plain; the page
    # then names the worker by the worker's version.
    versions[PAGE] = version_of(page.encode("utf-8"))
    worker_version = write_worker(worker_template, out, kept_files(out, versions))
    with open(os.path.join(out, PAGE), "w", encoding="utf-8") as stream:
        stream.write(versioned(page, {WORKER: worker_version}))
    published = sorted([*versions, WORKER])
    remove_unpublished(out, list_path, published)
    with open(list_path, "w", encoding="utf-8") as stream:
        stream.write("".join(f"{name}\n" for name in published))


if __name__ == "__main__":
    if len(sys.argv) < 6:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
