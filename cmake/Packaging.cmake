# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPack set-up of Gloamrun (included from the top-level CMakeLists.txt, after
# cmake/Install.cmake). `cpack -G DEB` in the build directory, or the `package` target,
# makes gloamrun_<version>_<arch>.deb from the component "Runtime" of the install rules.
if(NOT TARGET gloamrun)
  return()  # a logic-only build (GLOAMRUN_WINDOW=OFF) has nothing to package
endif()

# The maintainer a publisher sets: the package's Maintainer field and the changelog's
# signature need a name and a mail address. The default is a placeholder that says so; the
# package has no Homepage field until the project has a home.
set(GLOAMRUN_MAINTAINER "Unset GLOAMRUN_MAINTAINER <maintainer-unset@gloamrun.invalid>"
    CACHE STRING "Maintainer of the Debian package: Name <mail address>")

set(CPACK_PACKAGE_NAME gloamrun)
set(CPACK_PACKAGE_VENDOR "The Gloamrun developers")
set(CPACK_PACKAGE_CONTACT "${GLOAMRUN_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text role-playing game: a rogue's night walk through the city")
# The long description, in lines for the control file (CPack indents them).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Gloamrun is a small single-player text game in Russian. The player is a"
  "rogue walking the streets of a city at night: each step brings an empty"
  "street, a victim worth robbing or an armed enemy, and the player acts or"
  "passes by while chance decides the outcome. Money buys arrows, oil flasks"
  "and cloaks in the shop, which change the odds of later encounters.")
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
# Only the game's own files, whatever else may bring install rules into the build.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Runtime;/")
# Every package dated as the build is, not by the clock (cmake/CPackDated.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/CPackDated.cmake)
set(CPACK_GLOAMRUN_SOURCE_DATE_EPOCH ${GLOAMRUN_SOURCE_DATE_EPOCH})

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
  return()
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # gloamrun_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLOAMRUN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# What Debian asks beyond the install rules (cmake/DebianPackageFiles.cmake, run on the
# staging tree): the game in /usr/games, the copyright file and the changelog.
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog.in
               ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianPackageFiles.cmake)
set(CPACK_GLOAMRUN_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_GLOAMRUN_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/debian/changelog)
set(CPACK_GLOAMRUN_BINDIR ${GLOAMRUN_INSTALL_BINDIR})

# Dependencies. The libraries the binary links (libqt6widgets6, libqt6gui6, libqt6core6,
# libjpeg62-turbo, libc6, libstdc++6, ...) come from dpkg-shlibdeps with their minimum
# versions; the X11 (xcb) platform plugin that opens the window is part of libqt6gui6 in
# Debian 12, so no plugin package is needed. The window asks for "Arial", which fontconfig
# maps to Liberation Sans from fonts-liberation2.
# (-DGLOAMRUN_DPKG_SHLIBDEPS=OFF forces the fixed list.)
find_program(GLOAMRUN_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(GLOAMRUN_DPKG_SHLIBDEPS)
if(GLOAMRUN_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
else()
  message(STATUS "dpkg-shlibdeps not used (package dpkg-dev): the .deb gets a fixed list of dependencies")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4.0)" "libqt6gui6 (>= 6.4.0)" "libqt6core6 (>= 6.4.0)"
    "libjpeg62-turbo (>= 1.3.1)" "libstdc++6 (>= 11)" "libgcc-s1 (>= 3.0)" "libc6 (>= 2.34)"
    "fonts-liberation2")
endif()

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/\\.cache/")

include(CPack)
