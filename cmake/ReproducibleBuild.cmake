# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A build whose bytes depend on the sources alone, not on the folders it was built in nor on
# the time (included from the top-level CMakeLists.txt; for Linux and Windows alike).
#
# GLOAMRUN_SOURCE_DATE_EPOCH is the time that dates what the build makes
# (cmake/SourceDateEpoch.cmake: the last commit, as a rule). It is fixed when CMake
# configures, and a new commit configures again. Every build step that is not a compiler
# (custom commands: Qt's resource compiler stamps each embedded file with a time) runs with
# it as SOURCE_DATE_EPOCH, and cpack dates the packages by it (cmake/CPackDated.cmake).
#
# Release builds also have these compiler options (C++ only: Windows' resource compiler
# takes none of them):
#   -ffile-prefix-map   the source folder is written as "." and the build folder as "build"
#                       wherever the compiler writes a path (__FILE__, debug information);
#                       GCC tries the prefixes last given first, so the build folder, often
#                       inside the source folder, comes last
#   -Wdate-time         a warning for __DATE__ and __TIME__, which would date the build
# Debug builds keep their paths, for the debugger.
#
# MinGW-w64 builds (Windows) also:
#   --no-insert-timestamp   the linker writes no link time into the PE header (the field
#                           stays 0)
#   rcc --format-version 1  resources compiled in by AUTORCC keep no file times (later formats
#                           store each file's time), and no zstd, which our Windows Qt is built
#                           without and could not read
# scripts/windows/reproducible-exe.sh builds gloamrun.exe twice and compares the bytes.
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
gloamrun_source_date_epoch(GLOAMRUN_SOURCE_DATE_EPOCH "${PROJECT_SOURCE_DIR}")
message(STATUS "Build dated ${GLOAMRUN_SOURCE_DATE_EPOCH}: ${GLOAMRUN_SOURCE_DATE_EPOCH_ORIGIN}")
if(GLOAMRUN_SOURCE_DATE_EPOCH_GIT_LOG)
  # The git log of HEAD grows with each commit and checkout: configure again then.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${GLOAMRUN_SOURCE_DATE_EPOCH_GIT_LOG}")
endif()
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${GLOAMRUN_SOURCE_DATE_EPOCH}")

set(release "$<AND:$<CONFIG:Release>,$<COMPILE_LANGUAGE:CXX>>")
add_compile_options(
  "$<${release}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
  "$<${release}:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>"
  "$<${release}:-Wdate-time>")

if(MINGW)
  add_link_options(-Wl,--no-insert-timestamp)
  set(CMAKE_AUTORCC_OPTIONS --format-version 1 --no-zstd)
endif()
