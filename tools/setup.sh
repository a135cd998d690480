#!/usr/bin/env bash
# Installs every Debian package Zovuz needs to build, run and test.
# Returns at once when everything is already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev qt6-base-dev-tools libqt6svg6 qt6-qpa-plugins
  qt6-translations-l10n desktop-file-utils
  libfluidsynth-dev timgm6mb-soundfont libasound2-dev
  libsdl2-dev       # the gamepad, through SDL2's game-controller interface
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3
  xdotool imagemagick  # the screenshot scripts: keys and windows through X, pictures taken with import
  python3-xlib         # bench/startup_time.py waits for the start window to be mapped
  clang libclang-rt-14-dev
  fonts-dejavu-core
  man-db            # man --warnings renders the manual pages in the tests
  # the Debian package and the files that make Zovuz at home on a desktop, each checked by the tests
  dpkg-dev lintian appstream shared-mime-info bash-completion
  ccache            # only for developers' rebuilds: CMAKE_CXX_COMPILER_LAUNCHER=ccache
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
