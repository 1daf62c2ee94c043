# A private desktop for checks over the real accessibility bus: an Xvfb on a
# display it picks itself, a session bus, the accessibility bus of
# at-spi2-core, and the calculator started on them with a data folder of its
# own. Every process started here is ended when the session closes.
import importlib
import os
import shutil
import signal
import subprocess
import tempfile
import time

BUS_LAUNCHER_PLACES = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")


class Skip(Exception):
    """A tool the checks need is missing on this machine."""


class Failure(Exception):
    """A check found the program doing something it must not."""


def bus_launcher():
    for place in BUS_LAUNCHER_PLACES:
        if os.access(place, os.X_OK):
            return place
    return None


def missing_tools():
    missing = [t for t in ("Xvfb", "dbus-daemon", "dbus-send", "xdotool") if shutil.which(t) is None]
    if bus_launcher() is None:
        missing.append("at-spi-bus-launcher (at-spi2-core)")
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        importlib.import_module("gi.repository.Atspi")
    except (ImportError, ValueError):
        missing.append("the Atspi bindings (gir1.2-atspi-2.0, python3-gi)")
    return missing


def _read_line(fd, what, timeout):
    """The first line written to the pipe `fd`, within `timeout` seconds."""
    end = time.monotonic() + timeout
    data = b""
    os.set_blocking(fd, False)
    while b"\n" not in data:
        if time.monotonic() > end:
            raise Failure(f"{what} did not start within {timeout} s")
        try:
            chunk = os.read(fd, 256)
        except BlockingIOError:
            time.sleep(0.02)
            continue
        if not chunk:
            raise Failure(f"{what} ended before it was ready")
        data += chunk
    os.close(fd)
    return data.split(b"\n", 1)[0].decode().strip()


class Desktop:
    """Xvfb + session bus + accessibility bus; a context manager."""

    def __init__(self):
        self._procs = []  # (name, Popen), each the leader of its own process group
        self.work = tempfile.mkdtemp(prefix="qv-atspi-")
        self.env = {}

    def _start(self, name, argv, env=None, pass_fds=()):
        proc = subprocess.Popen(
            argv,
            env=env,
            pass_fds=pass_fds,
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.work, name + ".log"), "wb"),
            start_new_session=True,
        )
        self._procs.append((name, proc))
        return proc

    def __enter__(self):
        try:
            self._open()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def _open(self):
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        base = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "DISPLAY"):
            base.pop(name, None)
        base["XDG_RUNTIME_DIR"] = runtime
        # The checks read the calculator's English names, whatever the
        # machine's language.
        base["LANGUAGE"] = "en"

        # The X server names its display itself (-displayfd): no number that
        # may be taken is assumed.
        r, w = os.pipe()
        self._start("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp"], env=base, pass_fds=(w,))
        os.close(w)
        display = ":" + _read_line(r, "Xvfb", 30)
        base["DISPLAY"] = display

        r, w = os.pipe()
        self._start("session-bus", ["dbus-daemon", "--session", "--nofork",
                                    f"--print-address={w}"], env=base, pass_fds=(w,))
        os.close(w)
        base["DBUS_SESSION_BUS_ADDRESS"] = _read_line(r, "the session bus", 30)

        # The accessibility bus and its registry (started by that bus on demand).
        self._start("atspi-bus", [bus_launcher(), "--launch-immediately"], env=base)
        self.env = base
        self._wait_for_a11y_bus()

    def _send(self, *argv, address=None):
        bus = [f"--bus={address}"] if address else ["--session"]
        r = subprocess.run(["dbus-send", *bus, "--print-reply", *argv], env=self.env,
                           capture_output=True, timeout=15)
        return r.stdout.decode() if r.returncode == 0 else None

    def _wait_for_a11y_bus(self):
        """Until the launcher owns its name (asked before that, the session
        bus would start a second launcher), its bus answers and the registry
        on that bus runs."""
        def until(what, answer):
            end = time.monotonic() + 30
            while time.monotonic() < end:
                reply = answer()
                if reply:
                    return reply
                time.sleep(0.05)
            raise Failure(f"{what} did not start within 30 s")

        until("the accessibility bus launcher", lambda: "true" in (self._send(
            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus") or ""))
        reply = until("the accessibility bus", lambda: self._send(
            "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"))
        address = reply.split('"')[1]
        until("the accessibility registry", lambda: self._send(
            "--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
            "org.freedesktop.DBus.Peer.Ping", address=address) is not None)

    def start_program(self, exe, data_home):
        env = dict(self.env)
        env.update({
            "XDG_DATA_HOME": data_home,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        # In the sanitizer build, the stacks of leaks are taken whole, so that
        # scripts/lsan.supp can tell what Qt's accessibility bridge keeps at
        # exit by the function that made it, not just by Qt's library.
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS"):
            if name in env:
                env[name] += ":fast_unwind_on_malloc=0"
        return self._start("quorvane", [exe], env=env)

    def give_keyboard_to(self, title):
        """Gives the X keyboard focus to the window `title`. There is no window
        manager to hand it back to the calculator when a dialog of it closes
        (the program itself takes it back only where it moves the focus)."""
        r = subprocess.run(["xdotool", "search", "--name", f"^{title}$", "windowfocus", "--sync"],
                           env=self.env, capture_output=True, timeout=15)
        if r.returncode != 0:
            raise Failure(f"could not give the keyboard to {title!r}: {r.stderr.decode()}")

    def program_log(self):
        try:
            with open(os.path.join(self.work, "quorvane.log"), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    def close(self):
        # Not cut short by a time limit or a stop from outside.
        held = signal.pthread_sigmask(signal.SIG_BLOCK, {signal.SIGTERM, signal.SIGALRM})
        try:
            self._end_processes()
        finally:
            signal.pthread_sigmask(signal.SIG_SETMASK, held)

    def _end_processes(self):
        # The newest first: the program, then the buses, then the X server.
        for name, proc in reversed(self._procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.killpg(proc.pid, signal.SIGKILL)
                    proc.wait(timeout=10)
            # What the process started in its group (the registry, the bus
            # of the launcher) goes with it.
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        self._procs.clear()
        shutil.rmtree(self.work, ignore_errors=True)
