# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages each command needs; sourced by run.sh and test.sh.
# shellcheck shell=bash
BUILD_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev libpcg-cpp-dev libfontconfig-dev
  fonts-liberation2
)
# The game logic cross-built for Windows and its tests run under Wine (test.sh does it too).
WINDOWS_LOGIC_PACKAGES=(
  cmake g++-mingw-w64-x86-64-posix wine64 libgtest-dev libgmock-dev libpcg-cpp-dev
  python3-fonttools fonts-liberation2
)
# scripts/windows.sh: Qt and libjpeg-turbo cross-built from Debian's source packages, the
# whole game and its tests under Wine, the installer and the player's check on a private X.
WINDOWS_PACKAGES=(
  "${WINDOWS_LOGIC_PACKAGES[@]}"
  ninja-build dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools nsis python3-pefile
  xvfb xauth xdotool x11-utils imagemagick diffoscope
)
TEST_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg-dev file
  "${WINDOWS_LOGIC_PACKAGES[@]}"
  reuse lintian man-db
  # The screen reader test: Orca, its buses, and keys sent as a player's.
  orca at-spi2-core dbus-daemon xdotool python3
)
# Building the Debian package (README, Installing): dpkg-dev works out its library
# dependencies, reuse its copyright file.
PACKAGE_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  dpkg-dev reuse
)
