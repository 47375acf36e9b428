#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The bare WebKitGTK browser that the page's tests drive through WebKitWebDriver.

WebKitWebDriver starts it (its browserOptions binary) with --automation; every window the
driver asks for is a GTK window holding nothing but a web view, so the window's size is the
page's viewport to the pixel.

Windows belong to browser contexts. The windows of one context share one website data store
held in memory (storage, cache, cookies, service workers); another context's windows never see
it, and it goes when the last window of its context closes. Each new window joins the context
last named by {"context": ID}; the window the session opens with belongs to none.

Each web view answers the test harness through a script message handler of its own,
`gloamrunHarness`, called from scripts the driver runs in the page:
  {"context": ID}      the next window the driver opens belongs to context ID;
  {"page": N}          names the view (the harness's page number, put on its console lines);
  {"addScript": SRC}   runs SRC at the start of every later document of this view, in every
                       frame, before the page's own scripts (user scripts obey no page policy);
  {"front": true}      raises the view's window and gives it the keyboard focus, so that the
                       page is the focused one, as a browser's front tab is;
  {"screenshot": ID}   takes a picture of the view's viewport, printed as a record
                       {"screenshot": ID, "png": BASE64} (or {"screenshot": ID, "error": TEXT}):
                       the browser draws its pages without OpenGL, and WebKit's driver then
                       never answers its own screenshot command on a page that does not change;
  {"repeatKey": NAME}  sends one more key press of the held key NAME (a GDK key name, or the
                       character itself): the auto-repeat a held key makes, which WebDriver
                       cannot send;
  {"console": {...}}, {"pageerror": TEXT}
                       a console message or an uncaught error of the page, printed on stdout
                       as one line "gloamrun-harness {json}" for the harness to read.

What befalls a view's web process is printed on stderr as one line "gloamrun-browser {json}"
({"page": N, "webProcess": "crashed" | "exceeded-memory-limit" | "terminated-by-api" |
"unresponsive" | "responsive again"}), which the harness shows when the driver loses its session:
WebKit ends the whole automation session when an automated page's web process ends.

--scripts-off: the pages run no script of their own (the driver's scripts still run), as
with scripts turned off in a browser's settings.
--cookies-off: every context refuses every cookie, as with all cookies blocked in a browser's
settings. (Unlike Safari's "Block all cookies", WebKitGTK then still lets pages use their
storage: it offers no setting that refuses storage.)
"""
import base64
import io
import json
import sys

import gi

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
gi.require_foreign("cairo")
from gi.repository import Gdk, Gtk, WebKit2  # noqa: E402

NAME = "GloamrunWebKit"
HANDLER = "gloamrunHarness"


def report(page, record):
    print("gloamrun-harness " + json.dumps({"page": page, **record}, ensure_ascii=False), flush=True)


def tell_harness(page, what):
    print("gloamrun-browser " + json.dumps({"page": page, "webProcess": what}), file=sys.stderr, flush=True)


class Browser:
    """The windows, by context, and the context the next window joins."""

    def __init__(self, scripts_off, cookies_off, minimum_font_size=None, user_style=None):
        self.web_context = WebKit2.WebContext.get_default()
        self.web_context.set_automation_allowed(True)
        self.web_context.connect("automation-started", self.started)
        self.settings = WebKit2.Settings()
        # No back-forward cache: WebKit's driver never answers a script that was on its way to
        # a document as the document went into that cache, so a wait during a navigation would
        # hang. Going back or forward loads the page again, as after the cache has dropped it.
        self.settings.set_enable_page_cache(False)
        # Pages drawn without OpenGL: on a machine without a GPU, GL is Mesa's software
        # rasteriser, in which the web process's threads that draw with it crash now and then
        # under load (a SIGSEGV in swrast_dri.so), and WebKit then ends the whole automation
        # session. What a page does and how it lays out do not depend on how it is drawn.
        self.settings.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.NEVER)
        if scripts_off:
            self.settings.set_enable_javascript(False)
        if minimum_font_size is not None:
            self.settings.set_minimum_font_size(minimum_font_size)
        self.user_style = user_style
        self.cookies_off = cookies_off
        self.contexts = {}  # ID -> the open windows of that context
        self.joining = None

    def started(self, _web_context, session):
        info = WebKit2.ApplicationInfo()
        info.set_name(NAME)
        info.set_version(1, 0, 0)
        session.set_application_info(info)
        session.connect("create-web-view", lambda _session, *_detail: self.new_window().view)

    def new_window(self):
        context = self.joining
        fellows = self.contexts.setdefault(context, []) if context is not None else []
        # A view related to a fellow of its context shares that fellow's data store; an
        # ephemeral view without one gets a new data store of its own.
        window = Window(self, fellows[0].view if fellows else None)
        if context is not None:
            fellows.append(window)
            window.window.connect("destroy", lambda _w: fellows.remove(window))
        return window


class Window:
    """One window with one web view, and what the harness has told it."""

    def __init__(self, browser, fellow):
        self.browser = browser
        self.number = None
        self.content = WebKit2.UserContentManager()
        self.content.register_script_message_handler(HANDLER)
        self.content.connect("script-message-received::" + HANDLER, self.received)
        if browser.user_style is not None:
            self.content.add_style_sheet(
                WebKit2.UserStyleSheet.new(
                    browser.user_style,
                    WebKit2.UserContentInjectedFrames.ALL_FRAMES,
                    WebKit2.UserStyleLevel.USER,
                    None,
                    None,
                )
            )
        shared = {"settings": browser.settings, "user_content_manager": self.content}
        if fellow is None:
            self.view = WebKit2.WebView(
                web_context=browser.web_context, is_ephemeral=True, is_controlled_by_automation=True, **shared
            )
            if browser.cookies_off:
                cookies = self.view.get_website_data_manager().get_cookie_manager()
                cookies.set_accept_policy(WebKit2.CookieAcceptPolicy.NEVER)
        else:
            # (A related view is controlled by automation as its fellow is.)
            self.view = WebKit2.WebView(related_view=fellow, **shared)
        self.window = Gtk.Window()
        self.window.set_default_size(1024, 768)
        self.window.add(self.view)
        self.view.connect("close", lambda _view: self.window.destroy())
        self.view.connect("web-process-terminated", self.web_process_ended)
        self.view.connect("notify::is-web-process-responsive", self.responsiveness_changed)
        self.window.show_all()
        self.front()

    def web_process_ended(self, _view, reason):
        tell_harness(self.number, reason.value_nick)

    def responsiveness_changed(self, view, _property):
        tell_harness(self.number, "responsive again" if view.get_is_web_process_responsive() else "unresponsive")

    def front(self):
        self.window.present()
        self.window.get_window().focus(Gdk.CURRENT_TIME)
        self.view.grab_focus()

    def repeat_key(self, name):
        keyval = Gdk.unicode_to_keyval(ord(name)) if len(name) == 1 else Gdk.keyval_from_name(name)
        keymap = Gdk.Keymap.get_for_display(Gdk.Display.get_default())
        found, keys = keymap.get_entries_for_keyval(keyval)
        event = Gdk.Event.new(Gdk.EventType.KEY_PRESS)
        event.key.window = self.view.get_window()
        event.key.keyval = keyval
        event.key.hardware_keycode = keys[0].keycode if found else 0
        event.key.time = Gdk.CURRENT_TIME
        event.set_device(Gdk.Display.get_default().get_default_seat().get_keyboard())
        Gtk.main_do_event(event)

    def snapshot_taken(self, view, result, shot):
        try:
            png = io.BytesIO()
            view.get_snapshot_finish(result).write_to_png(png)
            report(self.number, {"screenshot": shot, "png": base64.b64encode(png.getvalue()).decode()})
        except Exception as error:  # noqa: BLE001 (told to the harness, which fails the test)
            report(self.number, {"screenshot": shot, "error": str(error)})

    def received(self, _content, result):
        message = json.loads(result.get_js_value().to_json(0))
        if "context" in message:
            self.browser.joining = message["context"]
        elif "page" in message:
            self.number = message["page"]
        elif "addScript" in message:
            self.content.add_script(
                WebKit2.UserScript.new(
                    message["addScript"],
                    WebKit2.UserContentInjectedFrames.ALL_FRAMES,
                    WebKit2.UserScriptInjectionTime.START,
                    None,
                    None,
                )
            )
        elif "front" in message:
            self.front()
        elif "repeatKey" in message:
            self.repeat_key(message["repeatKey"])
        elif "screenshot" in message:
            self.view.get_snapshot(
                WebKit2.SnapshotRegion.VISIBLE,
                WebKit2.SnapshotOptions.NONE,
                None,
                self.snapshot_taken,
                message["screenshot"],
            )
        elif "console" in message or "pageerror" in message:
            report(self.number, message)


def main():
    Gtk.init(sys.argv)
    options = dict(argument[2:].split("=", 1) for argument in sys.argv[1:] if "=" in argument)
    minimum = options.get("minimum-font-size")
    Browser(
        "--scripts-off" in sys.argv,
        "--cookies-off" in sys.argv,
        int(minimum) if minimum is not None else None,
        options.get("user-style"),
    )
    Gtk.main()


if __name__ == "__main__":
    main()
