#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the Windows dependencies of Gloamrun from Debian's own source packages, once, into a
# cache folder outside the source tree: Qt 6.4 qtbase (Core, Gui, Widgets, Test; the windows
# and offscreen platforms, the windowsvista style), libjpeg-turbo and GoogleTest.
#
#   build-deps.sh [--logic-only] CACHE_DIR
#
# The prefix is CACHE_DIR/prefix. --logic-only builds GoogleTest alone: all that the game
# logic's tests need, and quick (CI builds them on every run).
#
# Each dependency is installed into the prefix and then stamped; a dependency counts as built
# only when its stamp is there and the files it names still exist, so a cache deleted or
# interrupted half-way is rebuilt rather than used. The system's apt configuration and package
# lists are never touched: the source lists live in CACHE_DIR/apt.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
logic_only=false
if [[ ${1:-} == --logic-only ]]; then
  logic_only=true
  shift
fi
cache=${1:?usage: build-deps.sh [--logic-only] CACHE_DIR}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
prefix=$cache/prefix
toolchain=$source_root/cmake/mingw-w64-x86_64.cmake
jobs=$(nproc)
mkdir -p "$prefix" "$cache/src" "$cache/build"

# built NAME: true when NAME's stamp exists and every file listed in it is present.
built() {
  local stamp=$prefix/.built-$1 f
  [[ -f $stamp ]] || return 1
  while IFS= read -r f; do [[ -e $prefix/$f ]] || return 1; done <"$stamp"
}
# stamp NAME FILE...: records NAME as built, with the files that prove it.
stamp() {
  local name=$1
  shift
  printf '%s\n' "$@" >"$prefix/.built-$name"
}

apt_private=(-o "Dir::Etc::SourceParts=$cache/apt/parts" -o "Dir::Etc::SourceList=/dev/null"
  -o "Dir::State::Lists=$cache/apt/lists" -o "Dir::Cache=$cache/apt/cache"
  -o "APT::Sandbox::User=$(id -un)")
# fetch PACKAGE: unpacks Debian's source package into $cache/src/PACKAGE, once.
fetch() {
  local package=$1
  [[ -f $cache/src/$package/.gloamrun-unpacked ]] && return
  echo "== fetching the Debian source package $package"
  if [[ ! -f $cache/apt/lists/.updated ]]; then
    mkdir -p "$cache/apt/parts" "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial"
    local sources
    for sources in /etc/apt/sources.list.d/*.sources; do
      [[ -f $sources ]] || continue
      sed 's/^Types: deb$/Types: deb-src/' "$sources" >"$cache/apt/parts/$(basename "$sources")"
    done
    if [[ -f /etc/apt/sources.list ]]; then
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$cache/apt/parts/sources-list.list"
    fi
    apt-get "${apt_private[@]}" -qq update || {
      echo "gloamrun: cannot read Debian's source lists (deb-src): is the archive reachable?" >&2
      exit 1
    }
    touch "$cache/apt/lists/.updated"
  fi
  rm -rf "$cache/src/$package.tmp"
  mkdir -p "$cache/src/$package.tmp"
  (cd "$cache/src/$package.tmp" && apt-get "${apt_private[@]}" -qq source "$package" >/dev/null) || {
    echo "gloamrun: cannot fetch Debian's source package $package (needs dpkg-dev and the archive)" >&2
    exit 1
  }
  local dir
  dir=$(find "$cache/src/$package.tmp" -mindepth 1 -maxdepth 1 -type d | head -n 1)
  [[ -n $dir ]] || { echo "gloamrun: apt-get source $package unpacked nothing" >&2; exit 1; }
  rm -rf "${cache:?}/src/$package"
  mv "$dir" "$cache/src/$package"
  touch "$cache/src/$package/.gloamrun-unpacked"
  rm -rf "$cache/src/$package.tmp"
}

# cmake_build NAME SOURCE_DIR ARGS...: configures, builds and installs into the prefix.
cmake_build() {
  local name=$1 src=$2
  shift 2
  local build=$cache/build/$name
  cmake -G Ninja -S "$src" -B "$build" -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DGLOAMRUN_WINDOWS_PREFIX= "$@" \
    >"$cache/build/$name.configure.log" 2>&1 &&
    cmake --build "$build" -j"$jobs" &&
    cmake --install "$build" --strip >/dev/null
}
# build_dep NAME PACKAGE SOURCE_DIR ARGS...: cmake_build, from the cached sources and build
# folder where they are; when that fails (a cache damaged half-way), once more from freshly
# unpacked sources and an empty build folder. PACKAGE "-" has no Debian source to fetch.
build_dep() {
  local name=$1 package=$2
  shift 2
  [[ $package == - ]] || fetch "$package"
  cmake_build "$name" "$@" && return
  echo "== $name: the cached build failed; building it afresh"
  rm -rf "${cache:?}/build/$name"
  if [[ $package != - ]]; then
    rm -f "$cache/src/$package/.gloamrun-unpacked"
    fetch "$package"
  fi
  cmake_build "$name" "$@" || {
    tail -n 30 "$cache/build/$name.configure.log" >&2
    echo "gloamrun: building $name for Windows failed (log above)" >&2
    exit 1
  }
}

if ! built gtest; then
  echo "== building GoogleTest for Windows (the sources libgtest-dev ships)"
  build_dep gtest - /usr/src/googletest -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF \
    -DCMAKE_INSTALL_LIBDIR=lib
  stamp gtest include/gtest/gtest.h include/gmock/gmock.h lib/libgtest.a lib/libgmock.a \
    lib/cmake/GTest/GTestConfig.cmake
fi
$logic_only && exit 0

if ! built jpeg; then
  echo "== building libjpeg-turbo for Windows"
  build_dep jpeg libjpeg-turbo "$cache/src/libjpeg-turbo" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DWITH_JPEG8=OFF
  stamp jpeg include/jpeglib.h lib/libjpeg.a
fi

if ! built qtbase; then
  echo "== building Qt qtbase for Windows (about 40 minutes on two cores)"
  # dfsg drops the wintab headers (tablet events); OpenGL and Vulkan are not needed, as the
  # game paints with the raster engine (and Vulkan would take the host's headers). Without
  # Direct2D, Qt 6.4 leaves out its DirectWrite font database but the platform plugin still
  # asks for it: directwrite3 goes too (the plugin's default, the GDI one, stays). Every
  # 3rd-party library comes from Qt's own bundled copies.
  build_dep qtbase qt6-base "$cache/src/qt6-base" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DBUILD_SHARED_LIBS=ON \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF \
    -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_concurrent=OFF \
    -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_tabletevent=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_imageformat_jpeg=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  stamp qtbase bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
    plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll \
    plugins/styles/qwindowsvistastyle.dll lib/cmake/Qt6/Qt6Config.cmake
fi
echo "== Windows dependencies ready in $prefix"
