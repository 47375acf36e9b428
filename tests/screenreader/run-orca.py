#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Debian's Orca with its debug log written line by line.

Usage: run-orca.py DEBUG_FILE [orca options...]

Orca opens its --debug-file block-buffered, so a reader of the log would see what was
spoken seconds late and in bursts. This runs Orca's own launcher with that one file opened
line-buffered. It also lets this Orca run beside another user's or test's Orca: the
launcher refuses to start while any other process of the same user is named "orca".
"""
import builtins
import sys

ORCA_LAUNCHER = "/usr/bin/orca"


def main():
    debug_file = sys.argv[1]
    standard_open = builtins.open

    def open_debug_line_buffered(file, mode="r", *args, **kwargs):
        if file == debug_file and "w" in mode:
            return standard_open(file, mode, buffering=1, encoding="utf-8")
        return standard_open(file, mode, *args, **kwargs)

    builtins.open = open_debug_line_buffered
    sys.argv = [ORCA_LAUNCHER, "--debug-file", debug_file] + sys.argv[2:]
    with standard_open(ORCA_LAUNCHER, encoding="utf-8") as source:
        code = compile(source.read(), ORCA_LAUNCHER, "exec")
    launcher = {"__name__": "orca_launcher", "__file__": ORCA_LAUNCHER}
    exec(code, launcher)
    # Not renamed to "orca", and blind to other Orcas: this one talks only to its own bus.
    launcher["setProcessName"] = lambda name: False
    launcher["otherOrcas"] = lambda: []
    return launcher["main"]()


if __name__ == "__main__":
    sys.exit(main())
