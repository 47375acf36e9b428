# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Install rules of Gloamrun on Windows (included from cmake/Install.cmake). The game is one
# folder that depends on nothing outside it:
#
#   gloamrun.exe
#   Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll              the Qt libraries the game links
#   libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll   the MinGW runtime
#   platforms/qwindows.dll                             Qt's Windows platform (window, UI Automation)
#   styles/qwindowsvistastyle.dll                      native look of buttons and message boxes
#
# Qt looks for its plugins beside the program, so no qt.conf is needed. The DLLs are found
# by reading the executable's imports (objdump), not listed by hand.
if(NOT TARGET gloamrun)
  return()
endif()

find_program(GLOAMRUN_MINGW_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)

find_package(Qt6 REQUIRED COMPONENTS Core)
get_target_property(_qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(_qt_bin ${_qt_core_dll} DIRECTORY)
get_filename_component(_qt_plugins ${_qt_bin}/../plugins ABSOLUTE)
# The MinGW runtime: in Debian's cross compiler's folders, or beside a native compiler.
get_filename_component(_compiler_bin ${CMAKE_CXX_COMPILER} DIRECTORY)
set(_mingw_runtime_dirs /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib
    ${_compiler_bin})

install(TARGETS gloamrun RUNTIME DESTINATION . COMPONENT Runtime)
# CMake reads the imports at install time (install(RUNTIME_DEPENDENCIES) refuses to when
# cross-compiling, though the PE reader it uses is the same). Only Qt's and MinGW's DLLs
# travel with the game; the rest is Windows itself.
install(CODE "
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
  set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND [[${GLOAMRUN_MINGW_OBJDUMP}]])
  file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES [[$<TARGET_FILE:gloamrun>]]
    DIRECTORIES [[${_qt_bin}]] ${_mingw_runtime_dirs}
    PRE_INCLUDE_REGEXES [[^[Qq]t6]] [[^lib(stdc\\+\\+|gcc_s|winpthread)]]
    PRE_EXCLUDE_REGEXES [[.*]]
    RESOLVED_DEPENDENCIES_VAR dlls
    UNRESOLVED_DEPENDENCIES_VAR missing)
  if(missing)
    message(FATAL_ERROR \"DLLs of the game not found: \${missing}\")
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}\" TYPE SHARED_LIBRARY FILES \${dlls})
" COMPONENT Runtime)
install(FILES ${_qt_plugins}/platforms/qwindows.dll DESTINATION platforms COMPONENT Runtime)
install(FILES ${_qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION styles COMPONENT Runtime)
