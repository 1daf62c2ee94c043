#!/usr/bin/env bash
# Lists the calculator's windows as a screen reader sees them over AT-SPI
# (role, name and states of every object), under a private Xvfb and session
# bus. A by-hand check; the checks over the bus that `make test` runs are in
# atspi/AtspiBusTest.py, which does the work here too.
#   tests/accessibility/atspi-tree.sh build/release/app/quorvane
# Needs what scripts/install-deps.sh installs for those checks.
set -euo pipefail
exec /usr/bin/python3 "$(dirname "$0")/atspi/AtspiBusTest.py" --tree "$1"
