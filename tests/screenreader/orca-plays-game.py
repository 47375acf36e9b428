#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game by keyboard under the Orca screen reader and checks what Orca speaks.

Usage: orca-plays-game.py --game SCRIPTED_GAME [--speech-log FILE]

Everything runs privately (orcasession.py): an X server, the buses, Orca with its own home
and speech off (it still logs every utterance it would speak for the game's window), and the
game's scripted window, which prints each text it shows. Keys are sent with xdotool as a
player would press them; every step waits for Orca's log, never a fixed time. The game is
gamescript.py's; each story text must be spoken exactly as shown, once per press.

Fails with a message naming the step, after at most 240 s; ends every process it started.
"""
import argparse
import json
import subprocess
import sys
import threading

from gamescript import Front, Told, check_spoken_once, play
from orcasession import Desktop, Failure, Timeout, end_after, missing_tools

OVERALL_SECONDS = 240


class ScriptedWindow(Front):
    """The scripted game's window: it prints each text it shows as a JSON line. A story text
    is also its main button's description, spoken again when that button gets the focus."""

    stories_only_after_their_press = False
    shop_entry = "Магазин panel."

    def __init__(self, desktop, program):
        self.process = desktop.start([program], {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
                                     stdout=subprocess.PIPE,
                                     stderr=open(desktop.path("game.err"), "w"),
                                     text=True, encoding="utf-8")
        super().__init__(desktop, Told(self._ended))
        threading.Thread(target=self._listen, daemon=True).start()

    def _ended(self):
        if self.process.poll() is not None:
            return "the game exited (%s)" % self.process.returncode
        return None

    def _listen(self):
        for line in self.process.stdout:
            try:
                self.told.put(json.loads(line))
            except ValueError:
                pass

    def close_box(self, caption):
        """Presses OK on a message box, then gives the game's window the keyboard back as a
        window manager would (this X server has none), and waits for its focused button."""
        since = self.key("Return")
        self.desktop.focus_window(self.process.pid, "^Gloamrun$", self._ended,
                                  "the game's window did not come back after the box")
        return self.wait_for_focus(caption, since, "the focus back on %s after the box" % caption)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--speech-log", help="where to copy what Orca said, one line each")
    options = parser.parse_args()
    missing = missing_tools()
    if missing:
        print("orca-plays-game: %s not installed (scripts/packages.sh lists them)"
              % ", ".join(missing))
        return 1

    end_after(OVERALL_SECONDS)
    desktop = None
    try:
        with Desktop(speech="off") as desktop:
            window = ScriptedWindow(desktop, options.game)
            desktop.speech.wait_for_line("Начать игру push button.", 0, "the start button", 60)
            checks, boxes = [], []
            play(window, checks, boxes)
            check_spoken_once(window, checks, boxes)
        print("orca-plays-game: every text was spoken (%d story texts, a purchase and %d "
              "boxes checked)" % (len(checks) - 1, len(boxes)))
        return 0
    except (Failure, Timeout, subprocess.SubprocessError) as failure:
        print("orca-plays-game: FAILED: %s" % failure)
        return 1
    finally:
        if desktop and options.speech_log:
            desktop.speech.write(options.speech_log)


if __name__ == "__main__":
    sys.exit(main())
