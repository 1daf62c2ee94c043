# The assistive technology's side: libatspi through GObject introspection,
# used as a screen reader uses it (find objects, read them, run their
# actions, listen to their events).
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402,F401

from session import Failure  # noqa: E402

# Every call over the bus gets an answer within this time or fails; an action
# that must return at once is measured separately.
CALL_TIMEOUT_MS = 10000

KEY_TAB = 0xFF09
KEY_DOWN = 0xFF54
KEY_UP = 0xFF52
KEY_ESCAPE = 0xFF1B
KEY_F1 = 0xFFBE
KEY_F6 = 0xFFC3

_initialised = False


def init(env):
    """Connects to the buses of `env` (must run before any other call)."""
    global _initialised
    import os

    os.environ.update(env)
    if not _initialised:
        Atspi.init()
        Atspi.set_timeout(CALL_TIMEOUT_MS, 30000)
        _initialised = True


def pump(seconds=0.0):
    """Delivers the events that came in, for at least `seconds`."""
    end = time.monotonic() + seconds
    ctx = GLib.MainContext.default()
    while True:
        while ctx.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, predicate, timeout=15.0):
    """The first true value of `predicate()` within `timeout` seconds."""
    end = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = predicate()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def children(acc):
    """The children of `acc` (one that went away while they were read is left out)."""
    acc.clear_cache()
    kids = (acc.get_child_at_index(i) for i in range(acc.get_child_count()))
    return [k for k in kids if k is not None]


def find_all(root, predicate, depth=12):
    found = []
    if root is None or depth < 0:
        return found
    try:
        if predicate(root):
            found.append(root)
        kids = children(root)
    except GLib.Error:
        return found
    for child in kids:
        found.extend(find_all(child, predicate, depth - 1))
    return found


def find(root, what, predicate):
    found = find_all(root, predicate)
    if not found:
        raise Failure(f"no {what} in the accessible tree")
    return found[0]


def named(role, name):
    return lambda a: a.get_role() == role and a.get_name() == name


def application(name="quorvane", timeout=60.0):
    def lookup():
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if app is not None and name in (app.get_name() or "").lower():
                # Read everything afresh: the checks watch state change.
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        return None

    return wait_for(f"the application {name!r} on the accessibility bus", lookup, timeout)


def window(app, title, timeout=15.0):
    def lookup():
        for w in children(app):
            if w.get_name() == title:
                return w
        return None

    return wait_for(f"the window {title!r}", lookup, timeout)


def closed(app, title):
    """True when no window `title` of `app` is shown."""
    return all(w.get_name() != title or Atspi.StateType.SHOWING not in states(w)
               for w in children(app))


def states(acc):
    acc.clear_cache()
    s = acc.get_state_set()
    return {t for t in Atspi.StateType.__enum_values__.values() if s.contains(t)}


def has_state(acc, state):
    return state in states(acc)


def action_names(acc):
    return [Atspi.Action.get_action_name(acc, i) for i in range(Atspi.Action.get_n_actions(acc))]


def do_action(acc, name):
    """Runs the action `name`; returns the seconds the call took."""
    names = action_names(acc)
    if name not in names:
        raise Failure(f"{acc.get_name()!r} offers {names}, not {name!r}")
    start = time.monotonic()
    try:
        Atspi.Action.do_action(acc, names.index(name))
    except GLib.Error as e:
        took = time.monotonic() - start
        raise Failure(f"{name} on {acc.get_name()!r} got no answer ({took:.1f} s): {e.message}")
    return time.monotonic() - start


def text_of(acc):
    return Atspi.Text.get_text(acc, 0, -1)


def set_text(acc, text):
    Atspi.EditableText.set_text_contents(acc, text)


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def key_in(window, keysym):
    """Presses a key once `window` is the active one (it has the keyboard)."""
    wait_for(f"{window.get_name()!r} to be active",
             lambda: has_state(window, Atspi.StateType.ACTIVE), 10)
    key(keysym)


def tab_to(acc, what, limit=40):
    """Presses Tab until `acc` has the keyboard."""
    for _ in range(limit):
        if has_state(acc, Atspi.StateType.FOCUSED):
            return
        key(KEY_TAB)
        pump(0.05)
    wait_for(f"the focus on {what}", lambda: has_state(acc, Atspi.StateType.FOCUSED), 5)


class Recorder:
    """Keeps the events of the given kinds, in the order they came."""

    def __init__(self, *kinds):
        self.events = []
        self._listener = Atspi.EventListener.new(self._on_event)
        self._kinds = kinds
        for kind in kinds:
            self._listener.register(kind)

    def _on_event(self, event):
        try:
            name = event.source.get_name()
            role = event.source.get_role()
        except GLib.Error:
            name, role = None, None
        self.events.append((event.type, name, role, event.detail1, event.any_data))

    def clear(self):
        pump(0.2)
        self.events.clear()

    def stop(self):
        for kind in self._kinds:
            self._listener.deregister(kind)
