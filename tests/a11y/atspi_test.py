#!/usr/bin/python3
"""The program as a screen reader meets it: started on a private Xvfb with
its own accessibility bus, read and driven through AT-SPI (pyatspi), the
client library screen readers use. Run inside dbus-run-session.

    atspi_test.py PROGRAM

Each row of CHECKS is one thing a client must be able to do; all rows run and
each failure is reported."""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TMP = tempfile.mkdtemp(prefix="orvanta-a11y-")
os.environ.update(XDG_RUNTIME_DIR=TMP, XDG_CONFIG_HOME=os.path.join(TMP, "config"), LC_ALL="C")
started = []


def start(command, **kwargs):
    # Each in its own process group, so that what it starts ends with it.
    process = subprocess.Popen(command, start_new_session=True, **kwargs)
    started.append(process)
    return process


def stop_all():
    for process in reversed(started):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(process.pid, sig)
                process.wait(3)
                break
            except ProcessLookupError:
                break
            except subprocess.TimeoutExpired:
                pass


def start_display():
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
          pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    os.environ["DISPLAY"] = ":" + os.read(read_end, 64).decode().strip()


def wait_for(what, find, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise AssertionError("no " + what)


start_display()
start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], stderr=subprocess.DEVNULL)
import pyatspi  # noqa: E402  (reads the display and bus set up above)
from gi.repository import GLib  # noqa: E402

program = start([sys.argv[1]], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                stderr=subprocess.DEVNULL)
NAME = os.path.basename(sys.argv[1])
# The product name and version the windows are titled with, set by ctest.
PRODUCT = os.environ["ORVANTA_PRODUCT"]


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == NAME and app.childCount > 0:
            return app
    return None


def descendant(root, role, name=None):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and (name is None or a.name == name))


def window(title):
    """The shown window with that title; a dialog once shown stays in the
    tree while hidden."""
    def find():
        app = application()
        return app and pyatspi.findDescendant(
            app, lambda a: a.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG) and a.name == title and
            a.getState().contains(pyatspi.STATE_SHOWING))
    return find


def text(accessible):
    return accessible.queryText().getText(0, -1)


def labelled_by(accessible):
    return sorted(target.name for relation in accessible.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets())))


def checked(accessible):
    return accessible.getState().contains(pyatspi.STATE_CHECKED)


def pump(seconds):
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


VALUES = {"Date and time": None, "Time left": None, "Your age": None}


def find_the_values():
    global main
    main = wait_for("main window", window(PRODUCT))
    # The value labels are the labels with a text to read; their captions
    # carry the same names but no text of their own.
    for label in pyatspi.findAllDescendants(main, lambda a: a.getRole() == pyatspi.ROLE_LABEL):
        if label.name in VALUES and "Text" in pyatspi.listInterfaces(label):
            VALUES[label.name] = label
    assert all(VALUES.values()), f"no text interface: {VALUES}"
    wait_for("first tick", lambda: True if text(VALUES["Your age"]) != "?????????" else None, 3)


def clock_texts(seconds_from_now):
    """What the window shows at a moment near now, with the default settings
    of a first run (born today, 75 years, colon format, month first)."""
    now = time.localtime(time.time() + seconds_from_now)
    hour = now.tm_hour % 12 or 12
    date = f"{now.tm_mon}/{now.tm_mday}/{now.tm_year % 100:02d} {hour}:{now.tm_min:02d}:{now.tm_sec:02d} " + \
        ("am" if now.tm_hour < 12 else "pm")
    return date, f"00:00:{now.tm_hour:02d}:{now.tm_min:02d}:{now.tm_sec:02d}"


def values_are_readable():
    shown = {name: text(label) for name, label in VALUES.items()}
    near = [clock_texts(d) for d in (-1, 0, 1)]
    assert shown["Date and time"] in [date for date, _ in near], f"not the clock's date: {shown}"
    assert shown["Your age"] in [age for _, age in near], f"not the age of someone born today: {shown}"
    # Born today at midnight with 75 years of 365.25 days: 74 years and the
    # rest of a 365.25-day year left, 365 whole days of it until 06:00 and
    # 364 from then on (either just around the change).
    hour = time.localtime().tm_hour
    days = {0: "365", 1: "365", 2: "365", 3: "365", 4: "365", 5: "36[45]", 6: "36[45]"}.get(hour, "364")
    assert re.fullmatch(rf"74:{days}:\d\d:\d\d:\d\d", shown["Time left"]), shown
    assert all(label.queryText().characterCount == len(shown[name]) for name, label in VALUES.items())
    word = VALUES["Date and time"].queryText().getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_WORD_START)
    month = re.match(r"\d+", shown["Date and time"]).group()
    assert tuple(word) == (month, 0, len(month)), word


def values_change_every_second():
    before = {name: text(label) for name, label in VALUES.items()}
    events = []
    listener = lambda event: events.append(event.source.name)  # noqa: E731
    pyatspi.Registry.registerEventListener(listener, "object:text-changed")
    pump(2.2)
    pyatspi.Registry.deregisterEventListener(listener, "object:text-changed")
    after = {name: text(label) for name, label in VALUES.items()}
    assert all(before[name] != after[name] for name in VALUES), (before, after)
    assert all(events.count(name) >= 2 for name in VALUES), f"text-changed events: {events}"
    assert all(label.name == name for name, label in VALUES.items()), "a value label's name changed"


def values_are_labelled_by_their_captions():
    for name, label in VALUES.items():
        assert labelled_by(label) == [name], (name, labelled_by(label))


def settings_command_answers_at_once():
    item = descendant(main, pyatspi.ROLE_MENU_ITEM, "Settings")
    began = time.monotonic()
    item.queryAction().doAction(0)
    took = time.monotonic() - began
    assert took < 1.0, f"the call took {took:.1f} s"
    global setup
    setup = wait_for("settings dialog", window(PRODUCT + " Setup ..."), 3)


def format_buttons_are_radio_buttons():
    colon = descendant(setup, pyatspi.ROLE_RADIO_BUTTON, "Seperate Date output with ':'.")
    letters = descendant(setup, pyatspi.ROLE_RADIO_BUTTON, "Seperate Date output with 'y', 'd', 'h', 'm', 's'.")
    assert colon and letters, "the format buttons are not radio buttons"
    assert checked(colon) and not checked(letters)
    for button in (colon, letters):
        assert labelled_by(button) == ["Date Output Formats :"], labelled_by(button)
    letters.queryAction().doAction(0)
    wait_for("letters checked", lambda: True if checked(letters) and not checked(colon) else None, 3)
    colon.queryAction().doAction(0)
    wait_for("colon checked again", lambda: True if checked(colon) and not checked(letters) else None, 3)


def number_box_has_its_range():
    box = descendant(setup, pyatspi.ROLE_SPIN_BUTTON, "Life expectancy in years")
    value = box.queryValue()
    assert (value.minimumValue, value.currentValue, value.maximumValue) == (1, 75, 200), \
        (value.minimumValue, value.currentValue, value.maximumValue)
    assert value.minimumIncrement == 1, value.minimumIncrement
    for wanted, clamped in ((500, 200), (0, 1), (74, 74)):
        value.currentValue = wanted
        assert value.currentValue == clamped and text(box) == str(clamped), (wanted, value.currentValue, text(box))
    value.currentValue = 75


def boxes_are_described():
    date_box = descendant(setup, pyatspi.ROLE_TEXT, "Date of birth")
    box = descendant(setup, pyatspi.ROLE_SPIN_BUTTON, "Life expectancy in years")
    assert (date_box.description, box.description) == ("m/d/yyyy", "(Years)"), (date_box.description, box.description)


def suggest_opens_the_life_tables():
    button = descendant(setup, pyatspi.ROLE_PUSH_BUTTON, "Suggest a life expectancy")
    assert button, "no Suggest button by its name"
    began = time.monotonic()
    button.queryAction().doAction(0)
    took = time.monotonic() - began
    assert took < 1.0, f"the call took {took:.1f} s"
    global suggestion
    suggestion = wait_for("suggestion", window("Life Expectancy from Life Tables"), 5)
    # A combo box reads as its current item; its caption labels it.
    combos = pyatspi.findAllDescendants(suggestion, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX)
    assert [labelled_by(c) for c in combos] == [["Country or area:"], ["Sex:"], ["Death rates:"]], \
        [(c.name, labelled_by(c)) for c in combos]
    assert [c.name for c in combos] == ["World", "Not stated (both sexes)", "As projected for the years ahead (cohort)"], \
        [c.name for c in combos]
    # The answer is read as the label's name, its text.
    answer = pyatspi.findDescendant(suggestion, lambda a: a.getRole() == pyatspi.ROLE_LABEL and
                                    "half of them live past" in (a.name or ""))
    assert answer, "the answer is not read"


def use_puts_the_number_into_the_box():
    use = pyatspi.findDescendant(suggestion, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                                 re.fullmatch(r"Use \d+", a.name or ""))
    assert use, "no Use button by its name"
    years = int(use.name.split()[1])
    use.queryAction().doAction(0)
    wait_for("suggestion closed", lambda: None if window("Life Expectancy from Life Tables")() else True, 3)
    box = descendant(setup, pyatspi.ROLE_SPIN_BUTTON, "Life expectancy in years")
    wait_for(f"the box at {years}", lambda: True if box.queryValue().currentValue == years else None, 3)


def ok_closes_the_dialog():
    descendant(setup, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
    wait_for("dialog closed", lambda: None if window(PRODUCT + " Setup ...")() else True, 3)


CHECKS = [
    ("the three values offer the text interface", find_the_values),
    ("the three values read as shown, through the text interface", values_are_readable),
    ("the values change each second, announced by text-changed events", values_change_every_second),
    ("each value is labelled by its caption", values_are_labelled_by_their_captions),
    ("File > Settings through the action interface answers within a second", settings_command_answers_at_once),
    ("the format buttons are checked radio buttons labelled by their group", format_buttons_are_radio_buttons),
    ("the number box reports 1, its value, 200, step 1, and clamps a set value", number_box_has_its_range),
    ("the date box and the number box are described by their side labels", boxes_are_described),
    ("Suggest... opens the life tables' suggestion, its choices and answer named", suggest_opens_the_life_tables),
    ("Use, reached by its name, puts its number into the number box", use_puts_the_number_into_the_box),
    ("OK closes the dialog through the action interface", ok_closes_the_dialog),
]

failures = 0
try:
    for what, check in CHECKS:
        try:
            check()
            print("ok    " + what)
        except Exception as error:  # a failed row is reported and the rest still run
            failures += 1
            print(f"FAIL  {what}: {type(error).__name__}: {error}")
finally:
    stop_all()
    shutil.rmtree(TMP, ignore_errors=True)
sys.exit(1 if failures else 0)
