#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running and testing need.
# Only missing packages are installed, so a second run costs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-base-private-dev qt6-base-dev-tools qt6-qpa-plugins qt6-translations-l10n libgl-dev libfontconfig-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth openbox xdotool xclip x11-utils x11-xserver-utils wmctrl imagemagick
  dbus python3-pyatspi
  ibus ibus-anthy
  kwin-x11 kwin-style-breeze mutter xwayland qt6-wayland xserver-xorg-video-dummy
  clang-14 libclang-rt-14-dev
  dpkg-dev desktop-file-utils file
  libbenchmark-dev libx11-dev libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
