# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop with Orca on it, for the screen reader tests, and what Orca says there.

Everything runs privately: an X server (Xvfb), a session bus, the accessibility bus it
starts, and Orca with its own home, writing every utterance to its debug file as
"SPEECH OUTPUT: '...'". Keys are sent with xdotool as a player presses them. Every process
started here, and whatever those start in turn, is ended when the session closes.

Orca's speech is either off or on against a speech server that speaks nowhere:
- "off": Orca starts no speech server and still logs what it speaks for focus changes,
  alerts and descriptions. It then sends messages (such as a web page's live regions) to
  braille alone, so they never reach its speech log.
- "nowhere": Orca speaks, as for a player, to a private speech-dispatcher whose one output
  module runs a command that makes no sound. Orca then logs every message it speaks,
  live regions included, as SPEECH OUTPUT, in the words it hands the server (its log's
  "SPEECH DISPATCHER: Speaking" lines follow with the same words). It does not read a page
  aloud as it loads, so that what it says after a key is the key's own.
"""
import json
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# How long one step may wait for Orca. Longer than D-Bus's 25 s reply timeout: Qt's
# accessibility bridge hands each key to the screen reader and waits for its answer, and on a
# loaded machine Orca and the program can stall on each other's calls until D-Bus gives up,
# after which both go on and Orca speaks. A hang still ends the step.
STEP_SECONDS = 60
TOOLS = ("Xvfb", "dbus-daemon", "xdotool", "orca")


class Failure(Exception):
    pass


class Timeout(Exception):
    pass


def end_after(seconds):
    """Raises Timeout in the main thread once the whole test has taken seconds."""
    def on_alarm(signum, frame):
        raise Timeout("the whole test took longer than %d s" % seconds)
    signal.signal(signal.SIGALRM, on_alarm)
    signal.alarm(seconds)


def missing_tools(tools=TOOLS):
    return [tool for tool in tools if shutil.which(tool) is None]


class Processes:
    """Every process this run starts, and whatever they start in turn (the bus activates
    the accessibility bus launcher, its own bus and registry): all carry a marker in their
    environment, by which they are found and ended at the close."""

    MARKER = "GLOAMRUN_SCREENREADER_RUN"

    def __init__(self, marker):
        self.marker = marker
        self.started = []

    def start(self, args, env, **kwargs):
        process = subprocess.Popen(args, env=dict(env, **{self.MARKER: self.marker}),
                                   start_new_session=True, **kwargs)
        self.started.append(process)
        return process

    def _marked(self):
        needle = ("%s=%s\0" % (self.MARKER, self.marker)).encode()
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
        for attempt in range(50):
            left = self._marked()
            if not left:
                return
            for pid in left:
                try:
                    os.kill(pid, signal.SIGTERM if attempt < 20 else signal.SIGKILL)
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


def wait_until(ready, seconds, what):
    deadline = time.monotonic() + seconds
    while not ready():
        if time.monotonic() > deadline:
            raise Failure("%s within %d s" % (what, seconds))
        time.sleep(0.05)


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
        def logged():
            try:
                with open(self.path, encoding="utf-8", errors="replace") as log:
                    return needle in log.read()
            except FileNotFoundError:
                return False
        wait_until(logged, seconds, "%s: %r not in Orca's log" % (what, needle))

    def write(self, path):
        self.mark()
        with open(path, "w", encoding="utf-8") as out:
            for said in self.utterances:
                out.write("SPEECH OUTPUT: '%s'\n" % said)


# A speech server for Orca that speaks nowhere: speech-dispatcher with one generic output
# module whose synthesis command is `true`, and its sound going to ALSA's null device.
SPEECHD_CONF = """\
CommunicationMethod "unix_socket"
SocketPath "default"
LogLevel 3
LogDir "{logs}"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "nowhere" "sd_generic" "nowhere.conf"
DefaultModule "nowhere"
"""
NOWHERE_CONF = """\
GenericExecuteSynth "true"
AddVoice "en" "MALE1" "en"
AddVoice "ru" "MALE1" "ru"
"""
# Orca's settings where they differ from its defaults when it speaks: a page that loads is
# not read aloud from top to bottom, so that what Orca says after a key is the key's own.
ORCA_SETTINGS_SPEAKING = {"sayAllOnLoad": False}


class Desktop:
    """The private X server, buses and Orca; `with Desktop(speech) as desktop:`.

    speech is "off" or "nowhere" (see the module's description). On a failure the work
    folder, with Orca's log, is kept and named."""

    def __init__(self, speech="off"):
        if speech not in ("off", "nowhere"):
            raise ValueError(speech)
        self.speech_mode = speech
        self.work = tempfile.mkdtemp(prefix="gloamrun-orca-")
        self.processes = Processes(self.work)
        self.speech = SpeechLog(os.path.join(self.work, "orca.log"))
        self.env = None
        self.keys = []  # (the log's mark before it, its name) for each key sent
        self.keep = False

    def path(self, name):
        return os.path.join(self.work, name)

    def __enter__(self):
        try:
            self._start()
        except BaseException as error:
            self.__exit__(type(error), error, error.__traceback__)
            raise
        return self

    def __exit__(self, kind, value, traceback):
        self.processes.end_all()
        self.speech.mark()
        if kind is not None or self.keep:
            print("Orca's log and the programs' output are kept in %s" % self.work)
        else:
            shutil.rmtree(self.work, ignore_errors=True)
        return False

    def _start(self):
        env = dict(os.environ)
        # Orca's words ("push button", "notification") are checked in English.
        for name in ("AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "SESSION_MANAGER", "WAYLAND_DISPLAY",
                     "LANGUAGE", "SPEECHD_ADDRESS"):
            env.pop(name, None)
        home = self.path("home")
        runtime = self.path("runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        env.update({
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
        self.processes.start(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                              "-screen", "0", "1024x768x24"], env, pass_fds=[write_end],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        env["DISPLAY"] = ":" + read_line_from(read_end, 30, "Xvfb")
        os.close(read_end)

        read_end, write_end = os.pipe()
        self.processes.start(["dbus-daemon", "--session", "--nofork", "--address=unix:path=%s"
                              % os.path.join(runtime, "bus"), "--print-address=%d" % write_end],
                             env, pass_fds=[write_end], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        os.close(write_end)
        env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(read_end, 30, "the session bus")
        os.close(read_end)
        self.env = env

        orca_options = []
        if self.speech_mode == "off":
            orca_options = ["--disable", "speech"]
        else:
            self._start_speech_server()
            self._write_orca_settings(ORCA_SETTINGS_SPEAKING)
        # Orca asks the session bus for the accessibility bus, which starts it.
        orca_out = open(self.path("orca.out"), "w")
        self.processes.start(["/usr/bin/python3", os.path.join(HERE, "run-orca.py"),
                              self.speech.path] + orca_options,
                             env, stdout=orca_out, stderr=subprocess.STDOUT)
        self.speech.wait_for_log("ORCA: Starting registry", 60, "Orca's start")

    def _write_orca_settings(self, general):
        folder = os.path.join(self.env["XDG_DATA_HOME"], "orca")
        os.makedirs(folder)
        settings = {"general": general, "pronunciations": {}, "keybindings": {},
                    "profiles": {"default": {"profile": ["Default", "default"],
                                             "pronunciations": {}, "keybindings": {}}}}
        with open(os.path.join(folder, "user-settings.conf"), "w") as out:
            json.dump(settings, out, indent=4)

    def _start_speech_server(self):
        config = self.path("speechd")
        logs = self.path("speechd-logs")
        os.makedirs(os.path.join(config, "modules"))
        os.makedirs(logs)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF.format(logs=logs))
        with open(os.path.join(config, "modules", "nowhere.conf"), "w") as conf:
            conf.write(NOWHERE_CONF)
        out = open(self.path("speechd.out"), "w")
        # Single mode stays in the foreground; -t 0: it stays while Orca reconnects.
        self.processes.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                              "--config-dir", config], self.env, stdout=out,
                             stderr=subprocess.STDOUT)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        wait_until(lambda: os.path.exists(socket), 30,
                   "speech-dispatcher did not open its socket")

    def start(self, args, env=None, **kwargs):
        """Starts a program on this desktop (env: extra variables)."""
        return self.processes.start(args, dict(self.env, **(env or {})), **kwargs)

    def xdotool(self, *args):
        return subprocess.run(("xdotool",) + args, env=self.env, check=True, timeout=10,
                              capture_output=True, text=True).stdout

    def focus_window(self, pid, title, ended, what):
        """Gives the keyboard to the visible window of the program pid whose name matches
        title, as a window manager would (there is none). The search is repeated until the
        window is there: one search fails as a whole when any window of the program (a
        message box closing, a browser's helper window) goes away while it looks. ended()
        names why waiting is pointless (the program exited), or None."""
        found = []

        def window_found():
            try:
                found[:] = self.xdotool("search", "--onlyvisible", "--pid", str(pid),
                                        "--name", title).split()
            except subprocess.CalledProcessError:
                pass
            if ended():
                raise Failure(ended())
            return bool(found)

        wait_until(window_found, 60, what)
        self.xdotool("windowfocus", "--sync", found[0])

    def key(self, name):
        """Presses a key; returns the speech log's mark from before the press."""
        since = self.speech.mark()
        self.keys.append((since, name))
        self.xdotool("key", name)
        return since

    def next_key_mark(self, since):
        """The speech log's mark before the first key sent after the mark since, or its
        end."""
        return min([mark for mark, _ in self.keys if mark > since] + [self.speech.mark()])

    def key_before(self, index):
        """Names the last key sent before the utterance at index, by name and number."""
        sent = [(number, name) for number, (mark, name) in enumerate(self.keys, 1)
                if mark <= index]
        return "%s (key %d)" % (sent[-1][1], sent[-1][0]) if sent else "(none)"
