#!/usr/bin/env python3
# What a screen reader hears of the calculator in another language, over the
# real accessibility bus: the calculator started with LANGUAGE=<lang> on a
# private desktop (session.py), its window, fields and buttons found by the
# names the language's catalogue gives them.
#
#   LanguageBusTest.py QUORVANE LANG CATALOGUE.ts
#
# Exits 0 when the names came through translated, 1 when not, 77 (skipped)
# when a tool it needs is missing (scripts/install-deps.sh installs them all).
import os
import subprocess
import sys
import warnings
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True
warnings.filterwarnings("ignore", category=DeprecationWarning)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from session import Desktop, Failure, missing_tools  # noqa: E402


def catalogue(path):
    """{(context, English): translation} of a catalogue."""
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            texts[(name, m.findtext("source"))] = m.findtext("translation")
    return texts


def check(exe, lang, tr):
    with Desktop() as desktop:
        import client

        client.init(desktop.env)
        Atspi = client.Atspi
        data = os.path.join(desktop.work, "data")
        os.mkdir(data)
        desktop.env.update({"LANGUAGE": lang, "LANG": "C.UTF-8"})
        proc = desktop.start_program(exe, data)
        try:
            app = client.application()
            title = tr[("Calculator", "Calculator")]
            calc = client.window(app, title)
            expected = [
                (Atspi.Role.TEXT, tr[("AccessibleNames", "Open Pos")]),
                (Atspi.Role.TEXT, tr[("AccessibleNames", "Take Profit")]),
                (Atspi.Role.PUSH_BUTTON, tr[("Calculator", "Result")]),
                (Atspi.Role.CHECK_BOX, tr[("AccessibleNames", "Always on top")]),
                (Atspi.Role.TEXT, tr[("AccessibleNames", "Leverage")]),
            ]
            for role, name in expected:
                client.wait_for(f"{role.value_nick} {name!r}",
                                lambda: client.find_all(calc, client.named(role, name)))
            # No English name is left among the window's controls, but those
            # the catalogue keeps in English ("Take Profit" in German).
            kept = {source for (_, source), text in tr.items() if text == source}
            english = {"Open Pos", "Take Profit", "Result", "Always on top", "Templates",
                       "Leverage", "Lots", "Loss", "Profit", "Buy", "Sell", "Clear"} - kept
            left = [a.get_name() for a in client.find_all(calc, lambda a: a.get_name() in english)]
            if left:
                raise Failure(f"still in English: {left}")
            desktop.give_keyboard_to(title)
            client.key_in(calc, client.KEY_ESCAPE)
            proc.wait(timeout=30)
        except BaseException:
            log = desktop.program_log()
            if log:
                print(f"--- the calculator's output:\n{log}---", file=sys.stderr)
            raise


def main(argv):
    if len(argv) != 4:
        print("usage: LanguageBusTest.py QUORVANE LANG CATALOGUE.ts", file=sys.stderr)
        return 2
    missing = missing_tools()
    if missing:
        print("SKIPPED: not installed: " + ", ".join(missing) + " (scripts/install-deps.sh)")
        return 77
    try:
        check(os.path.abspath(argv[1]), argv[2], catalogue(argv[3]))
    except Failure as e:
        print(f"FAIL {argv[2]}: {e}")
        return 1
    except subprocess.TimeoutExpired:
        print(f"FAIL {argv[2]}: the calculator did not close on Esc")
        return 1
    print(f"PASS {argv[2]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
