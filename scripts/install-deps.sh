#!/usr/bin/env bash
# Installs the Debian 12 packages the calculator needs to build, run and test,
# the fonts the layout checks in every language use (Liberation, DejaVu, Noto CJK),
# and the de_DE.UTF-8 locale the locale-independence tests run under.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-private-dev libgl-dev libfontconfig-dev libxcb1-dev
    librsvg2-bin
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation locales
    fonts-dejavu-core fonts-noto-mono
    xvfb xauth x11-utils
    openbox xfwm4 mutter
    weston qt6-wayland
    dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool
    orca
    desktop-file-utils appstream dpkg-dev
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
    fonts-dejavu-core fonts-noto-cjk
)

sudo_cmd=()
if [ "$(id -u)" != 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "note: de_DE.UTF-8 could not be generated; the comma-locale test will be skipped"
fi
