# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page in a bare browser window on the private desktop, for the screen reader test:
Debian's Chromium or Firefox ESR, each with a fresh profile of its own, its accessibility
tree given to the desktop's accessibility bus, and nothing of its own to say (no first-run
pages, translation offers, default-browser questions or restored sessions) that Orca would
read out between the game's words."""
import json
import os
import subprocess

from gamescript import Front, Told, box_lines
from orcasession import Failure
from pageserver import PageServer


class PageInBrowser(Front):
    """The page in a browser's window. Its module tells the test server what it shows. As on
    the desktop, opening the shop speaks the panel's name, and closing a box speaks the button
    the focus returns to."""

    shop_entry = "Магазин panel."
    program = None  # the browser's command
    name = None
    window_title = None  # a pattern for xdotool search --name

    def __init__(self, desktop, page_dir, testing_dir):
        super().__init__(desktop, Told(self._ended))
        self.server = PageServer(page_dir, testing_dir, self.told.put)
        profile = desktop.path(self.program + "-profile")
        os.makedirs(profile)
        args, env = self.command(profile, self.server.url)
        output = open(desktop.path(self.program + ".out"), "w")
        self.process = desktop.start(args, env, stdout=output, stderr=subprocess.STDOUT)

    def command(self, profile, url):
        """The browser's command line and extra environment, given a fresh profile folder."""
        raise NotImplementedError

    def _ended(self):
        if self.process.poll() is not None:
            return "%s exited (%s)" % (self.name, self.process.returncode)
        return None

    def focus_window(self):
        self.desktop.focus_window(self.process.pid, self.window_title, self._ended,
                                  "%s showed no window named Gloamrun" % self.name)

    def close(self):
        self.server.close()


class PageInChromium(PageInBrowser):
    """Chromium with its accessibility on, in an app window (no address bar or tabs).

    A box is spoken as an alert with every line of it, but how often is not counted, as it is
    on the desktop: Chromium announces an alert dialog by adding it to the tree again,
    sometimes twice, and Orca 43 reads it at each add and once more with its focused OK
    button, two or three times in all. The page could only avoid that by giving up the modal
    dialog."""

    program = "chromium"
    name = "Chromium"
    window_title = "^Gloamrun$"
    # Debian's Chromium has an English interface only, and so offers to translate a Russian
    # page in a bubble that Orca reads out; a Russian player's browser would not.
    PREFERENCES = {"translate": {"enabled": False}}

    def command(self, profile, url):
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
            json.dump(self.PREFERENCES, preferences)
        args = ["chromium", "--force-renderer-accessibility", "--user-data-dir=" + profile,
                "--no-first-run", "--no-default-browser-check", "--password-store=basic",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--app=" + url]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # as root, Chromium will not start with its sandbox
        return args, {}


class PageInFirefox(PageInBrowser):
    """Firefox ESR in kiosk mode (the page alone, full screen).

    A box is spoken as its focused OK button alone: Firefox takes the rest of the page out of
    its accessibility tree at once when a modal dialog opens, Orca 43 loses its place with it
    and moves into the box in silence, and the box is then no news when its OK button gets
    the focus. The player reads the text above the button with the Up arrow, as tried here:
    no text is spoken when the box opens, and each Up reads the next line up, once, to the
    title."""

    program = "firefox-esr"
    name = "Firefox"
    window_title = "^Gloamrun"
    # Nothing of its own to show or read out; no network of its own.
    PREFERENCES = {
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.homepage_override.mstone": "ignore",
        "startup.homepage_welcome_url": "",
        "startup.homepage_welcome_url.additional": "",
        "browser.aboutwelcome.enabled": False,
        "browser.newtab.preload": False,  # a hidden tab whose loading Orca announces
        "browser.sessionstore.resume_from_crash": False,
        "browser.tabs.warnOnClose": False,
        "browser.translations.enable": False,
        "browser.translations.automaticallyPopup": False,
        "intl.accept_languages": "ru",
        "datareporting.policy.dataSubmissionEnabled": False,
        "datareporting.healthreport.uploadEnabled": False,
        "toolkit.telemetry.enabled": False,
        "toolkit.telemetry.reportingpolicy.firstRun": False,
        "app.normandy.enabled": False,
        "app.update.auto": False,
        "extensions.update.enabled": False,
        "browser.safebrowsing.malware.enabled": False,
        "browser.safebrowsing.phishing.enabled": False,
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
    }
    BOX_TITLE = "Gloamrun"

    def command(self, profile, url):
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in self.PREFERENCES.items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        args = ["firefox-esr", "--kiosk", "--no-remote", "--new-instance", "--profile", profile,
                url]
        # Firefox turns its accessibility on when it finds a screen reader on the accessibility
        # bus as it starts (tried: it does here, Orca being up first); GNOME_ACCESSIBILITY=1
        # turns it on whatever it finds.
        return args, {"GNOME_ACCESSIBILITY": "1", "MOZ_CRASHREPORTER_DISABLE": "1"}

    def wait_for_box(self, since, box, what):
        lines = box.rstrip("\n").split("\n")  # a line break at the end starts no line
        self.speech.wait_for_line("OK push button.", since, "%s's OK button" % what)
        heard = [said.strip() for said in self.speech.utterances[since:self.speech.mark()]]
        if heard.count("OK push button.") != 1 or any(line in said for said in heard
                                                        for line in box_lines(box)):
            raise Failure("%s was not spoken as its OK button alone, as Firefox does (the "
                          "README says so): Orca said %r" % (what, heard))
        # Up arrow from the OK button, up to the box's title: one line a key, each once.
        marks = []
        for line in reversed([self.BOX_TITLE] + lines):
            marks.append(self.key("Up"))
            self.speech.wait_for(lambda said: as_line(said) == as_line(line), marks[-1],
                                 "Up arrow reading %r in %s" % (line, what))
        marks.append(self.speech.mark())
        read = [self.speech.utterances[start:end] for start, end in zip(marks, marks[1:])]
        if any(len(said) != 1 for said in read):
            raise Failure("Up arrow read more than the line above in %s: %r" % (what, read))


def as_line(text):
    """A line as Orca speaks it when the player goes up to it: a blank line as "blank", and
    the last line of a paragraph with a full stop."""
    text = text.strip().rstrip(".")
    return text or "blank"


BROWSERS = {browser.program: browser for browser in (PageInChromium, PageInFirefox)}
