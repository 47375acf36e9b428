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
  # The screen reader test: Orca, its buses, and keys sent as a player's.
  orca at-spi2-core dbus-daemon xdotool python3
)
