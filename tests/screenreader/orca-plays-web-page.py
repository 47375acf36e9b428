#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game by keyboard on the web page, in Chromium or Firefox ESR under the Orca
screen reader, and checks what Orca speaks.

Usage: orca-plays-web-page.py --browser chromium|firefox-esr --page BUILT_PAGE
           --testing TESTING_MODULE_DIR [--speech-log FILE] [--keep]

Everything runs privately (orcasession.py): an X server, the buses, Orca with its own home,
and the browser (webbrowsers.py) showing the page from a server of this test's own
(pageserver.py), which gives the page the game's build with test hooks: it plays the same
game as the desktop's test and tells the test each text the page shows. Keys are sent with
xdotool as a player would press them; every step waits for Orca's log, never a fixed time.
The game is gamescript.py's: each story text must be spoken exactly as shown, once, after the
press that brought it, and at no other time; each box with every line of its text, as each
browser lets Orca read it; the shop's name when it opens; the button the focus returns to
when a box closes.

Orca speaks here, as for a player, to a speech server that speaks nowhere. With Orca's
speech turned off it would log what it says for focus changes and alerts, but a page's
live-region messages (the story texts) would go to braille alone: tried, they never reach
the speech log, so speech off could not show whether a story was spoken, or spoken twice.
With speech on, each live-region message is logged as SPEECH OUTPUT exactly as it is then
sent to the speech server.

Fails with a message naming the step, after at most 240 s; ends every process it started.
"""
import argparse
import subprocess
import sys

from gamescript import check_spoken_once, play
from orcasession import Desktop, Failure, Timeout, end_after, missing_tools
from webbrowsers import BROWSERS

OVERALL_SECONDS = 240


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--browser", required=True, choices=sorted(BROWSERS))
    parser.add_argument("--page", required=True, help="the built page's folder")
    parser.add_argument("--testing", required=True,
                        help="the folder of gloamrun-testing.js and gloamrun-testing.wasm")
    parser.add_argument("--speech-log", help="where to copy what Orca said, one line each")
    parser.add_argument("--keep", action="store_true",
                        help="keep Orca's log and the programs' output after a pass too")
    options = parser.parse_args()
    missing = missing_tools(("Xvfb", "dbus-daemon", "xdotool", "orca", "speech-dispatcher",
                             options.browser))
    if missing:
        print("orca-plays-web-page: %s not installed (scripts/packages.sh lists them)"
              % ", ".join(missing))
        return 1

    end_after(OVERALL_SECONDS)
    desktop = page = None
    try:
        with Desktop(speech="nowhere") as desktop:
            desktop.keep = options.keep
            page = BROWSERS[options.browser](desktop, options.page, options.testing)
            page.focus_window()
            desktop.speech.wait_for_line("Начать игру push button.", 0, "the start button", 60)
            checks, boxes = [], []
            play(page, checks, boxes)
            check_spoken_once(page, checks)
        print("orca-plays-web-page: in %s every text was spoken once (%d story texts and a "
              "purchase checked; %d boxes read)" % (page.name, len(checks) - 1, len(boxes)))
        return 0
    except (Failure, Timeout, subprocess.SubprocessError, OSError) as failure:
        print("orca-plays-web-page: FAILED: %s" % failure)
        return 1
    finally:
        if page:
            page.close()
        if desktop and options.speech_log:
            desktop.speech.write(options.speech_log)


if __name__ == "__main__":
    sys.exit(main())
