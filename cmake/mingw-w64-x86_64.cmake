# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-compiles for 64-bit Windows with Debian's mingw-w64, posix thread model (Qt needs
# std::thread). Programs and tests built with it run here under Wine, which CMake uses as
# the emulator for ctest and for any build step that runs a built program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GLOAMRUN_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GLOAMRUN_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GLOAMRUN_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${GLOAMRUN_MINGW_TRIPLET}-windres)
set(CMAKE_STRIP ${GLOAMRUN_MINGW_TRIPLET}-strip CACHE FILEPATH "strip for Windows binaries")

# GLOAMRUN_WINDOWS_PREFIX is the prefix of our cross-built Qt, libjpeg-turbo and GoogleTest
# (scripts/windows/build-deps.sh); packages, libraries and headers then come from it and the
# mingw sysroot only, never from the host's /usr. Building those dependencies passes it empty.
# Unless given, it is the environment's, else the one scripts/windows/cache-folders.sh names.
if(NOT DEFINED GLOAMRUN_WINDOWS_PREFIX)
  if(DEFINED ENV{GLOAMRUN_WINDOWS_PREFIX})
    set(GLOAMRUN_WINDOWS_PREFIX "$ENV{GLOAMRUN_WINDOWS_PREFIX}")
  else()
    execute_process(
      COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/cache-folders.sh GLOAMRUN_WINDOWS_PREFIX
      OUTPUT_VARIABLE GLOAMRUN_WINDOWS_PREFIX OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
set(GLOAMRUN_WINDOWS_PREFIX "${GLOAMRUN_WINDOWS_PREFIX}" CACHE PATH
    "prefix of the cross-built Windows dependencies")
if(GLOAMRUN_WINDOWS_PREFIX)
  set(CMAKE_FIND_ROOT_PATH /usr/${GLOAMRUN_MINGW_TRIPLET} ${GLOAMRUN_WINDOWS_PREFIX})
  list(APPEND CMAKE_PREFIX_PATH ${GLOAMRUN_WINDOWS_PREFIX})
  set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
  set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
endif()

# Tests and any build step that runs a built program go through Wine on a private prefix.
set(CMAKE_CROSSCOMPILING_EMULATOR env GLOAMRUN_WINDOWS_PREFIX=${GLOAMRUN_WINDOWS_PREFIX}
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run.sh)
