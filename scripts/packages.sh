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
TEST_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg-dev file
  reuse lintian man-db
)
# Building the Debian package (README, Installing): dpkg-dev works out its library
# dependencies, reuse its copyright file.
PACKAGE_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  dpkg-dev reuse
)
