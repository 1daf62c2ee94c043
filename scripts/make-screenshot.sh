#!/usr/bin/env bash
# Makes docs/screenshot.png, the picture of the calculator with its panel that
# the README and the AppStream metainfo show, from the real program: under a
# private Xvfb with openbox, an empty data folder, the panel open, the Open Pos
# of the worked example typed in and "Result" pressed once.
#   scripts/make-screenshot.sh [path/to/quorvane] [scale factor] [output.png]
# Defaults: build/release/app/quorvane (as `make run` builds it), 1 and
# docs/screenshot.png.
# Needs the Debian packages xvfb, openbox, xdotool, imagemagick and, to make
# the file small, optipng.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
exe="$(realpath "${1:-$here/build/release/app/quorvane}")"
factor="${2:-1}"
out="$(realpath -m "${3:-$here/docs/screenshot.png}")"
work="$(mktemp -d)"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# A free display, told by Xvfb itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1

# Window at (40, 40), panel open, ordinary band; default templates.
data="$work/home/brindlecove/marvex"
mkdir -p "$data"
printf '40\r\n40\r\n' >"$data/pos.dat"
printf '0\r\n0\r\n0\r\n\0' >"$data/data.dat"
LANGUAGE=en XDG_DATA_HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb \
    QT_SCALE_FACTOR="$factor" "$exe" >/dev/null 2>&1 & pids+=($!)
win=""
for _ in $(seq 100); do
    win="$(xdotool search --name '^Calculator$' 2>/dev/null | head -1 || true)"
    [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "the calculator did not come up" >&2; exit 1; }
sleep 1
# The worked example: the first template, "USDCHF: Lot 0.50", is chosen; type
# the open price into Open Pos (which has the focus at start) and press Enter
# ("Result").
xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
xdotool type --delay 40 '1.08450'
xdotool key Return
sleep 1

# The screen, cut to the windows (the background is black) with a margin.
mkdir -p "$(dirname "$out")"
import -window root "$work/screen.png"
convert "$work/screen.png" -trim +repage -bordercolor '#d8dde3' -border 12 "$out"
if command -v optipng >/dev/null; then optipng -quiet -o5 -strip all "$out"; fi
echo "wrote $out ($(identify -format '%wx%h' "$out"))"
