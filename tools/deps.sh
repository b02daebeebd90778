#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing; given package names,
# those instead (the checks that need more than the build, as tools/voice-check.sh).
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libgtest-dev libpng-dev zlib1g-dev fonts-comic-neue
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  # Drawing with no display (screenshots, the render tests): GL through EGL on Mesa.
  libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri libgles2
  # A window under a virtual display, played by real X input (the recording's test).
  xvfb xdotool
  # The package and its checks (tools/install-check.sh): dpkg-shlibdeps declares what the .deb
  # depends on; the desktop entry and the store metadata are validated.
  dpkg-dev desktop-file-utils appstream
  # The fuzz targets: clang and its fuzzer and sanitizer runtimes.
  clang libclang-rt-14-dev
  # The pack's spoken lines: the speech synthesiser and its US English voice.
  festival festvox-us-slt-hts)
[ $# -gt 0 ] && packages=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Install them with:"
  echo "  sudo apt-get install -y ${missing[*]}"
  exit 1
fi
