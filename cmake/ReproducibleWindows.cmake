# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows build is reproducible: the same sources give the same gloamrun.exe, byte for
# byte, whenever and wherever they are built (scripts/windows/reproducible-exe.sh checks it).
# Included from the top-level CMakeLists.txt before any target, for MinGW-w64 builds.
#
# - The linker writes no link time into the PE header (the field stays 0).
# - No build folder reaches __FILE__ or debug information: the source and build folders are
#   written relative.
# - Resources compiled in by AUTORCC use format 1, which keeps no file times (later formats
#   store each file's modification time, which differs between checkouts), and no zstd,
#   which our Windows Qt is built without and could not read.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
add_link_options(-Wl,--no-insert-timestamp)
set(CMAKE_AUTORCC_OPTIONS --format-version 1 --no-zstd)
