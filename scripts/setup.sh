#!/usr/bin/env bash
# Installs, from Debian's packages, everything needed to build, test and run Spirelo.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev libxkbcommon-dev
  libboost-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev locales
  fonts-noto-cjk
  python3-mpmath
  xvfb xauth openbox imagemagick x11-utils xdotool
  dpkg-dev appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
