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
# The browser edition: the game logic compiled to WebAssembly, its tests run under Node.
# (emscripten's optimiser runs on Node too.) The page's build cuts its face out of Liberation
# Sans with fonttools (WOFF2 needs brotli), writes its HTML with python3, bundles its modules
# and minifies its inline styles and scripts with esbuild and makes its WebP pictures with
# webp's cwebp; scripts/web.sh serves it with python3's http.server.
WEB_PACKAGES=(
  cmake emscripten nodejs libgtest-dev libgmock-dev libpcg-cpp-dev
  python3 fonttools python3-brotli fonts-liberation2 esbuild webp
)
TEST_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  # A private X server for the game (xdotool finds its window, xwininfo tells where it is,
  # xprop sets a work area as a desktop's panel would), and a window manager that frames it.
  xvfb xauth x11-utils openbox
  desktop-file-utils appstream binutils-mingw-w64-x86-64 dpkg-dev file
  "${WINDOWS_LOGIC_PACKAGES[@]}"
  "${WEB_PACKAGES[@]}"
  reuse lintian man-db
  # hardening-check on the game; diffoscope shows how two builds of the package differ.
  devscripts diffoscope
  # The screen reader tests: Orca, its buses, and keys sent as a player's; for the web
  # page's, the speech server that Orca speaks to and the browsers below.
  orca at-spi2-core dbus-daemon xdotool python3 speech-dispatcher
  # The page's tests (tests/web): the three browsers they drive, Chromium, Firefox ESR and
  # WebKit, and Node for the harness. WebKit is WebKitGTK's WebDriver driving a bare WebKitGTK
  # window (tests/web/harness/webkit/shell.py, in Python through GObject introspection) on a
  # private Xvfb (xvfb, xauth above); its screenshots come through cairo (python3-gi-cairo).
  chromium firefox-esr nodejs
  webkit2gtk-driver gir1.2-webkit2-4.1 python3-gi python3-gi-cairo
  # The logic's tests again under clang's sanitizers, and its fuzz target (libFuzzer): the
  # clang-sanitize preset.
  clang libclang-rt-14-dev
)
# The benchmark of the game logic (the bench preset).
BENCH_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  libbenchmark-dev
)
# scripts/screenshots.sh: the game played in a private X server and photographed.
SCREENSHOT_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  xvfb xauth xdotool imagemagick
)
# Building the Debian package (docs/installing.md): dpkg-dev works out its library
# dependencies, reuse its copyright file.
PACKAGE_PACKAGES=(
  "${BUILD_PACKAGES[@]}"
  dpkg-dev reuse
)
