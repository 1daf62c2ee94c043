#!/usr/bin/env python3
"""Start-up benchmark of the calculator under Xvfb.

Measures, in one interleaved run, how long each program takes from launch
until its windows are drawn (the last drawing before 300 ms of quiet, watched
on the X server by qv_xwatch) and its peak resident memory:

  reference  a minimal Qt 6 dialog with twenty widgets (bench/reference_dialog.cpp)
  window     the same dialog at the size and place of the calculator's window
             in the first run
  panel      the same dialog at the calculator's window's size and place in a
             later run, with a second window of eight labels and edit fields
             where the calculator's panel is
  fresh      the calculator with an empty, new data home (first run)
  existing   the calculator with a data home from an earlier run: the three
             default templates, a window position and the panel shown
  many       like existing, but with a template file of 100,000 lines

"window" and "panel" take the places the calculator's windows had in a first
run of fresh and existing before the rounds: they are the floor the toolkit
and the X server set for windows of those sizes, against which fresh and
existing are also shown.

The programs run in a session like a desktop's: a private Xvfb and, when
dbus-daemon is installed, a private session message bus (--no-session-bus runs
without one).

With --candidate PATH the cases fresh, existing and many are run a second time
with that program (shown as fresh*, existing*, many*), in the same interleaved
rounds: a before/after comparison on equal terms.

Besides min / median / max and the ratio of the medians, it prints the median
of the time ratios taken round by round (each run against the reference, or
the candidate against the calculator, of the same round), which a machine
whose speed drifts during the run disturbs less.

To see the phases of the calculator's own start-up, run it once with
QUORVANE_STARTUP_PHASES=1 in its environment (for instance under qv_xwatch):
it prints to stderr the milliseconds since the process started at each phase
(application object made, window's controls made, templates read, window
shown, first paint of the window and of the panel and when painting is done,
...).

Build first:  cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQV_BENCH=ON
              cmake --build build-bench -j2
Then:         python3 bench/startup_bench.py --build build-bench --rounds 10

Needs Xvfb (package xvfb) and dbus-daemon (package dbus-daemon); qv_xwatch
needs libxcb1-dev and libxcb-damage0-dev.
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

DATA_SUBDIR = os.path.join("brindlecove", "marvex")


def parse_line(line):
    out = {}
    for field in line.split():
        key, _, value = field.partition("=")
        out[key] = value
    return out


def watch(xwatch, program, env, windows, quiet_ms):
    """Runs program (a path, or a list of the path and its arguments) under qv_xwatch."""
    command = program if isinstance(program, list) else [program]
    proc = subprocess.run(
        [xwatch, "--windows", str(windows), "--quiet-ms", str(quiet_ms), "--"] + command,
        env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, check=False)
    result = parse_line(proc.stdout.strip().splitlines()[-1] if proc.stdout.strip() else "")
    if result.get("status") != "ok":
        raise RuntimeError(f"{program}: {proc.stdout.strip() or 'no output'}\n{proc.stderr[-2000:]}")
    windows = result.get("windows", "")
    return (float(result["draw_ms"]), int(result["maxrss_kb"]) / 1024.0, int(result["maps"]),
            windows.split(",") if windows else [])


def start_xvfb(display):
    """Starts a private Xvfb; without a display given it takes a free one."""
    args = ["Xvfb", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"]
    if display:
        xvfb = subprocess.Popen(["Xvfb", display] + args[1:],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        sock = f"/tmp/.X11-unix/X{display.lstrip(':')}"
        for _ in range(100):
            if xvfb.poll() is not None:
                raise RuntimeError(f"Xvfb could not start on {display}")
            if os.path.exists(sock):
                return xvfb, display
            time.sleep(0.05)
        xvfb.kill()
        raise RuntimeError(f"Xvfb did not start on {display}")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(args + ["-displayfd", str(write_end)], pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, f":{number}"


def template_line(i):
    return f"PAIR{i:06d}: Lot 1|100|1.0|150|200|1|0.00025|-0.00025|1|10000|100000|\r\n"


def prepare_existing(home, base_env, calculator, xwatch, lines=None):
    """A data home as an earlier run leaves it, with the panel shown."""
    folder = os.path.join(home, DATA_SUBDIR)
    os.makedirs(folder, exist_ok=True)
    env = dict(base_env, XDG_DATA_HOME=home)
    if lines is None:
        # The first run writes the default templates.
        watch(xwatch, calculator, env, 1, 300)
        if not os.path.exists(os.path.join(folder, "template.dat")):
            raise RuntimeError("the first run left no template.dat")
    else:
        with open(os.path.join(folder, "template.dat"), "w", newline="") as f:
            f.writelines(template_line(i) for i in range(lines))
    with open(os.path.join(folder, "pos.dat"), "wb") as f:
        f.write(b"200\r\n150\r\n")
    with open(os.path.join(folder, "data.dat"), "wb") as f:
        f.write(b"0\r\n0\r\n0\r\n\0")  # template 0, not on top, panel shown


def start_session_bus():
    """Starts a private session message bus, as a desktop session has one.

    Without a bus, Qt's accessibility bridge has libdbus try to start one
    (forking the program in the middle of its start-up), which is not what a
    trader's desktop does and makes every figure noisier."""
    if not shutil.which("dbus-daemon"):
        return None, None
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                           start_new_session=True)
    address = bus.stdout.readline().strip()
    if not address:
        bus.kill()
        return None, None
    return bus, address


def stop_session_bus(bus):
    if bus is None:
        return
    try:
        os.killpg(bus.pid, signal.SIGTERM)  # the bus and what it started
    except ProcessLookupError:
        pass
    bus.wait()


def summary(values):
    return min(values), statistics.median(values), max(values)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default="build-bench", help="build folder (default build-bench)")
    ap.add_argument("--calculator", help="the calculator program (default <build>/app/quorvane)")
    ap.add_argument("--candidate", help="a second calculator program to compare")
    ap.add_argument("--rounds", type=int, default=10)
    ap.add_argument("--quiet-ms", type=int, default=300)
    ap.add_argument("--display", help="display for the private Xvfb (default: a free one)")
    ap.add_argument("--cases", default="reference,window,panel,fresh,existing,many")
    ap.add_argument("--many-lines", type=int, default=100000)
    ap.add_argument("--no-session-bus", action="store_true",
                    help="run without a session message bus (default: a private one)")
    args = ap.parse_args()

    xwatch = os.path.join(args.build, "bench", "qv_xwatch")
    reference = os.path.join(args.build, "bench", "qv_reference_dialog")
    calculator = args.calculator or os.path.join(args.build, "app", "quorvane")
    programs = {"": calculator}
    if args.candidate:
        programs["*"] = args.candidate
    for p in (xwatch, reference, *programs.values()):
        if not os.access(p, os.X_OK):
            sys.exit(f"missing {p}: build with -DQV_BENCH=ON first")
    base_cases = args.cases.split(",")
    references = ("reference", "window", "panel")
    cases = [c + mark for mark in programs for c in base_cases
             if not (c in references and mark)]

    work = tempfile.mkdtemp(prefix="qv-bench-")
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    base_env = {k: v for k, v in os.environ.items()
                if not k.startswith(("QT_", "WAYLAND_", "XDG_", "DBUS_SESSION_BUS_"))}
    base_env.update(XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                    HOME=os.path.join(work, "home"))
    os.makedirs(base_env["HOME"])
    xvfb, base_env["DISPLAY"] = start_xvfb(args.display)
    bus, bus_address = (None, None) if args.no_session_bus else start_session_bus()
    if bus_address:
        base_env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
    try:
        homes = {}
        if "existing" in base_cases or "panel" in base_cases:
            homes["existing"] = os.path.join(work, "existing")
            prepare_existing(homes["existing"], base_env, calculator, xwatch)
        if "many" in base_cases:
            homes["many"] = os.path.join(work, "many")
            prepare_existing(homes["many"], base_env, calculator, xwatch, args.many_lines)

        places = {}  # the calculator's window places, for the "window" and "panel" floors

        def run(case, round_no):
            mark = "*" if case.endswith("*") else ""
            program = programs[mark]
            base = case.rstrip("*")
            tag = case.replace("*", "-b")
            if base in references:
                env = dict(base_env, XDG_DATA_HOME=os.path.join(work, "refhome"))
                place = places.get(base, [])
                extra = [a for flag, p in zip(("--window", "--panel"), place) for a in (flag, p)]
                return watch(xwatch, [reference] + extra, env, len(place) or 1, args.quiet_ms)
            if base == "fresh":
                home = os.path.join(work, f"{tag}{round_no}")
                try:
                    return watch(xwatch, program, dict(base_env, XDG_DATA_HOME=home), 1,
                                 args.quiet_ms)
                finally:
                    shutil.rmtree(home, ignore_errors=True)
            # existing / many: a copy, so every round starts from the same files
            home = os.path.join(work, f"{tag}{round_no}")
            shutil.copytree(homes[base], home)
            try:
                return watch(xwatch, program, dict(base_env, XDG_DATA_HOME=home), 2,
                             args.quiet_ms)
            finally:
                shutil.rmtree(home, ignore_errors=True)

        for floor, case, count in (("window", "fresh", 1), ("panel", "existing", 2)):
            if floor in base_cases:
                places[floor] = run(case, "-places")[3][:count]
                if len(places[floor]) != count:
                    raise RuntimeError(f"the calculator showed {places[floor]} for {floor}")

        # One warm-up round (page cache, font cache), not counted.
        for case in cases:
            run(case, -1)
        results = {c: ([], []) for c in cases}
        for r in range(args.rounds):
            order = cases[r % len(cases):] + cases[:r % len(cases)]  # rotate the order
            for case in order:
                ms, mb, _, _ = run(case, r)
                results[case][0].append(ms)
                results[case][1].append(mb)
    finally:
        stop_session_bus(bus)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    ref_t = statistics.median(results["reference"][0]) if "reference" in results else None
    ref_m = statistics.median(results["reference"][1]) if "reference" in results else None
    print(f"start-up under Xvfb, {'with a private' if bus_address else 'without a'} session bus, "
          f"{args.rounds} rounds, last draw before {args.quiet_ms} ms of quiet")
    print(f"{'case':<10} {'time ms min / median / max':>28} {'x ref':>6}   "
          f"{'peak RSS MB min / median / max':>31} {'x ref':>6}")
    for case in cases:
        tmin, tmed, tmax = summary(results[case][0])
        mmin, mmed, mmax = summary(results[case][1])
        tr = f"{tmed / ref_t:6.2f}" if ref_t else "     -"
        mr = f"{mmed / ref_m:6.2f}" if ref_m else "     -"
        print(f"{case:<10} {tmin:8.1f} / {tmed:7.1f} / {tmax:7.1f} {tr}   "
              f"{mmin:9.1f} / {mmed:7.1f} / {mmax:7.1f} {mr}")
    # The same ratios taken round by round (each run against the other run of
    # its own round) drift less with the machine's speed than the ratio of
    # the medians does.
    paired = []
    if ref_t:
        paired += [(case, "reference") for case in cases if case != "reference"]
    for case, floor in (("fresh", "window"), ("existing", "panel")):
        paired += [(case + mark, floor) for mark in programs
                   if case + mark in results and floor in results]
    if "*" in programs:
        paired += [(case + "*", case) for case in base_cases
                   if case != "reference" and case + "*" in results]
    if paired:
        print("time, median of the per-round ratios:")
        for a, b in paired:
            ratio = statistics.median(x / y for x, y in zip(results[a][0], results[b][0]))
            print(f"  {a + ' / ' + b:<24} {ratio:.2f}")
    for mark in programs:
        if "existing" + mark in results and "many" + mark in results:
            ratio = (statistics.median(results["many" + mark][0]) /
                     statistics.median(results["existing" + mark][0]))
            print(f"many{mark} / existing{mark} (time, medians): {ratio:.2f}")


if __name__ == "__main__":
    main()
