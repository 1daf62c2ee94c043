#!/usr/bin/env bash
# Starts the calculator when there is a desktop session to show it on.
set -euo pipefail
exe="$1"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quorvane needs a desktop session to show its window: run it from a graphical desktop, or under xvfb-run." >&2
    exit 1
fi
exec "$exe"
