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
# The imports are read at install time (install(RUNTIME_DEPENDENCIES) refuses to when
# cross-compiling, though the PE reader it uses is the same).
install(CODE "
  set(GLOAMRUN_EXE [[$<TARGET_FILE:gloamrun>]])
  set(GLOAMRUN_DLL_DIRS [[${_qt_bin};${_mingw_runtime_dirs}]])
  set(GLOAMRUN_OBJDUMP [[${GLOAMRUN_MINGW_OBJDUMP}]])
  set(GLOAMRUN_STRIP [[${CMAKE_STRIP}]])
  include([[${CMAKE_CURRENT_LIST_DIR}/WindowsRuntimeDlls.cmake]])
" COMPONENT Runtime)
install(FILES ${_qt_plugins}/platforms/qwindows.dll DESTINATION platforms COMPONENT Runtime)
install(FILES ${_qt_plugins}/styles/qwindowsvistastyle.dll DESTINATION styles COMPONENT Runtime)
