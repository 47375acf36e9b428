#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game by keyboard on the web page, in Chromium under the Orca screen reader,
and checks what Orca speaks.

Usage: orca-plays-web-page.py --page BUILT_PAGE --testing TESTING_MODULE_DIR [--speech-log FILE]

Everything runs privately (orcasession.py): an X server, the buses, Orca with its own home,
and Chromium showing the page from a server of this test's own (pageserver.py), which gives
the page the game's build with test hooks: it plays the same game as the desktop's test and
tells the test each text the page shows. Keys are sent with xdotool as a player would press
them; every step waits for Orca's log, never a fixed time. The game is gamescript.py's: each
story text must be spoken exactly as shown, once, after the press that brought it, and at
no other time.

Orca speaks here, as for a player, to a speech server that speaks nowhere. With Orca's
speech turned off it would log what it says for focus changes and alerts, but a page's
live-region messages (the story texts) would go to braille alone: tried, they never reach
the speech log, so speech off could not show whether a story was spoken, or spoken twice.
With speech on, each live-region message is logged as SPEECH OUTPUT exactly as it is then
sent to the speech server.

Fails with a message naming the step, after at most 240 s; ends every process it started.
"""
import argparse
import json
import os
import subprocess
import sys

from gamescript import Front, Told, check_spoken_once, play
from orcasession import Desktop, Failure, Timeout, end_after, missing_tools, wait_until
from pageserver import PageServer

OVERALL_SECONDS = 240

# Debian's Chromium has an English interface only, and so offers to translate a Russian page
# in a bubble that Orca reads out; a Russian player's browser would not.
CHROMIUM_PREFERENCES = {"translate": {"enabled": False}}


class PageInChromium(Front):
    """The page in a bare Chromium window. Its module tells the test server what it shows."""

    def __init__(self, desktop, page_dir, testing_dir):
        super().__init__(desktop, Told(self._ended))
        self.server = PageServer(page_dir, testing_dir, self.told.put)
        profile = desktop.path("chromium")
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
            json.dump(CHROMIUM_PREFERENCES, preferences)
        args = ["chromium", "--force-renderer-accessibility", "--user-data-dir=" + profile,
                "--no-first-run", "--no-default-browser-check", "--password-store=basic",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--app=" + self.server.url]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # as root, Chromium will not start with its sandbox
        self.process = desktop.start(args, stdout=open(desktop.path("chromium.out"), "w"),
                                     stderr=subprocess.STDOUT)

    def _ended(self):
        if self.process.poll() is not None:
            return "Chromium exited (%s)" % self.process.returncode
        return None

    def focus_window(self):
        """Gives Chromium's window the keyboard, as a window manager would (there is none).
        The search is repeated until the window is there: a search fails as a whole when
        one of the browser's windows goes away while it looks."""
        found = []

        def window_found():
            try:
                found[:] = self.desktop.xdotool("search", "--onlyvisible", "--pid",
                                                str(self.process.pid), "--name",
                                                "^Gloamrun$").split()
            except subprocess.CalledProcessError:
                pass
            if self._ended():
                raise Failure(self._ended())
            return bool(found)

        wait_until(window_found, 60, "Chromium showed no window named Gloamrun")
        self.desktop.xdotool("windowfocus", "--sync", found[0])

    def close_box(self, caption):
        """Presses OK on a message box and waits for the focus back on caption. Orca 43 moves
        there without a word: when the modal box closes, Chromium takes the box's OK button,
        Orca's last focus, away first, and Orca then sets its focus on the page's newly focused
        button quietly. Its log says where the focus went."""
        since = self.key("Return")
        self.speech.wait_for_focus_move("push button | " + caption, since,
                                        "back from the box")

    def close(self):
        self.server.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, help="the built page's folder")
    parser.add_argument("--testing", required=True,
                        help="the folder of gloamrun-testing.js and gloamrun-testing.wasm")
    parser.add_argument("--speech-log", help="where to copy what Orca said, one line each")
    parser.add_argument("--keep", action="store_true",
                        help="keep Orca's log and the programs' output after a pass too")
    options = parser.parse_args()
    missing = missing_tools(("Xvfb", "dbus-daemon", "xdotool", "orca", "speech-dispatcher",
                             "chromium"))
    if missing:
        print("orca-plays-web-page: %s not installed (scripts/packages.sh lists them)"
              % ", ".join(missing))
        return 1

    end_after(OVERALL_SECONDS)
    desktop = page = None
    try:
        with Desktop(speech="nowhere") as desktop:
            desktop.keep = options.keep
            page = PageInChromium(desktop, options.page, options.testing)
            page.focus_window()
            desktop.speech.wait_for_line("Начать игру push button.", 0, "the start button", 60)
            checks = []
            play(page, checks)
            check_spoken_once(page, checks)
        print("orca-plays-web-page: every text was spoken once (%d story texts and a purchase "
              "checked)" % (len(checks) - 1))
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
