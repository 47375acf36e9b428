# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening of a Debian package build (dpkg-buildflags with DEB_BUILD_MAINT_OPTIONS=
# hardening=+all), given to every program of the Release build on Linux (included from the
# top-level CMakeLists.txt):
#   -D_FORTIFY_SOURCE=2              libc calls with a known buffer size checked (needs -O)
#   -fstack-protector-strong         stack canaries
#   -fstack-clash-protection         the stack grown a page at a time, never past its guard
#   -fcf-protection                  Intel CET: indirect branches and returns marked
#   -Wformat -Werror=format-security no printf with a format that is not a literal
#   -Wl,-z,relro -Wl,-z,now          relocations read-only after start, every symbol bound
#                                    at start (so the table of them can be read-only too)
#   PIE                              the program loaded at a random address
# Windows (PE) has none of the ELF ones and MinGW's libc no fortified calls: the Windows
# builds are left as they are. -DGLOAMRUN_HARDENING=OFF builds without (to measure it).
if(WIN32 OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
option(GLOAMRUN_HARDENING "Harden the Release build as Debian's build flags do" ON)

# Qt, built to reduce relocations, has its users compiled with -fPIC (not -fPIE), which is
# also position-independent: the executables are then linked with -pie.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

if(NOT GLOAMRUN_HARDENING)
  return()
endif()
set(release "$<AND:$<CONFIG:Release>,$<COMPILE_LANGUAGE:CXX>>")
add_compile_options(
  "$<${release}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
  "$<${release}:-fstack-protector-strong;-fstack-clash-protection;-fcf-protection>"
  "$<${release}:-Wformat;-Werror=format-security>")
add_link_options("$<$<CONFIG:Release>:LINKER:-z,relro;LINKER:-z,now>")
