#!/usr/bin/env bash
# Runs a program as a client of a private Wayland desktop, with no X11:
#
#   run-on-weston.sh QT_PLUGIN_DIR PROGRAM [ARGS...]
#
# The desktop is weston 10 with its X11 backend on a private Xvfb: weston's
# headless backend offers no seat (no keyboard, no pointer), and Qt 6.4's
# Wayland plugin crashes without one as soon as a text field paints its
# caret. The program gets a private XDG_RUNTIME_DIR, the compositor's
# WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland and no DISPLAY; only weston talks
# to the X server. Every process started here is ended when the program ends,
# fails or runs too long, and when this script is stopped.
#
# Exits 77 (a skipped test) with a message when weston, Xvfb or Qt's Wayland
# platform plugin is missing; otherwise with the program's own status.
set -u

plugins=$1
shift

skip() {
    echo "SKIPPED: $1 (scripts/install-deps.sh installs it)" >&2
    exit 77
}
command -v weston > /dev/null || skip "weston is not installed"
command -v Xvfb > /dev/null || skip "Xvfb is not installed"
[ -e "$plugins/platforms/libqwayland-generic.so" ] ||
    skip "Qt's Wayland platform plugin (qt6-wayland) is not installed"

runtime=$(mktemp -d "${TMPDIR:-/tmp}/qv-wayland.XXXXXX")
chmod 700 "$runtime"
xvfb_pid=""
weston_pid=""
cleanup() {
    # weston leads a process group of its own, with the helper clients it starts.
    [ -n "$weston_pid" ] && kill -TERM -- "-$weston_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2> /dev/null
    [ -n "$weston_pid" ] && wait "$weston_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2> /dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# Xvfb picks a free display and says which on a descriptor.
exec 3> "$runtime/display"
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp > "$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$runtime/display" ] && break
    sleep 0.1
done
[ -s "$runtime/display" ] || { echo "Xvfb did not start:" >&2; cat "$runtime/xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$runtime/display")"

socket=wayland-qv
XDG_RUNTIME_DIR=$runtime DISPLAY=$display setsid weston --backend=x11-backend.so \
    --socket="$socket" --no-config --idle-time=0 --use-pixman --width=1280 --height=800 \
    > "$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }

# The program may type on weston's keyboard and work its mouse, as a person
# would, through the X display weston runs on (QV_WESTON_X11_DISPLAY).
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QV_WESTON_X11_DISPLAY="$display" \
    timeout --kill-after=10 150 "$@"
status=$?
[ "$status" -ne 0 ] && { echo "--- weston's log:" >&2; tail -n 30 "$runtime/weston.log" >&2; }
exit "$status"
