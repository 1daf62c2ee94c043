# The real screen reader on the private desktop of session.py: Orca, with a
# settings folder of its own, speech logged but never played: with speech
# off, Orca connects to no speech server (so none is started, and no sound
# device is needed), yet logs every utterance it would have spoken ("SPEECH
# OUTPUT: '...'" in its debug log), which is the transcript read here. Orca
# ignores SIGTERM: it is ended by its process id with SIGKILL.
import json
import os
import re
import shutil
import signal
import subprocess
import time

from session import Failure

ORCA = "/usr/bin/orca"
SYSTEM_PYTHON = "/usr/bin/python3"

# Orca's own command-line program, run without its search for other Orcas of
# this user (the test's Orca is alone on its desktop; one on the developer's
# own desktop must neither stop it nor be stopped by it) and under the name
# of the interpreter, so that no other Orca takes it for one of its own.
_LAUNCHER = """
import importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_cli", %r)
module_def = importlib.util.spec_from_loader("orca_cli", loader)
cli = importlib.util.module_from_spec(module_def)
loader.exec_module(cli)
cli.otherOrcas = lambda: []
cli.setProcessName = lambda name: False
# The debug log, written line by line (Orca's own --debug-file is written in
# blocks, and the test reads it while Orca runs).
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv.pop(1), "w", buffering=1)
sys.argv[0] = "orca"
sys.exit(cli.main())
""" % ORCA

# What Orca speaks: the debug log's lines "HH:MM:SS.ffffff - SPEECH OUTPUT: '...'".
_SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)$")


def _words(rest):
    """The words of a line's rest, less the voice that follows them."""
    for end in ("'{", "' voice=", "' {", "'"):
        at = rest.rfind(end)
        if at >= 0:
            return rest[:at]
    return rest

# The settings of a fresh user, less what a test cannot use or must not hear:
# no speech server (speech is logged all the same), no braille, no echo of
# the keys pressed (the keys are the test's own), no tutorial hints.
_SETTINGS = {
    "enableSpeech": False,
    "enableBraille": False,
    "enableBrailleMonitor": False,
    "enableKeyEcho": False,
    "enableEchoByCharacter": False,
    "enableEchoByWord": False,
    "enableTutorialMessages": False,
    "enableSound": False,
    "speakWidgetMnemonic": False,
}


def missing():
    """What is missing to run Orca here (empty when nothing is)."""
    if not os.access(ORCA, os.X_OK):
        return ["orca"]
    r = subprocess.run([SYSTEM_PYTHON, "-c", "import importlib.util, sys; sys.exit(importlib.util.find_spec('orca.orca') is None)"], capture_output=True)
    if r.returncode != 0:
        return ["Orca's Python modules (orca)"]
    return []


class ScreenReader:
    """One Orca on `desktop`; read what it said with spoken()."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.dir = os.path.join(desktop.work, "orca")
        self.log = os.path.join(self.dir, "debug.out")
        self.proc = None
        self._mark = 0

    def start(self, timeout=60):
        prefs = os.path.join(self.dir, "prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": dict(_SETTINGS),
                       "profiles": {"default": dict(_SETTINGS, profile=["Default", "default"])},
                       "pronunciations": {}, "keybindings": {}}, f)
        env = dict(self.desktop.env)
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            env[name] = os.path.join(self.dir, name.lower())
            os.makedirs(env[name])
        env["GSETTINGS_BACKEND"] = "memory"
        self.proc = subprocess.Popen(
            [SYSTEM_PYTHON, "-c", _LAUNCHER, self.log, "--user-prefs", prefs, "--disable",
             "speech", "--disable", "braille"],
            env=env, stdin=subprocess.DEVNULL, stdout=open(os.path.join(self.dir, "orca.out"), "wb"),
            stderr=subprocess.STDOUT, start_new_session=True)
        end = time.monotonic() + timeout
        while "ORCA: Startup complete" not in self._read():
            if self.proc.poll() is not None:
                raise Failure(f"Orca ended at start-up (exit {self.proc.returncode}):\n" +
                              self._tail())
            if time.monotonic() > end:
                raise Failure(f"Orca did not start within {timeout} s:\n" + self._tail())
            time.sleep(0.1)
        self.settle()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            self.proc.wait(timeout=10)

    def _read(self):
        try:
            with open(self.log, "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def _tail(self, lines=40):
        return "\n".join(self._read().splitlines()[-lines:])

    def settle(self, quiet=0.8, timeout=15):
        """Waits until Orca has written nothing for `quiet` seconds: it has
        handled every event that came."""
        end = time.monotonic() + timeout
        size, since = -1, time.monotonic()
        while time.monotonic() < end:
            now = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.05)

    def transcript(self):
        """Everything Orca said so far, as (time, words)."""
        said = []
        for line in self._read().splitlines():
            m = _SPOKEN.match(line)
            if m:
                said.append((m.group(1), _words(m.group(2))))
        return said

    def mark(self):
        """From now on spoken() tells only what is said after this call;
        returns the number of utterances before it."""
        self.settle()
        self._mark = len(self.transcript())
        return self._mark

    def spoken(self):
        """What Orca said since the last mark(), one utterance an entry."""
        self.settle()
        return [words for _, words in self.transcript()[self._mark:]]

    def text(self):
        return "\n".join(f"{t}  {w}" for t, w in self.transcript())

    def debug_log(self):
        return self._read()

    def keep_log(self, where):
        shutil.copy(self.log, where)
