#!/usr/bin/env python3
# What the screen reader itself says of the calculator: each check starts the
# calculator on a private desktop (session.py) with a fresh data folder, then
# Orca (screenreader.py), works the calculator by keyboard as a blind trader
# does (xdotool, real key presses that Orca hears too) and compares Orca's
# words, read from its debug log, with what a trader must hear. A check that
# fails prints Orca's whole transcript.
#
#   OrcaTest.py --list                 the names of the checks
#   OrcaTest.py QUORVANE CHECK...      runs the checks on that program
#
# Exits 0 when every check passed, 1 when one failed, 77 (skipped) when Orca
# or a tool of the private desktop is missing (scripts/install-deps.sh
# installs them all).
import os
import re
import signal
import subprocess
import sys
import time
import traceback
import warnings

sys.dont_write_bytecode = True
warnings.filterwarnings("ignore", category=DeprecationWarning)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import screenreader  # noqa: E402
from session import Desktop, Failure, missing_tools  # noqa: E402

CHECKS = {}


def check(fn):
    CHECKS[fn.__name__] = fn
    return fn


class Session:
    """The calculator, Orca and the keyboard of one check."""

    def __init__(self, desktop, client, reader):
        from AtspiBusTest import Run

        self.desktop = desktop
        self.client = client
        self.reader = reader
        self.run = Run(desktop, client)
        self.app, self.calc = self.run.app, self.run.calc

    def keys(self, *names, pause=0.35):
        """Presses the keys `names` (xdotool's names) one after the other,
        and waits until Orca has said what it says of them; returns that."""
        start = self.reader.mark()
        for name in names:
            r = subprocess.run(["xdotool", "key", name], env=self.desktop.env,
                               capture_output=True, timeout=15)
            if r.returncode != 0:
                raise Failure(f"xdotool key {name}: {r.stderr.decode()}")
            time.sleep(pause)
        self.reader.settle()
        return Heard(self.reader, start)

    def type(self, text):
        start = self.reader.mark()
        subprocess.run(["xdotool", "type", "--delay", "60", text], env=self.desktop.env,
                       check=True, timeout=30)
        self.reader.settle()
        return Heard(self.reader, start)

    def focus_on(self, name, role="TEXT", root=None, limit=30):
        """Presses Tab until the object `name` has the keyboard; returns what
        Orca said on the last press (the arrival)."""
        c = self.client
        target = self.run.find(role, name, root)
        said = []
        for _ in range(limit):
            if c.has_state(target, c.Atspi.StateType.FOCUSED):
                return said
            said = self.keys("Tab")
        raise Failure(f"Tab never reached {role} {name!r}")

    def give_focus(self, name, role):
        """Gives the keyboard to the object `name` over the bus (where the
        way there is not what a check is about)."""
        c = self.client
        target = self.run.find(role, name)
        c.Atspi.Component.grab_focus(target)
        c.wait_for(f"the focus on {role} {name!r}",
                   lambda: c.has_state(target, c.Atspi.StateType.FOCUSED))
        self.reader.settle()


class Heard(list):
    """What Orca said from a mark on; asked again, it also holds what Orca
    said since (a loaded machine may answer a key later than Orca's log went
    quiet)."""

    def __init__(self, reader, start):
        super().__init__()
        self.reader, self.start = reader, start
        self.refresh()

    def refresh(self):
        self[:] = [w for _, w in self.reader.transcript()[self.start:]]


def heard(said, pattern):
    return any(re.search(pattern, s) for s in said)


def expect_heard(said, pattern, what, timeout=10.0):
    end = time.monotonic() + timeout
    while not heard(said, pattern):
        if not isinstance(said, Heard) or time.monotonic() > end:
            raise Failure(f"{what}: Orca said {list(said)!r}, nothing that matches /{pattern}/")
        time.sleep(0.2)
        said.refresh()


def expect_not_heard(said, pattern, what):
    if heard(said, pattern):
        raise Failure(f"{what}: Orca said {said!r}, which matches /{pattern}/")


# --- The first entry into a field ---------------------------------------------


@check
def empty_fields_are_heard_on_first_entry(s):
    # Open Pos has the keyboard at start; Tab goes on to the empty Stop Loss
    # and Take Profit, each entered for the first time.
    for name in ("Stop Loss", "Take Profit"):
        said = s.focus_on(name)
        expect_heard(said, rf"^{name} text", f"entering the empty {name}")


@check
def the_comments_box_is_heard_on_first_entry(s):
    c = s.client
    said = s.keys("F6")
    panel = s.run.panel()
    c.wait_for("the panel shown", lambda: c.has_state(panel, c.Atspi.StateType.SHOWING))
    said = s.focus_on("Comments", root=panel)
    expect_heard(said, r"^Comments text", "entering the comments box")


@check
def a_filled_figure_is_heard_whole(s):
    said = s.focus_on("Loss")
    expect_heard(said, r"^Loss text", "entering Loss")
    expect_heard(said, r"\b150\b", "the figure of Loss")
    expect_not_heard(said, r"\b15\.?$", "the figure of Loss cut short")


# --- The "?" mark names its field ------------------------------------------------


@check
def a_question_mark_in_stop_loss_mode_names_its_field(s):
    c = s.client
    # Stop Loss mode by keyboard: Space on its button.
    s.give_focus("Stop Loss", role="CHECK_BOX")
    s.keys("space")
    c.wait_for("Stop Loss mode",
               lambda: c.has_state(s.run.find("CHECK_BOX", "Stop Loss"), c.Atspi.StateType.CHECKED))
    # Enter runs Result: Stop Loss mode reads the empty Open Pos, which gets "?".
    said = s.keys("Return")
    c.wait_for("? in Open Pos", lambda: c.text_of(s.run.field("Open Pos")) == "?")
    expect_heard(said, r"^Open Pos text", "the field marked with ?")


@check
def a_question_mark_in_universal_mode_names_its_field(s):
    c = s.client
    # Universal mode finds the Loss missing and reads Stop Loss, which holds
    # only a space (filled, but no figure): Stop Loss gets "?" and the
    # keyboard, from Open Pos.
    c.set_text(s.run.field("Stop Loss"), " ")
    c.set_text(s.run.field("Loss"), "")
    s.type("1.08450")
    said = s.keys("Return")
    stop_loss = s.run.field("Stop Loss")
    c.wait_for("? in Stop Loss", lambda: c.text_of(stop_loss) == "?")
    c.wait_for("the focus on Stop Loss", lambda: c.has_state(stop_loss, c.Atspi.StateType.FOCUSED))
    expect_heard(said, r"^Stop Loss text", "the field marked with ?")


# --- ">>" and "Result" --------------------------------------------------------------


@check
def the_panel_is_heard_opening_and_closing(s):
    c = s.client
    s.give_focus("More settings", role="PUSH_BUTTON")
    said = s.keys("space")
    c.wait_for("the focus on Result",
               lambda: c.has_state(s.run.button("Result"), c.Atspi.StateType.FOCUSED))
    expect_heard(said, r"[Mm]ore settings.*\bopen", "pressing >> with the panel hidden")
    s.give_focus("More settings", role="PUSH_BUTTON")
    said = s.keys("space")
    expect_heard(said, r"[Mm]ore settings.*\bclosed", "pressing << with the panel open")


@check
def result_tells_what_it_computed(s):
    # The worked example: the first template, Open Pos 1.08450, Enter.
    s.type("1.08450")
    said = s.keys("Return", pause=1.0)
    expect_heard(said, r"Stop Loss 1\.08334", "Result in universal mode")
    expect_heard(said, r"Take Profit 1\.08780", "Result in universal mode")


# --- The template list --------------------------------------------------------------


def to_template_list(s, combo):
    """The keyboard to the template list: over the bus to Sell, which comes
    before it, then Tab (a combo box takes no focus request over the bus)."""
    s.give_focus("Sell", role="CHECK_BOX")
    s.keys("Tab")
    s.client.wait_for("the focus on the template list",
                      lambda: s.client.has_state(combo, s.client.Atspi.StateType.FOCUSED))


def template_combo(s):
    c = s.client
    return c.find(s.calc, "the template list", lambda a: a.get_role() == c.Atspi.Role.COMBO_BOX)


@check
def arrow_keys_on_the_template_list_are_heard(s):
    c = s.client
    combo = template_combo(s)
    to_template_list(s, combo)
    said = s.keys("Down")
    expect_heard(said, r"EURUSD: Leverage 100", "Down on the template list")
    said = s.keys("Up")
    expect_heard(said, r"USDCHF: Lot 0\.50", "Up on the template list")


@check
def the_template_menu_opens_from_the_keyboard_and_is_heard(s):
    c = s.client
    combo = template_combo(s)
    to_template_list(s, combo)
    for key in ("shift+F10", "Menu"):
        said = s.keys(key)
        expect_heard(said, r"^Edit\.\.\.", f"{key} on the template list")
        said = s.keys("Down")
        expect_heard(said, r"^New\b", "Down in the menu")
        s.keys("Escape")
        c.wait_for("the focus back on the template list",
                   lambda: c.has_state(combo, c.Atspi.StateType.FOCUSED))


@check
def the_template_menu_items_work_from_the_keyboard(s):
    c = s.client
    combo = template_combo(s)
    to_template_list(s, combo)
    # "Edit..." opens Edit Template on the template under the menu.
    s.keys("Menu")
    said = s.keys("Return", pause=1.0)
    dialog = c.window(s.app, "Edit Template")
    expect_heard(said, r"Edit Template", "Edit... from the menu")
    s.keys("Escape")
    c.wait_for("the Edit Template dialog to close", lambda: c.closed(s.app, "Edit Template"))
    s.desktop.give_keyboard_to("Calculator")
    c.wait_for("the focus back on the template list",
               lambda: c.has_state(combo, c.Atspi.StateType.FOCUSED))
    # "Delete" (the fourth item) deletes the chosen template: the next one
    # is chosen and heard.
    s.keys("Menu")
    said = s.keys("Down", "Down", "Down", "Return", pause=0.5)
    c.wait_for("the next template chosen", lambda: combo.get_name() == "EURUSD: Leverage 100")
    expect_heard(said, r"Delete", "the menu item Delete")
    del dialog


# --- Last round's fixes -----------------------------------------------------------------


@check
def always_on_top_is_heard_with_its_state(s):
    said = s.focus_on("Always on top", role="CHECK_BOX")
    expect_heard(said, r"^Always on top check box checked", "entering Top")
    said = s.keys("space")
    expect_heard(said, r"not checked", "pressing Top")


@check
def the_about_links_are_heard_as_links(s):
    c = s.client
    said = s.keys("F1", pause=1.0)
    about = c.window(s.app, "About Quorvane")
    expect_heard(said, r"About Quorvane", "F1")
    heard_links = []
    for _ in range(6):
        heard_links += s.keys("Tab")
    expect_heard(heard_links, r"^Support link", "Tab through the About box")
    expect_heard(heard_links, r"^Home page link", "Tab through the About box")
    s.keys("Escape")
    c.wait_for("the About box to close", lambda: c.closed(s.app, "About Quorvane"))


# A check that runs longer than this fails, and every process it started is
# ended, before the test runner's own time limit stops this one.
CHECK_SECONDS = 170


def _stop(signum, _frame):
    raise Failure(f"stopped by {signal.Signals(signum).name} (more than {CHECK_SECONDS} s, "
                  "or ended from outside)")


def run_check(exe, name):
    signal.signal(signal.SIGTERM, _stop)
    signal.signal(signal.SIGALRM, _stop)
    signal.alarm(CHECK_SECONDS)
    started = time.monotonic()
    reader = None
    try:
        with Desktop() as desktop:
            import client
            from AtspiBusTest import close_program

            client.init(desktop.env)
            data = os.path.join(desktop.work, "data")
            os.mkdir(data)
            proc = desktop.start_program(exe, data)
            try:
                s = None
                reader = screenreader.ScreenReader(desktop)
                s = Session(desktop, client, None)
                desktop.give_keyboard_to("Calculator")
                reader.start()
                s.reader = reader
                CHECKS[name](s)
                reader.stop()
                if os.environ.get("QV_ORCA_TRANSCRIPT"):
                    print(f"--- what Orca said:\n{reader.text()}\n---")
                close_program(s.run, proc)
            except BaseException:
                if reader is not None:
                    print(f"--- what Orca said:\n{reader.text()}\n---", file=sys.stderr)
                    reader.stop()
                    # The whole of Orca's debug log, where it is asked for.
                    if os.environ.get("QV_ORCA_DEBUG_LOG"):
                        reader.keep_log(os.environ["QV_ORCA_DEBUG_LOG"])
                log = desktop.program_log()
                if log:
                    print(f"--- the calculator's output:\n{log}---", file=sys.stderr)
                raise
        signal.alarm(0)
        print(f"PASS {name} ({time.monotonic() - started:.1f} s)")
        return True
    except Failure as e:
        print(f"FAIL {name}: {e}")
    except Exception:
        print(f"FAIL {name}:")
        traceback.print_exc()
    return False


def main(argv):
    if argv[1:] == ["--list"]:
        print(";".join(CHECKS))
        return 0
    if len(argv) < 3 or any(n not in CHECKS for n in argv[2:]):
        print(__doc__ or "usage: OrcaTest.py QUORVANE CHECK...", file=sys.stderr)
        print("checks: " + " ".join(CHECKS), file=sys.stderr)
        return 2
    missing = screenreader.missing() + missing_tools()
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing) + " (scripts/install-deps.sh)")
        return 77
    if len(argv) > 3:
        failed = [n for n in argv[2:]
                  if subprocess.run([sys.executable, argv[0], argv[1], n]).returncode != 0]
        print(f"{len(argv) - 2 - len(failed)} passed, {len(failed)} failed")
        return 1 if failed else 0
    return 0 if run_check(os.path.abspath(argv[1]), argv[2]) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
