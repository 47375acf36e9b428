# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Run at install time (cmake/InstallWindows.cmake): installs beside the game the DLLs that it
# imports from Qt and the MinGW runtime, found by reading its imports with objdump.
#   GLOAMRUN_EXE        the game's executable
#   GLOAMRUN_DLL_DIRS   folders to look for the DLLs in
#   GLOAMRUN_OBJDUMP    MinGW's objdump
#   GLOAMRUN_STRIP      MinGW's strip: the runtime DLLs come with their symbols
# Windows names are case-insensitive; CMake's resolver lower-cases the imported names and so
# misses "Qt6Core.dll" on a case-sensitive file system: those are matched here by hand.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${GLOAMRUN_OBJDUMP})
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES ${GLOAMRUN_EXE}
  DIRECTORIES ${GLOAMRUN_DLL_DIRS}
  # Only Qt's and MinGW's DLLs travel with the game; the rest is Windows itself.
  PRE_INCLUDE_REGEXES "^[Qq]t6" "^lib(stdc\\+\\+|gcc_s|winpthread)"
  PRE_EXCLUDE_REGEXES ".*"
  RESOLVED_DEPENDENCIES_VAR dlls
  UNRESOLVED_DEPENDENCIES_VAR unresolved)

foreach(name IN LISTS unresolved)
  set(found "")
  foreach(dir IN LISTS GLOAMRUN_DLL_DIRS)
    file(GLOB candidates "${dir}/*.dll")
    foreach(candidate IN LISTS candidates)
      get_filename_component(candidate_name ${candidate} NAME)
      string(TOLOWER "${candidate_name}" candidate_lower)
      string(TOLOWER "${name}" name_lower)
      if(candidate_lower STREQUAL name_lower AND NOT found)
        set(found ${candidate})
      endif()
    endforeach()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "A DLL the game needs was not found: ${name}")
  endif()
  list(APPEND dlls ${found})
endforeach()

file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}" TYPE SHARED_LIBRARY FILES ${dlls})
foreach(dll IN LISTS dlls)
  get_filename_component(name ${dll} NAME)
  execute_process(COMMAND ${GLOAMRUN_STRIP} --strip-unneeded "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${name}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
