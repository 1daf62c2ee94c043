#!/usr/bin/env bash
# Lists the calculator's windows as a screen reader sees them over AT-SPI
# (role, name and states of every object), under a private Xvfb and session
# bus. A by-hand check, not part of the test run.
#   tests/accessibility/atspi-tree.sh build/release/app/quorvane
# Needs the Debian packages xvfb, dbus, at-spi2-core and python3-pyatspi.
set -euo pipefail
if [ -z "${QV_ATSPI_INNER:-}" ]; then
    exec env QV_ATSPI_INNER=1 dbus-run-session -- "$0" "$@"
fi
exe="$(realpath "$1")"
work="$(mktemp -d)"
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"; }
trap cleanup EXIT
display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY="$display" XDG_RUNTIME_DIR="$work/rt" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & pids+=($!)
sleep 1
# A data home whose state opens the panel too.
mkdir -p "$work/home/brindlecove/marvex"
printf '0\r\n0\r\n0\r\n\0' > "$work/home/brindlecove/marvex/data.dat"
XDG_DATA_HOME="$work/home" "$exe" >/dev/null 2>&1 & pids+=($!)
sleep 3
/usr/bin/python3 - <<'PY'
import pyatspi

SHOWN = (pyatspi.STATE_CHECKABLE, pyatspi.STATE_CHECKED, pyatspi.STATE_FOCUSABLE,
         pyatspi.STATE_FOCUSED, pyatspi.STATE_EDITABLE, pyatspi.STATE_READ_ONLY,
         pyatspi.STATE_SENSITIVE)

def dump(acc, depth=0):
    states = acc.getState().getStates()
    shown = " ".join(pyatspi.stateToString(s) for s in states if s in SHOWN)
    print(f"{'  ' * depth}[{acc.getRoleName()}] '{acc.name}' {shown}")
    for i in range(acc.childCount):
        dump(acc.getChildAtIndex(i), depth + 1)

for app in pyatspi.Registry.getDesktop(0):
    if app is not None and "quorvane" in (app.name or "").lower():
        dump(app)
PY
