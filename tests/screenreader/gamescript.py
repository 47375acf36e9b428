# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game a screen reader test plays by keyboard, on whichever front end shows it.

Start, rob a victim, attack an enemy, pass one by, meet an empty street, then the shop: a
refused purchase (its warning box), a purchase, the inventory, and back. The front end tells
the test each text it shows; each story text must be spoken exactly as shown, once after the
press that brought it, and every line of a box read as the front end lets the screen reader
read a box (Front.wait_for_box: as an alert, after the press that raised it).
"""
import queue
import re
import time

from orcasession import STEP_SECONDS, Failure

MAX_STREET_PRESSES = 40

EMPTY_STREET = {
    "Вы идете по улице, но никого не видите.",
    "На улицах пусто. Видимо, все сидят по домам.",
    "Вы не замечаете ни единой живой души.",
}
SIGHTING = re.compile(r"^Вы видите .+ \d+ уровня.* Хотите (ограбить|вступить в бой)\?$")
PASSED_BY = re.compile(r"^Вы тактично пропустили .+\.$|^Он вас заметил!$")
SPOTTED = "Он вас заметил!"


def spoken_as_story(said, text):
    """Orca speaks a notification as "notification TEXT", a description with its control or
    a live region's text as a line of its own: either way the text must be whole and
    unchanged."""
    said = said.strip()
    return said == text or said == "notification " + text


class Told:
    """What the front end tells it shows: items {"story": ...}, {"money": ...}, {"box": ...},
    put from another thread, taken in order."""

    def __init__(self, ended):
        self.items = queue.Queue()
        self.ended = ended  # None while the front end runs, else why it stopped
        self.money = None

    def put(self, item):
        self.items.put(item)

    def next(self, kind, what):
        deadline = time.monotonic() + STEP_SECONDS
        while True:
            remaining = deadline - time.monotonic()
            try:
                item = self.items.get(timeout=max(0.01, remaining))
            except queue.Empty:
                ended = self.ended()
                if ended:
                    raise Failure("%s while waiting for %s" % (ended, what))
                raise Failure("the game showed no %s within %d s" % (what, STEP_SECONDS))
            if "money" in item:
                self.money = item["money"]
            if kind in item:
                return item[kind].replace("\r\n", "\n")


class Front:
    """A front end under Orca: keys sent to it on the desktop, and what it tells it shows.
    Subclasses say how a box gives the focus back and whether a story may be spoken again
    later (as the description of a button that gets the focus)."""

    stories_only_after_their_press = True
    shop_entry = None  # a line Orca speaks when the shop opens, besides its focused button

    def __init__(self, desktop, told):
        self.desktop = desktop
        self.speech = desktop.speech
        self.told = told

    def key(self, name):
        return self.desktop.key(name)

    def focus_to(self, key, caption, what):
        since = self.key(key)
        return self.wait_for_focus(caption, since, what)

    def wait_for_focus(self, caption, since, what, seconds=STEP_SECONDS):
        return self.speech.wait_for(lambda said: said.strip().startswith(caption + " push button"),
                                    since, what, seconds)

    def wait_for_box(self, since, box, what):
        """Waits until Orca has spoken the box raised by the key sent at the mark since: as an
        alert, with every line of its text whole, at the end of a line of what it said (after
        the box's title, say)."""
        self.speech.wait_for(lambda said: said.strip().startswith("alert"), since,
                             "%s as an alert" % what)
        for line in box_lines(box):
            self.speech.wait_for(lambda said: any(part.strip().endswith(line)
                                                  for part in said.split("\n")),
                                 since, "%s's line %r" % (what, line))

    def close_box(self, caption):
        """Presses OK on a message box and waits for the focus back on caption."""
        since = self.key("Return")
        return self.wait_for_focus(caption, since, "the focus back on %s after the box" % caption)


def press_for_story(front, key, what):
    """Presses key, takes the story the front end shows, and waits until Orca has spoken it."""
    since = front.key(key)
    story = front.told.next("story", what)
    front.speech.wait_for(lambda said: spoken_as_story(said, story), since,
                          "%s %r" % (what, story))
    return since, story


def box_lines(box):
    """The lines of a box's text, each of which Orca must speak."""
    return [line for line in box.split("\n") if line]


def play(front, checks, boxes=None):
    """Plays the game from the focused start button; appends (mark, text) to checks for each
    story text and announcement, mark being the speech log's before the key that brought it,
    and (mark, text) to boxes for each message box."""
    boxes = [] if boxes is None else boxes
    speech = front.speech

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
        since, story = press_for_story(front, "Return", "the story after the main button")
        checks.append((since, story))
        spotted = False
        empty = empty or story in EMPTY_STREET
        if not SIGHTING.match(story):
            continue
        # The focus is on "Пропустить" now.
        victim = story.endswith("Хотите ограбить?")
        if (victim and not robbed) or (not victim and not attacked):
            caption = "Грабить!" if victim else "Атаковать!"
            front.focus_to("shift+Tab", caption, "the %s button" % caption)
            since, outcome = press_for_story(front, "Return", "the outcome of %s" % caption)
            checks.append((since, outcome))
            if SIGHTING.match(outcome) or PASSED_BY.match(outcome):
                raise Failure("%s did not settle the encounter: %r" % (caption, outcome))
            robbed = robbed or victim
            attacked = attacked or not victim
            continue
        since, outcome = press_for_story(front, "Return", "passing by")
        checks.append((since, outcome))
        if not PASSED_BY.match(outcome):
            raise Failure("passing by showed %r" % outcome)
        passed = True
        spotted = outcome == SPOTTED  # the main button, focused again, fights next

    # The shop: the button after the main one. Opening it speaks the panel's "Готово".
    front.focus_to("Tab", "Магазин >", "the shop button")
    since = front.key("Return")
    front.wait_for_focus("Готово", since, "the shop's focused Готово button")
    if front.shop_entry:
        speech.wait_for_line(front.shop_entry, since, "the shop's entry")

    # A refusal: the thief's cloak costs $10000. Its box is read with its text and button.
    index = front.focus_to("shift+Tab", "Купить плащ вора - $10000", "the thief's cloak button")
    hint = "Воровской плащ помогает вам слиться со стенами, вас будет очень сложно заметить."
    speech.wait_for(lambda said: hint in said, index, "the cloak button's hint")
    since = front.key("Return")
    box = front.told.next("box", "the refusal box")
    if box != "У вас недостаточно денег, чтобы купить плащ вора.":
        raise Failure("the refusal box said %r" % box)
    front.wait_for_box(since, box, "the refusal box")
    speech.wait_for_line("OK push button.", since, "the refusal box's OK button")
    boxes.append((since, box))
    front.close_box("Купить плащ вора - $10000")

    # A purchase: arrows for $500, spoken with what was bought and the money left.
    for caption in ("Купить плащ - $4000", "Купить флягу с маслом - $1500",
                    "Купить стрелы - $500"):
        front.focus_to("shift+Tab", caption, "the button %s" % caption)
    since = front.key("Return")
    front.told.next("money", "the money after buying arrows")
    bought = "Вы купили стрелы. Деньги: %s." % front.told.money
    speech.wait_for(lambda said: spoken_as_story(said, bought), since, "the purchase %r" % bought)
    checks.append((since, bought))

    # The inventory: its box lists the five arrows.
    for caption in ("Купить флягу с маслом - $1500", "Купить плащ - $4000",
                    "Купить плащ вора - $10000", "Готово", "Инвентарь"):
        front.focus_to("Tab", caption, "the button %s" % caption)
    since = front.key("Return")
    inventory = front.told.next("box", "the inventory box")
    front.wait_for_box(since, inventory, "the inventory box")
    if "Стрелы: 5" not in inventory:
        raise Failure("the inventory box did not list the arrows bought: %r" % inventory)
    boxes.append((since, inventory))
    front.close_box("Инвентарь")

    # Back to the street.
    front.focus_to("shift+Tab", "Готово", "the Готово button")
    front.focus_to("Return", "Магазин >", "the street's shop button after the shop")


def check_spoken_once(front, checks, boxes=()):
    """Each text was spoken once between its own key and the next key sent, and so was each
    line of each box (a box read out again, as a new alert or with its focused button, is
    spoken twice). Where the front end says so, no story text was spoken at any other time
    either; otherwise a move of the focus onto a button may speak it again, with the
    button."""
    desktop = front.desktop
    utterances = desktop.speech.utterances[:desktop.speech.mark()]
    for since, box in boxes:
        window = range(since, desktop.next_key_mark(since))
        for line in box_lines(box):
            spoken = [index for index in window if line in utterances[index]]
            if len(spoken) != 1:
                raise Failure("the box line %r was spoken %d times after its key: %r"
                              % (line, len(spoken), utterances[window.start:window.stop]))
    own_words = set()  # the indexes of utterances that are a check's own
    for since, text in checks:
        window = range(since, desktop.next_key_mark(since))
        spoken = [index for index in window if spoken_as_story(utterances[index], text)]
        if len(spoken) != 1:
            raise Failure("%r was spoken %d times after its key: %r"
                          % (text, len(spoken), utterances[window.start:window.stop]))
        own_words.update(spoken)
    if not front.stories_only_after_their_press:
        return
    texts = {text for _, text in checks}
    for index, said in enumerate(utterances):
        if index in own_words:
            continue
        for text in texts:
            if text in said:
                raise Failure("%r was spoken again, not after a press that brought it: "
                              "Orca said %r after the key %s" % (text, said, desktop.key_before(index)))
