#!/usr/bin/env bash
# Runs a program on a private X display managed by a real window manager:
#
#   run-under-wm.sh WM PROGRAM [ARGS...]
#
# WM is openbox, xfwm4 or mutter (mutter --x11, as GNOME runs it on X11).
# The display is a private Xvfb; the window manager gets a private session
# bus of its own (mutter wants one), the program none. The program starts
# once the window manager has taken the display (it announces itself on the
# root window, _NET_SUPPORTING_WM_CHECK). Every process started here is ended
# when the program ends, fails or runs too long, and when this script is
# stopped.
#
# Exits 77 (a skipped test) with a message when the window manager, Xvfb,
# xprop or dbus-run-session is missing; otherwise with the program's status.
set -u

wm=$1
shift

skip() {
    echo "SKIPPED: $1 (scripts/install-deps.sh installs it)" >&2
    exit 77
}
case "$wm" in
openbox) wm_command=(openbox --sm-disable) ;;
xfwm4) wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
mutter) wm_command=(mutter --x11 --sm-disable) ;;
*)
    echo "unknown window manager: $wm" >&2
    exit 2
    ;;
esac
command -v "$wm" > /dev/null || skip "$wm is not installed"
command -v Xvfb > /dev/null || skip "Xvfb is not installed"
command -v xprop > /dev/null || skip "xprop (x11-utils) is not installed"
command -v dbus-run-session > /dev/null || skip "dbus-run-session (dbus-bin) is not installed"

runtime=$(mktemp -d "${TMPDIR:-/tmp}/qv-wm.XXXXXX")
chmod 700 "$runtime"
xvfb_pid=""
wm_pid=""
cleanup() {
    # The window manager leads a process group of its own, with its bus.
    [ -n "$wm_pid" ] && kill -TERM -- "-$wm_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2> /dev/null
    [ -n "$wm_pid" ] && wait "$wm_pid" 2> /dev/null
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2> /dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# Xvfb picks a free display and says which on a descriptor.
exec 3> "$runtime/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp > "$runtime/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 300); do
    [ -s "$runtime/display" ] && break
    sleep 0.1
done
[ -s "$runtime/display" ] || { echo "Xvfb did not start:" >&2; cat "$runtime/xvfb.log" >&2; exit 1; }
display=":$(head -n1 "$runtime/display")"

# A home of its own, so that no settings of the user's desktop reach it.
mkdir -p "$runtime/home"
# No accessibility bus for it: the program is what is checked here.
env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY NO_AT_BRIDGE=1 GTK_A11Y=none \
    DISPLAY="$display" HOME="$runtime/home" \
    XDG_CONFIG_HOME="$runtime/home/.config" XDG_RUNTIME_DIR="$runtime" \
    setsid dbus-run-session -- "${wm_command[@]}" > "$runtime/wm.log" 2>&1 &
wm_pid=$!
ready=""
for _ in $(seq 600); do
    if DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; then
        ready=1
        break
    fi
    kill -0 "$wm_pid" 2> /dev/null || break
    sleep 0.1
done
[ -n "$ready" ] || { echo "$wm did not take the display:" >&2; cat "$runtime/wm.log" >&2; exit 1; }

env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb timeout --kill-after=10 240 "$@"
status=$?
[ "$status" -ne 0 ] && { echo "--- $wm's log:" >&2; tail -n 30 "$runtime/wm.log" >&2; }
exit "$status"
