#!/usr/bin/env python3
# What assistive technology gets of the calculator over the real
# accessibility bus, out of process, as a screen reader gets it: each check
# starts the calculator on a private desktop (session.py) with a fresh data
# folder, works it through libatspi (client.py) and closes it with Esc.
#
#   AtspiBusTest.py --list                 the names of the checks
#   AtspiBusTest.py QUORVANE CHECK...      runs the checks on that program
#   AtspiBusTest.py --tree QUORVANE        prints what a screen reader sees of it
#
# Exits 0 when every check passed, 1 when one failed, 77 (skipped) when a
# tool it needs is missing (scripts/install-deps.sh installs them all).
import os
import signal
import subprocess
import sys
import time
import traceback
import warnings

sys.dont_write_bytecode = True  # nothing written beside the sources
# Screen readers still read by the boundary types libatspi calls deprecated.
warnings.filterwarnings("ignore", category=DeprecationWarning)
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


def close_program(run, proc):
    """Esc closes the calculator."""
    run.desktop.give_keyboard_to("Calculator")
    run.client.key_in(run.calc, run.client.KEY_ESCAPE)
    try:
        proc.wait(timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure("the calculator did not close on Esc")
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
    c.wait_for("the box to close", lambda: c.closed(run.app, "BUY Error"))

    expect_equal([c.text_of(f) for f in (open_pos, take_profit, profit)], ["1.2000", "1.1900", ""],
                 "the fields after the box")
    # The take profit at fault has the keyboard, its text selected.
    c.wait_for("the focus on Take Profit",
               lambda: c.has_state(take_profit, c.Atspi.StateType.FOCUSED))
    sel = c.Atspi.Text.get_selection(take_profit, 0)
    expect_equal((sel.start_offset, sel.end_offset), (0, 6), "the selection in Take Profit")


# --- What a screen reader says -------------------------------------------------

TEXT_UNITS = ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END", "LINE_START",
              "LINE_END")
STRING_UNITS = ("CHAR", "WORD", "SENTENCE", "LINE", "PARAGRAPH")


def read_every_way(c, field):
    """What each way of reading `field` gives, as (way, text, start, end)."""
    Text, n = c.Atspi.Text, c.Atspi.Text.get_character_count(field)
    got = [("whole", Text.get_text(field, 0, -1), 0, n),
           ("by characters", "".join(Text.get_text(field, i, i + 1) for i in range(n)), 0, n)]
    for unit in TEXT_UNITS:
        boundary = getattr(c.Atspi.TextBoundaryType, unit)
        if unit == "CHAR":
            parts = [Text.get_text_at_offset(field, i, boundary) for i in range(n)]
            got.append(("at offset by CHAR", "".join(p.content for p in parts), parts[0].start_offset,
                        parts[-1].end_offset))
            continue
        for offset in range(n + 1):
            r = Text.get_text_at_offset(field, offset, boundary)
            got.append((f"at offset {offset} by {unit}", r.content, r.start_offset, r.end_offset))
    for unit in STRING_UNITS:
        granularity = getattr(c.Atspi.TextGranularity, unit)
        offsets = range(n) if unit == "CHAR" else range(n + 1)
        try:
            parts = [Text.get_string_at_offset(field, i, granularity) for i in offsets]
        except c.GLib.Error:
            break  # not offered by this Qt (screen readers then read at offsets, above)
        if unit == "CHAR":
            got.append(("string by CHAR", "".join(p.content or "" for p in parts),
                        parts[0].start_offset, parts[-1].end_offset))
        else:
            got.extend((f"string at {i} by {unit}", p.content, p.start_offset, p.end_offset)
                       for i, p in zip(offsets, parts))
    for offset in range(n + 1):
        for defaults in (False, True):
            _, start, end = Text.get_attribute_run(field, offset, defaults)
            got.append((f"attribute run at {offset} (defaults {defaults})",
                        Text.get_text(field, start, end), start, end))
        _, start, end = Text.get_text_attributes(field, offset)
        got.append((f"attributes at {offset}", Text.get_text(field, start, end), start, end))
    # The text before and after an offset is read too (word by word, line by
    # line): each answers, inside the text.
    for unit in TEXT_UNITS:
        boundary = getattr(c.Atspi.TextBoundaryType, unit)
        for offset in range(n + 1):
            for way, read in (("before", Text.get_text_before_offset),
                              ("after", Text.get_text_after_offset)):
                r = read(field, offset, boundary)
                if not (0 <= r.start_offset <= r.end_offset <= n or r.content == ""):
                    got.append((f"{way} {offset} by {unit}", r.content, r.start_offset,
                                r.end_offset))
    sel = Text.get_selection(field, 0)
    got.append(("selection", Text.get_text(field, sel.start_offset, sel.end_offset),
                sel.start_offset, sel.end_offset))
    return got


@check
def a_figure_is_read_whole_every_way(run):
    c = run.client
    # Loss holds the first template's 150; Open Pos a price typed over the bus.
    open_pos = run.field("Open Pos")
    c.set_text(open_pos, "1.08450")
    for name, figure in (("Loss", "150"), ("Open Pos", "1.08450")):
        field = run.field(name)
        c.tab_to(field, name)  # Tab selects the whole figure
        expect_equal(c.text_of(field), figure, f"the text of {name}")
        expect_equal(c.Atspi.Text.get_n_selections(field), 1, f"selections in {name}")
        expect_equal(c.Atspi.Text.get_caret_offset(field), len(figure), f"the caret in {name}")
        wrong = [(way, text, start, end) for way, text, start, end in read_every_way(c, field)
                 if (text, start, end) != (figure, 0, len(figure))]
        expect(not wrong, f"{name} holding {figure} is read as: " +
               "; ".join(f"{way}: {text!r} [{start}, {end})" for way, text, start, end in wrong))


def template_list(run):
    c = run.client
    combo = c.find(run.calc, "the template list",
                   lambda a: a.get_role() == c.Atspi.Role.COMBO_BOX)
    return combo, c.children(c.children(combo)[0])


@check
def the_template_name_field_has_a_name(run):
    c = run.client
    combo, _ = template_list(run)
    c.tab_to(combo, "the template list")
    # Down to the last item, "Edit template...", which opens the dialog on the
    # template chosen before it.
    for _ in range(3):
        c.key(c.KEY_DOWN)
        c.pump(0.1)
    dialog = c.window(run.app, "Edit Template")
    name_field = c.find(dialog, "the template name field",
                        lambda a: a.get_role() == c.Atspi.Role.TEXT and
                        c.Atspi.Accessible.get_parent(a).get_role() == c.Atspi.Role.COMBO_BOX)
    expect_equal(name_field.get_name(), "Template name", "the name of the template name field")
    expect_equal(c.text_of(name_field), "EURCHF: Leverage 150", "the template name field")
    c.key_in(dialog, c.KEY_ESCAPE)
    c.wait_for("the Edit Template dialog to close", lambda: c.closed(run.app, "Edit Template"))


def focus_arrivals(c, steps):
    """Presses the keys of `steps`, one at a time; for each, the events of the
    text object that got the focus (kinds and details, in order)."""
    rec = c.Recorder("object:state-changed:focused", "object:text-caret-moved",
                     "object:text-selection-changed")
    arrivals = []
    try:
        for keysym in steps:
            rec.clear()
            c.key(keysym)
            c.pump(0.4)
            focused = [e for e in rec.events if e[0] == "object:state-changed:focused" and e[3] == 1]
            if focused and focused[-1][2] == c.Atspi.Role.TEXT:
                name = focused[-1][1]
                arrivals.append((name, [(e[0].split(":")[-1], e[3]) for e in rec.events
                                        if e[1] == name and e[2] == c.Atspi.Role.TEXT]))
    finally:
        rec.stop()
    return arrivals


@check
def every_field_is_announced_before_its_caret(run):
    c = run.client
    # Through the calculator's fields (empty ones too), then with F6 into the
    # panel and through its fields, the comments box among them.
    arrivals = focus_arrivals(c, [c.KEY_TAB] * 6 + [c.KEY_F6] + [c.KEY_TAB] * 10)
    names = [name for name, _ in arrivals]
    for name in ("Stop Loss", "Take Profit", "Profit", "Coefficient", "Comments"):
        expect(name in names, f"no focus event for {name}; focus went to {names}")
    late = [(name, events) for name, events in arrivals if events[0] != ("focused", 1)]
    expect(not late, "a caret or selection event came before the focus: " + repr(late))


@check
def a_marked_field_is_focused_before_its_mark_is_selected(run):
    c = run.client
    c.tab_to(run.field("Stop Loss"), "Stop Loss")
    mode = run.find("CHECK_BOX", "Stop Loss")
    c.do_action(mode, "Toggle")
    c.wait_for("Stop Loss mode", lambda: c.has_state(mode, c.Atspi.StateType.CHECKED))
    open_pos = run.field("Open Pos")
    rec = c.Recorder("object:state-changed:focused", "object:text-selection-changed")
    rec.clear()
    # Stop Loss mode reads the empty Open Pos, which gets "?".
    c.do_action(run.button("Result"), "Press")
    c.wait_for("? in Open Pos", lambda: c.text_of(open_pos) == "?")
    c.wait_for("the focus on Open Pos", lambda: c.has_state(open_pos, c.Atspi.StateType.FOCUSED))
    c.pump(0.4)
    rec.stop()
    events = [(e[0].split(":")[-1], e[3]) for e in rec.events
              if e[1] == "Open Pos" and e[2] == c.Atspi.Role.TEXT]
    expect(("focused", 1) in events and ("text-selection-changed", 0) in events,
           f"events of Open Pos: {events}")
    expect(events.index(("focused", 1)) < events.index(("text-selection-changed", 0)),
           f"the ? was selected before Open Pos was focused: {events}")
    sel = c.Atspi.Text.get_selection(open_pos, 0)
    expect_equal((sel.start_offset, sel.end_offset), (0, 1), "the selection in Open Pos")


@check
def always_on_top_is_a_toggle_that_follows_each_press(run):
    c = run.client
    CHECKED = c.Atspi.StateType.CHECKED
    top = run.find("CHECK_BOX", "Always on top")
    expect(c.has_state(top, CHECKED), "Always on top is not checked at the first start")
    rec = c.Recorder("object:state-changed:checked")
    rec.clear()
    for on in (False, True):
        c.do_action(top, "Press")
        c.wait_for(f"Always on top {'checked' if on else 'not checked'}",
                   lambda: c.has_state(top, CHECKED) == on)
    c.pump(0.3)
    rec.stop()
    expect_equal([e[3] for e in rec.events if e[1] == "Always on top"], [0, 1],
                 "the checked changes told of Always on top")


@check
def more_settings_tells_whether_the_panel_is_open(run):
    c = run.client
    S = c.Atspi.StateType
    more = run.button("More settings")
    result = run.button("Result")

    def expanded():
        states = c.states(more)
        expect(S.EXPANDABLE in states, "More settings is not expandable")
        expect((S.EXPANDED in states) != (S.COLLAPSED in states),
               f"More settings is both or neither expanded and collapsed: {states}")
        return S.EXPANDED in states

    expect(not expanded(), "More settings says the panel is open at the first start")
    for shown in (True, False):
        c.do_action(more, "Press")
        c.wait_for("the panel " + ("open" if shown else "closed"), lambda: expanded() == shown)
        # The keyboard goes on to Result, as after a click.
        c.wait_for("the focus on Result", lambda: c.has_state(result, S.FOCUSED))
        panel_showing = any(w.get_name() == "More settings" and c.has_state(w, S.SHOWING)
                            for w in c.children(run.app))
        expect_equal(panel_showing, shown, "the panel shown")


@check
def about_links_are_links_that_open(run):
    c = run.client
    c.key_in(run.calc, c.KEY_F1)
    about = c.window(run.app, "About Quorvane")
    for name, description in (("Support", "Send email to support"),
                              ("Home page", "Go to Home page")):
        link = run.find("LINK", name, about)
        expect_equal(link.get_description(), description, f"the description of {name}")
        expect("Press" in c.action_names(link), f"{name} offers {c.action_names(link)}")
    c.key_in(about, c.KEY_ESCAPE)
    c.wait_for("the About box to close", lambda: c.closed(run.app, "About Quorvane"))


@check
def arrow_keys_on_the_template_list_are_heard(run):
    c = run.client
    combo, _ = template_list(run)
    c.tab_to(combo, "the template list")
    rec = c.Recorder("object:property-change:accessible-value",
                     "object:property-change:accessible-name")
    for keysym, row, name, leverage in ((c.KEY_DOWN, 1, "EURUSD: Leverage 100", "100.0"),
                                        (c.KEY_DOWN, 2, "EURCHF: Leverage 150", "150"),
                                        (c.KEY_UP, 1, "EURUSD: Leverage 100", "100.0")):
        rec.clear()
        c.key(keysym)
        c.wait_for(f"the template {name!r}", lambda: combo.get_name() == name)
        c.pump(0.3)
        kinds = [e[0].split(":")[-1] for e in rec.events if e[2] == c.Atspi.Role.COMBO_BOX]
        expect("accessible-value" in kinds, f"no value change told for {name!r}: {kinds}")
        expect_equal(c.Atspi.Value.get_current_value(combo), row, "the list's value")
        c.wait_for("the template's Leverage",
                   lambda: c.text_of(run.field("Leverage")) == leverage)
    rec.stop()


@check
def toggle_on_a_template_item_chooses_it(run):
    c = run.client
    combo, items = template_list(run)
    by_name = {i.get_name(): i for i in items}
    took = c.do_action(by_name["EURCHF: Leverage 150"], "Toggle")
    expect(took < 1.0, f"Toggle took {took:.2f} s to return")
    c.wait_for("the chosen template", lambda: combo.get_name() == "EURCHF: Leverage 150")
    c.wait_for("its Leverage", lambda: c.text_of(run.field("Leverage")) == "150")
    # The last item opens the Edit Template dialog.
    took = c.do_action(by_name["Edit template..."], "Toggle")
    expect(took < 1.0, f"Toggle on Edit template... took {took:.2f} s to return")
    dialog = c.window(run.app, "Edit Template")
    c.key_in(dialog, c.KEY_ESCAPE)
    c.wait_for("the Edit Template dialog to close", lambda: c.closed(run.app, "Edit Template"))


def print_tree(exe):
    """Prints the calculator's windows, the panel open, as a screen reader
    sees them: role, name and the states that matter of every object."""
    with Desktop() as desktop:
        import client

        client.init(desktop.env)
        data = os.path.join(desktop.work, "data", "brindlecove", "marvex")
        os.makedirs(data)
        with open(os.path.join(data, "data.dat"), "wb") as f:
            f.write(b"0\r\n0\r\n0\r\n\0")  # first template, not on top, panel open
        proc = desktop.start_program(exe, os.path.join(desktop.work, "data"))
        run = Run(desktop, client)
        S = client.Atspi.StateType
        shown = (S.CHECKED, S.EXPANDABLE, S.EXPANDED, S.FOCUSABLE, S.FOCUSED, S.EDITABLE,
                 S.READ_ONLY, S.SENSITIVE)

        def dump(acc, depth):
            states = " ".join(s.value_nick for s in shown if s in client.states(acc))
            print(f"{'  ' * depth}[{acc.get_role_name()}] {acc.get_name()!r} {states}")
            for child in client.children(acc):
                dump(child, depth + 1)

        dump(run.app, 0)
        close_program(run, proc)


# A check that runs longer than this fails, and every process it started is
# ended, before the test runner's own time limit stops this one.
CHECK_SECONDS = 150


def _stop(signum, _frame):
    raise Failure(f"stopped by {signal.Signals(signum).name} (more than {CHECK_SECONDS} s, "
                  "or ended from outside)")


def run_checks(exe, names):
    signal.signal(signal.SIGTERM, _stop)
    signal.signal(signal.SIGALRM, _stop)
    failed = 0
    for name in names:
        started = time.monotonic()
        signal.alarm(CHECK_SECONDS)
        try:
            with Desktop() as desktop:
                import client

                client.init(desktop.env)
                data = os.path.join(desktop.work, "data")
                os.mkdir(data)
                proc = desktop.start_program(exe, data)
                try:
                    run = Run(desktop, client)
                    CHECKS[name](run)
                    close_program(run, proc)
                except BaseException:
                    log = desktop.program_log()
                    if log:
                        print(f"--- the calculator's output:\n{log}---", file=sys.stderr)
                    raise
            signal.alarm(0)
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
    if len(argv) == 3 and argv[1] == "--tree":
        print_tree(os.path.abspath(argv[2]))
        return 0
    if len(argv) < 3 or any(n not in CHECKS for n in argv[2:]):
        print(__doc__ or "usage: AtspiBusTest.py QUORVANE CHECK...", file=sys.stderr)
        print("checks: " + " ".join(CHECKS), file=sys.stderr)
        return 2
    missing = missing_tools()
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing) + " (scripts/install-deps.sh)")
        return 77
    if len(argv) > 3:
        # One process for each check: the library of the assistive side stays
        # with the buses it first connected to.
        failed = [n for n in argv[2:]
                  if subprocess.run([sys.executable, argv[0], argv[1], n]).returncode != 0]
        print(f"{len(argv) - 2 - len(failed)} passed, {len(failed)} failed")
        return 1 if failed else 0
    return 1 if run_checks(os.path.abspath(argv[1]), argv[2:]) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
