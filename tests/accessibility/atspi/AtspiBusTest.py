#!/usr/bin/env python3
# What assistive technology gets of the calculator over the real
# accessibility bus, out of process, as a screen reader gets it: each check
# starts the calculator on a private desktop (session.py) with a fresh data
# folder, works it through libatspi (client.py) and closes it with Esc.
#
#   AtspiBusTest.py --list                 the names of the checks
#   AtspiBusTest.py QUORVANE CHECK...      runs the checks on that program
#
# Exits 0 when every check passed, 1 when one failed, 77 (skipped) when a
# tool it needs is missing (scripts/install-deps.sh installs them all).
import os
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import Desktop, Failure, missing_tools  # noqa: E402

CHECKS = {}


def check(fn):
    CHECKS[fn.__name__] = fn
    return fn


def expect(condition, message):
    if not condition:
        raise Failure(message)


def expect_equal(actual, expected, what):
    if actual != expected:
        raise Failure(f"{what}: {actual!r}, expected {expected!r}")


class Run:
    """One calculator on the bus: its application object and main window."""

    def __init__(self, desktop, client):
        self.desktop = desktop
        self.client = client
        self.app = client.application()
        self.calc = client.window(self.app, "Calculator")
        Atspi = client.Atspi
        # Start-up is over when its first field has the keyboard.
        self.field("Open Pos")
        client.wait_for("the focus on Open Pos at start-up",
                        lambda: client.has_state(self.field("Open Pos"), Atspi.StateType.FOCUSED))

    def find(self, role_name, name, root=None):
        c = self.client
        role = getattr(c.Atspi.Role, role_name)
        return c.find(root or self.calc, f"{role_name} {name!r}", c.named(role, name))

    def field(self, name, root=None):
        return self.find("TEXT", name, root)

    def button(self, name, root=None):
        return self.find("PUSH_BUTTON", name, root)

    def panel(self):
        return self.client.window(self.app, "More settings")


def close_program(client, proc):
    """Esc closes the calculator (and any box left open first)."""
    for _ in range(4):
        if proc.poll() is not None:
            break
        client.key(client.KEY_ESCAPE)
        try:
            proc.wait(timeout=15)
        except Exception:  # still running: a box took the key
            pass
    expect(proc.poll() is not None, "the calculator did not close on Esc")
    expect_equal(proc.returncode, 0, "the calculator's exit code")


# --- Actions return before their click runs ----------------------------------


@check
def result_press_returns_before_its_message_box(run):
    c = run.client
    open_pos, take_profit, profit = (run.field(n) for n in ("Open Pos", "Take Profit", "Profit"))
    # A buy whose take profit lies below the open price; universal mode then
    # computes the profit, which the direction check refuses.
    c.set_text(open_pos, "1.2000")
    c.set_text(take_profit, "1.1900")
    c.set_text(profit, "")
    expect_equal([c.text_of(f) for f in (open_pos, take_profit, profit)], ["1.2000", "1.1900", ""],
                 "the fields typed over the bus")

    took = c.do_action(run.button("Result"), "Press")
    expect(took < 1.0, f"the Press action of Result took {took:.2f} s to return")

    box = c.window(run.app, "BUY Error")
    message = "Take Profit must be bigger then Current Position"
    c.find(box, f"label {message!r}", lambda a: a.get_role() == c.Atspi.Role.LABEL and
           a.get_name() == message)
    took = c.do_action(run.button("OK", box), "Press")
    expect(took < 1.0, f"the Press action of OK took {took:.2f} s to return")
    c.wait_for("the box to close", lambda: all(w.get_name() != "BUY Error"
                                              for w in c.children(run.app)))

    expect_equal([c.text_of(f) for f in (open_pos, take_profit, profit)], ["1.2000", "1.1900", ""],
                 "the fields after the box")
    # The take profit at fault has the keyboard, its text selected.
    c.wait_for("the focus on Take Profit",
               lambda: c.has_state(take_profit, c.Atspi.StateType.FOCUSED))
    sel = c.Atspi.Text.get_selection(take_profit, 0)
    expect_equal((sel.start_offset, sel.end_offset), (0, 6), "the selection in Take Profit")


def run_checks(exe, names):
    failed = 0
    for name in names:
        started = time.monotonic()
        try:
            with Desktop() as desktop:
                import client

                client.init(desktop.env)
                data = os.path.join(desktop.work, "data")
                os.mkdir(data)
                proc = desktop.start_program(exe, data)
                try:
                    CHECKS[name](Run(desktop, client))
                    close_program(client, proc)
                except BaseException:
                    log = desktop.program_log()
                    if log:
                        print(f"--- the calculator's output:\n{log}---", file=sys.stderr)
                    raise
            print(f"PASS {name} ({time.monotonic() - started:.1f} s)")
        except Failure as e:
            failed += 1
            print(f"FAIL {name}: {e}")
        except Exception:
            failed += 1
            print(f"FAIL {name}:")
            traceback.print_exc()
    return failed


def main(argv):
    if argv[1:] == ["--list"]:
        print(";".join(CHECKS))
        return 0
    if len(argv) < 3 or any(n not in CHECKS for n in argv[2:]):
        print(__doc__ or "usage: AtspiBusTest.py QUORVANE CHECK...", file=sys.stderr)
        print("checks: " + " ".join(CHECKS), file=sys.stderr)
        return 2
    missing = missing_tools()
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing) + " (scripts/install-deps.sh)")
        return 77
    return 1 if run_checks(os.path.abspath(argv[1]), argv[2:]) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
