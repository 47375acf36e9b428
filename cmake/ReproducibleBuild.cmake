# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Release build whose bytes depend on the sources alone, not on the folders it was built in
# (included from the top-level CMakeLists.txt; for Linux and Windows alike):
#   -ffile-prefix-map   the source folder is written as "." and the build folder as "build"
#                       wherever the compiler writes a path (__FILE__, debug information)
#   -Wdate-time         a warning for __DATE__ and __TIME__, which would date the build
# The time that dates the packages is SOURCE_DATE_EPOCH (cmake/SourceDateEpoch.cmake, given
# to cpack by cmake/CPackDated.cmake). Debug builds keep their paths, for the debugger.
# GCC tries the prefixes last given first: the build folder, often inside the source
# folder, comes last. C++ only: the resource compiler of Windows takes no such options.
set(release "$<AND:$<CONFIG:Release>,$<COMPILE_LANGUAGE:CXX>>")
add_compile_options(
  "$<${release}:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>"
  "$<${release}:-ffile-prefix-map=${PROJECT_BINARY_DIR}=build>"
  "$<${release}:-Wdate-time>")
