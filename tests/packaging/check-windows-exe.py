#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the resources back from the linked Windows executable, as Explorer would see them.

    check-windows-exe.py GLOAMRUN.EXE VERSION

Checks the version record (numeric file and product versions, the Russian code page 1251
string block with product version text "1.0.0.0", the translation), the manifest that asks
for common controls 6, the icon group with its five sizes, and that the program is a
64-bit windowed (not console) program. Exits 77 when pefile (python3-pefile) is missing.
"""
import sys

try:
    import pefile
except ImportError:
    print("SKIP: python3-pefile is missing")
    sys.exit(77)

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
failures = []


def check(condition, message):
    print(("ok   " if condition else "FAIL ") + message)
    if not condition:
        failures.append(message)


def resources(pe, type_id):
    """(id, language, bytes) of every resource of one type."""
    found = []
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != type_id:
            continue
        for name in entry.directory.entries:
            for lang in name.directory.entries:
                data = lang.data.struct
                found.append((name.id, lang.id,
                              pe.get_data(data.OffsetToData, data.Size)))
    return found


def version_numbers(ms, ls):
    return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)


def main():
    exe, version = sys.argv[1], sys.argv[2]
    expected = tuple(int(part) for part in version.split("."))
    pe = pefile.PE(exe)

    check(pe.FILE_HEADER.Machine == pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"],
          "x86-64 executable")
    check(pe.OPTIONAL_HEADER.Subsystem == pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"],
          "windowed program (no console)")

    fixed = pe.VS_FIXEDFILEINFO[0]
    check(version_numbers(fixed.FileVersionMS, fixed.FileVersionLS) == expected,
          f"file version {version}")
    check(version_numbers(fixed.ProductVersionMS, fixed.ProductVersionLS) == expected,
          f"product version {version}")

    tables = [table for info in pe.FileInfo[0] if info.Key == b"StringFileInfo"
              for table in info.StringTable]
    check([t.LangID for t in tables] == [b"041904E3"], "one string block, 041904E3")
    strings = {k.decode(): v.decode() for t in tables for k, v in t.entries.items()}
    for key, value in (("ProductVersion", "1.0.0.0"), ("ProductName", "Gloamrun"),
                       ("FileVersion", version), ("OriginalFilename", "gloamrun.exe")):
        check(strings.get(key) == value, f'{key} "{value}" (found "{strings.get(key)}")')
    translations = [var.entry for info in pe.FileInfo[0] if info.Key == b"VarFileInfo"
                    for var in info.Var]
    check(translations == [{b"Translation": "0x0419 0x04e3"}], "translation 0x0419, 1251")

    manifests = resources(pe, RT_MANIFEST)
    check(len(manifests) == 1 and manifests[0][0] == 1, "one manifest, id 1")
    manifest = manifests[0][2].decode("utf-8") if manifests else ""
    check("Microsoft.Windows.Common-Controls" in manifest and 'version="6.0.0.0"' in manifest,
          "manifest asks for common controls 6.0.0.0")

    groups = resources(pe, RT_GROUP_ICON)
    check(len(groups) == 1, "one icon group")
    if groups:
        data = groups[0][2]
        count = int.from_bytes(data[4:6], "little")
        sizes, depths = [], []
        for i in range(count):
            entry = data[6 + 14 * i: 6 + 14 * (i + 1)]
            sizes.append(entry[0] or 256)
            depths.append(int.from_bytes(entry[6:8], "little"))
        check(sorted(sizes) == [16, 24, 32, 48, 64], f"icon sizes 16-64 (found {sizes})")
        check(all(d == 32 for d in depths), f"32-bit icon images (found {depths})")
        check(len(resources(pe, RT_ICON)) == count, "every icon image of the group is there")

    print(f"{len(failures)} failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
