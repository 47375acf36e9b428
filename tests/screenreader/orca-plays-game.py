#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a whole game by keyboard under the Orca screen reader and checks what Orca speaks.

Usage: orca-plays-game.py --game SCRIPTED_GAME [--speech-log FILE]

Everything runs privately: an X server (Xvfb), a session bus, the accessibility bus it
starts, Orca with its own home and speech off (it still logs every utterance as
"SPEECH OUTPUT: '...'" in its debug file), and the game's scripted window, which prints each
text it shows. Keys are sent with xdotool as a player would press them; every step waits
for Orca's log, never a fixed time. The game: start, rob a victim, attack an enemy, pass one
by, meet an empty street, then the shop: a refused purchase (its warning box), a purchase,
the inventory, and back. Each story text must be spoken exactly as shown, once per press.

Fails with a message naming the step, after at most 240 s; ends every process it started.
"""
import argparse
import json
import os
import queue
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
OVERALL_SECONDS = 240
STEP_SECONDS = 20
MAX_STREET_PRESSES = 40

EMPTY_STREET = {
    "Вы идете по улице, но никого не видите.",
    "На улицах пусто. Видимо, все сидят по домам.",
    "Вы не замечаете ни единой живой души.",
}
SIGHTING = re.compile(r"^Вы видите .+ \d+ уровня.* Хотите (ограбить|вступить в бой)\?$")
PASSED_BY = re.compile(r"^Вы тактично пропустили .+\.$|^Он вас заметил!$")
SPOTTED = "Он вас заметил!"


class Failure(Exception):
    pass


class Timeout(Exception):
    pass


def on_alarm(signum, frame):
    raise Timeout("the whole test took longer than %d s" % OVERALL_SECONDS)


class Processes:
    """Every process this run starts, and whatever they start in turn (the bus activates
    the accessibility bus launcher, its own bus and registry): all carry a marker in their
    environment, by which they are found and ended at the close."""

    def __init__(self, marker):
        self.marker = marker
        self.started = []

    def start(self, args, env, **kwargs):
        process = subprocess.Popen(args, env=env, start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def _marked(self):
        needle = ("GLOAMRUN_SCREENREADER_RUN=%s\0" % self.marker).encode()
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % entry, "rb") as environ:
                    if needle in environ.read():
                        found.append(int(entry))
            except OSError:
                pass
        return found

    def end_all(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
        deadline = time.monotonic() + 5
        for process in self.started:
            try:
                process.wait(max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for _ in range(50):
            left = self._marked()
            if not left:
                return
            for pid in left:
                try:
                    os.kill(pid, signal.SIGTERM if _ < 20 else signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)


def read_line_from(fd, seconds, what):
    """The first line a child writes to the pipe fd (e.g. Xvfb's display number)."""
    data = b""
    deadline = time.monotonic() + seconds
    while not data.endswith(b"\n"):
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
            raise Failure("%s did not start within %d s" % (what, seconds))
        chunk = os.read(fd, 256)
        if not chunk:
            raise Failure("%s exited before it started" % what)
        data += chunk
    return data.decode().strip()


class SpeechLog:
    """What Orca said, read from its debug log as it grows (Orca writes it line-buffered)."""

    START = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SPEECH OUTPUT: '(.*)$")
    END = re.compile(r"^(.*)' ?\{[^{}]*\}$")

    def __init__(self, path):
        self.path = path
        self.utterances = []
        self._offset = 0
        self._partial = b""
        self._open = None  # the lines of an utterance that spans several lines

    def _read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self._offset)
                chunk = log.read()
                self._offset = log.tell()
        except FileNotFoundError:
            return
        # Only whole lines are decoded: the last may still be half written.
        lines = (self._partial + chunk).split(b"\n")
        self._partial = lines.pop()
        for line in (raw.decode("utf-8", errors="replace") for raw in lines):
            if self._open is None:
                start = self.START.match(line)
                if not start:
                    continue
                line = start.group(1)
                self._open = []
            else:
                line = line.strip()  # Orca indents the lines after the first
            end = self.END.match(line)
            if end:
                self._open.append(end.group(1))
                self.utterances.append("\n".join(self._open))
                self._open = None
            else:
                self._open.append(line)

    def mark(self):
        self._read()
        return len(self.utterances)

    def wait_for(self, predicate, since, what, seconds=STEP_SECONDS):
        deadline = time.monotonic() + seconds
        while True:
            self._read()
            for index in range(since, len(self.utterances)):
                if predicate(self.utterances[index]):
                    return index
            if time.monotonic() > deadline:
                heard = self.utterances[since:]
                raise Failure("Orca did not speak %s within %d s; it said after the key: %r"
                              % (what, seconds, heard))
            time.sleep(0.05)

    def wait_for_line(self, text, since, what, seconds=STEP_SECONDS):
        return self.wait_for(lambda said: said.strip() == text, since, what, seconds)

    def wait_for_log(self, needle, seconds, what):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                with open(self.path, encoding="utf-8", errors="replace") as log:
                    if needle in log.read():
                        return
            except FileNotFoundError:
                pass
            time.sleep(0.1)
        raise Failure("%s: %r not in Orca's log within %d s" % (what, needle, seconds))


def spoken_as_story(said, text):
    """Orca speaks a notification as "notification TEXT", a description with its control as
    a line of its own: either way the text must be whole and unchanged."""
    said = said.strip()
    return said == text or said == "notification " + text


class Game:
    """The scripted game's window: its texts as it prints them, and keys sent to it."""

    def __init__(self, process, env, speech):
        self.process = process
        self.env = env
        self.speech = speech
        self.told = queue.Queue()
        self.money = None
        self.key_marks = []  # the log's mark before each key sent
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        for line in self.process.stdout:
            try:
                self.told.put(json.loads(line))
            except ValueError:
                pass

    def next_told(self, kind, what):
        deadline = time.monotonic() + STEP_SECONDS
        while True:
            remaining = deadline - time.monotonic()
            try:
                item = self.told.get(timeout=max(0.01, remaining))
            except queue.Empty:
                if self.process.poll() is not None:
                    raise Failure("the game exited (%s) while waiting for %s"
                                  % (self.process.returncode, what))
                raise Failure("the game showed no %s within %d s" % (what, STEP_SECONDS))
            if "money" in item:
                self.money = item["money"]
            if kind in item:
                return item[kind].replace("\r\n", "\n")

    def key(self, name):
        """Presses a key; returns the log mark from before the press."""
        since = self.speech.mark()
        self.key_marks.append(since)
        subprocess.run(["xdotool", "key", name], env=self.env, check=True, timeout=10)
        return since

    def close_box(self, caption):
        """Presses OK on a message box, then gives the game's window the keyboard back as a
        window manager would (this X server has none), and waits for its focused button."""
        since = self.key("Return")
        windows = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                  str(self.process.pid), "--name", "^Gloamrun$"],
                                 env=self.env, check=True, timeout=10, capture_output=True,
                                 text=True).stdout.split()
        subprocess.run(["xdotool", "windowfocus", "--sync", windows[0]], env=self.env,
                       check=True, timeout=10)
        return self.speech.wait_for(lambda said: said.strip().startswith(caption + " push button"),
                                    since, "the focus back on %s after the box" % caption)

    def focus_to(self, key, caption, what):
        since = self.key(key)
        return self.speech.wait_for(lambda said: said.strip().startswith(caption + " push button"),
                                    since, what)


def press_for_story(game, key, what):
    """Presses key, takes the story the game shows, and waits until Orca has spoken it."""
    since = game.key(key)
    story = game.next_told("story", what)
    game.speech.wait_for(lambda said: spoken_as_story(said, story), since,
                         "%s %r" % (what, story))
    return since, story


def play(game, checks):
    speech = game.speech
    speech.wait_for_line("Начать игру push button.", 0, "the start button", 60)

    # The street: the first press starts the game. Rob the first victim, attack the first
    # enemy, pass the next encounter by, and go on until an empty street is met too and no
    # enemy who spotted the player is waiting (the shop is closed until that fight).
    robbed = attacked = passed = empty = spotted = False
    presses = 0
    while not (robbed and attacked and passed and empty) or spotted:
        presses += 1
        if presses > MAX_STREET_PRESSES:
            raise Failure("%d presses did not bring a robbery, a fight, a pass and an empty "
                          "street" % MAX_STREET_PRESSES)
        since, story = press_for_story(game, "Return", "the story after the main button")
        checks.append((since, story))
        spotted = False
        empty = empty or story in EMPTY_STREET
        if not SIGHTING.match(story):
            continue
        # The focus is on "Пропустить" now.
        victim = story.endswith("Хотите ограбить?")
        if (victim and not robbed) or (not victim and not attacked):
            caption = "Грабить!" if victim else "Атаковать!"
            game.focus_to("shift+Tab", caption, "the %s button" % caption)
            since, outcome = press_for_story(game, "Return", "the outcome of %s" % caption)
            checks.append((since, outcome))
            if SIGHTING.match(outcome) or PASSED_BY.match(outcome):
                raise Failure("%s did not settle the encounter: %r" % (caption, outcome))
            robbed = robbed or victim
            attacked = attacked or not victim
            continue
        since, outcome = press_for_story(game, "Return", "passing by")
        checks.append((since, outcome))
        if not PASSED_BY.match(outcome):
            raise Failure("passing by showed %r" % outcome)
        passed = True
        spotted = outcome == SPOTTED  # the main button, focused again, fights next

    # The shop: the button after the main one. Opening it speaks the panel's "Готово".
    game.focus_to("Tab", "Магазин >", "the shop button")
    since = game.key("Return")
    speech.wait_for(lambda said: said.strip().startswith("Готово push button"), since,
                    "the shop's focused Готово button")
    speech.wait_for_line("Магазин panel.", since, "the shop panel's name")

    # A refusal: the thief's cloak costs $10000. Its box is spoken, text and button.
    index = game.focus_to("shift+Tab", "Купить плащ вора - $10000", "the thief's cloak button")
    hint = "Воровской плащ помогает вам слиться со стенами, вас будет очень сложно заметить."
    speech.wait_for(lambda said: hint in said, index, "the cloak button's hint")
    since = game.key("Return")
    box = game.next_told("box", "the refusal box")
    if box != "У вас недостаточно денег, чтобы купить плащ вора.":
        raise Failure("the refusal box said %r" % box)
    speech.wait_for(lambda said: said.strip() == box, since, "the refusal box %r" % box)
    speech.wait_for_line("OK push button.", since, "the refusal box's OK button")
    game.close_box("Купить плащ вора - $10000")

    # A purchase: arrows for $500, spoken with what was bought and the money left.
    for caption in ("Купить плащ - $4000", "Купить флягу с маслом - $1500",
                    "Купить стрелы - $500"):
        game.focus_to("shift+Tab", caption, "the button %s" % caption)
    since = game.key("Return")
    game.next_told("money", "the money after buying arrows")
    bought = "Вы купили стрелы. Деньги: %s." % game.money
    speech.wait_for(lambda said: spoken_as_story(said, bought), since, "the purchase %r" % bought)
    checks.append((since, bought))

    # The inventory: its box lists the five arrows.
    for caption in ("Купить флягу с маслом - $1500", "Купить плащ - $4000",
                    "Купить плащ вора - $10000", "Готово", "Инвентарь"):
        game.focus_to("Tab", caption, "the button %s" % caption)
    since = game.key("Return")
    inventory = game.next_told("box", "the inventory box")
    for line in filter(None, inventory.split("\n")):
        speech.wait_for(lambda said: line in said, since, "the inventory line %r" % line)
    if "Стрелы: 5" not in inventory:
        raise Failure("the inventory box did not list the arrows bought: %r" % inventory)
    game.close_box("Инвентарь")

    # Back to the street.
    game.focus_to("shift+Tab", "Готово", "the Готово button")
    game.focus_to("Return", "Магазин >", "the street's shop button after the shop")


def check_spoken_once(game, checks):
    """Each text was spoken once between its own key and the next key sent (a move of the
    focus onto a button may speak it again, with the button)."""
    speech = game.speech
    end = speech.mark()
    for since, text in checks:
        until = min([mark for mark in game.key_marks if mark > since] + [end])
        count = sum(1 for said in speech.utterances[since:until] if spoken_as_story(said, text))
        if count != 1:
            raise Failure("%r was spoken %d times after its key" % (text, count))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--speech-log", help="where to copy what Orca said, one line each")
    options = parser.parse_args()
    for tool in ("Xvfb", "dbus-daemon", "xdotool", "orca"):
        if shutil.which(tool) is None:
            print("orca-plays-game: %s is not installed (scripts/packages.sh lists it)" % tool)
            return 1

    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(OVERALL_SECONDS)
    work = tempfile.mkdtemp(prefix="gloamrun-orca-")
    processes = Processes(work)
    speech = SpeechLog(os.path.join(work, "orca.log"))
    checks = []
    try:
        env = dict(os.environ)
        # Orca's words ("push button", "notification") are checked in English.
        for name in ("AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "SESSION_MANAGER", "WAYLAND_DISPLAY",
                     "LANGUAGE"):
            env.pop(name, None)
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env.update({
            "GLOAMRUN_SCREENREADER_RUN": work,
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })

        # The X server picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        processes.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                         "-screen", "0", "1024x768x24"], env, pass_fds=[write_end],
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        env["DISPLAY"] = ":" + read_line_from(read_end, 30, "Xvfb")
        os.close(read_end)

        read_end, write_end = os.pipe()
        processes.start(["dbus-daemon", "--session", "--nofork", "--address=unix:path=%s"
                         % os.path.join(runtime, "bus"), "--print-address=%d" % write_end],
                        env, pass_fds=[write_end], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
        os.close(write_end)
        env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(read_end, 30, "the session bus")
        os.close(read_end)

        # Orca asks the session bus for the accessibility bus, which starts it.
        orca_out = open(os.path.join(work, "orca.out"), "w")
        processes.start(["/usr/bin/python3", os.path.join(HERE, "run-orca.py"), speech.path,
                         "--disable", "speech"], env, stdout=orca_out, stderr=subprocess.STDOUT)
        speech.wait_for_log("ORCA: Starting registry", 60, "Orca's start")

        game_env = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game_err = open(os.path.join(work, "game.err"), "w")
        game = Game(processes.start([options.game], game_env, stdout=subprocess.PIPE,
                                    stderr=game_err, text=True, encoding="utf-8"),
                    env, speech)
        play(game, checks)
        check_spoken_once(game, checks)
        print("orca-plays-game: every text was spoken (%d story texts and a purchase checked)"
              % (len(checks) - 1))
        return 0
    except (Failure, Timeout, subprocess.SubprocessError) as failure:
        print("orca-plays-game: FAILED: %s" % failure)
        print("orca-plays-game: Orca's log and the game's errors are kept in %s" % work)
        work = None
        return 1
    finally:
        signal.alarm(0)
        processes.end_all()
        speech.mark()
        if options.speech_log:
            with open(options.speech_log, "w", encoding="utf-8") as out:
                for said in speech.utterances:
                    out.write("SPEECH OUTPUT: '%s'\n" % said)
        if work:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
