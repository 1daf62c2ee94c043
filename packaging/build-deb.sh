#!/usr/bin/env bash
# Builds the Debian package of the calculator from this checkout:
#   packaging/build-deb.sh [build-folder]     (default build/deb)
# and prints the path of the .deb. Needs the build packages of
# scripts/install-deps.sh (dpkg-shlibdeps comes with dpkg-dev).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/deb}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQV_BUILD_TESTS=OFF
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/quorvane_*.deb
