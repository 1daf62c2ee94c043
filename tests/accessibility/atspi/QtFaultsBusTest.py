#!/usr/bin/env python3
# The faults of Qt's accessibility that show only over the real bus, on a
# window of plain Qt widgets (controls/accessible/tests/PlainQtWindow.cpp) on
# the private desktop of the bus checks. Each check passes while Qt still has
# the fault; one that fails after a Qt upgrade says Qt mended it itself: remove
# the mend its row of controls/accessible/README.md names, and the check.
#
#   QtFaultsBusTest.py --list                  the names of the checks
#   QtFaultsBusTest.py PLAIN_QT_WINDOW CHECK   runs a check on that program
#
# Exits 0 when the check passed, 1 when it failed, 77 (skipped) when a tool it
# needs is missing (scripts/install-deps.sh installs them all).
import os
import signal
import sys
import traceback
import warnings

sys.dont_write_bytecode = True  # nothing written beside the sources
warnings.filterwarnings("ignore", category=DeprecationWarning)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import Desktop, Failure, missing_tools  # noqa: E402

CHECK_SECONDS = 120


def qt_tells_the_caret_before_the_focus(c, window):
    """A line edit that takes the keyboard by Tab tells its caret (or its
    selection) before its focus; a screen reader takes the caret event of the
    field that holds the focus by then as the arrival and moves there without
    a word (an empty field entered is never announced). The mend: the update
    handler of controls/accessible/Accessibility.cpp."""
    first = c.find(window, "the field First", c.named(c.Atspi.Role.TEXT, "First"))
    c.wait_for("the focus on First", lambda: c.has_state(first, c.Atspi.StateType.FOCUSED))
    rec = c.Recorder("object:state-changed:focused", "object:text-caret-moved",
                     "object:text-selection-changed")
    arrivals = {}
    try:
        for name in ("Empty", "Figure"):
            rec.clear()
            c.key(c.KEY_TAB)
            c.pump(0.6)
            arrivals[name] = [(e[0].split(":")[-1], e[3]) for e in rec.events
                              if e[1] == name and e[2] == c.Atspi.Role.TEXT]
    finally:
        rec.stop()
    for name, events in arrivals.items():
        if ("focused", 1) not in events:
            raise Failure(f"no focus event for {name}: {events}")
        if events[0] == ("focused", 1):
            raise Failure(f"{name} told its focus first (Qt mended it?): {events}")


CHECKS = {"qt_tells_the_caret_before_the_focus": qt_tells_the_caret_before_the_focus}


def _stop(signum, frame):
    raise Failure(f"no result within {CHECK_SECONDS} s")


def main(argv):
    if argv[1:] == ["--list"]:
        print(";".join(CHECKS))
        return 0
    if len(argv) != 3 or argv[2] not in CHECKS:
        print(__doc__ or "usage: QtFaultsBusTest.py PLAIN_QT_WINDOW CHECK", file=sys.stderr)
        return 2
    missing = missing_tools()
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing) + " (scripts/install-deps.sh)")
        return 77
    exe, name = os.path.abspath(argv[1]), argv[2]
    signal.signal(signal.SIGALRM, _stop)
    signal.alarm(CHECK_SECONDS)
    try:
        with Desktop() as desktop:
            import client

            client.init(desktop.env)
            data = os.path.join(desktop.work, "data")
            os.mkdir(data)
            desktop.start_program(exe, data)
            app = client.application(os.path.basename(exe).lower())
            window = client.window(app, "Plain Qt")
            desktop.give_keyboard_to("Plain Qt")
            CHECKS[name](client, window)
        print(f"PASS {name}")
        return 0
    except Failure as e:
        print(f"FAIL {name}: {e}")
    except Exception:
        print(f"FAIL {name}:")
        traceback.print_exc()
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
