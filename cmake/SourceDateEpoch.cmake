# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# SOURCE_DATE_EPOCH (reproducible-builds.org): the time, in seconds since 1970, that dates
# what a build makes, instead of the clock.
#
# gloamrun_source_date_epoch(<variable> <source folder>) sets <variable> to
#   - the environment's SOURCE_DATE_EPOCH, when set (a distribution's build sets its own);
#   - else, in a git checkout, the time of the last commit (git log -1 --format=%ct);
#   - else (a source archive, no git), the date of the newest entry of the changelog,
#     resources/debian/changelog.in, as Debian's package builds take it from theirs
#     (cmake/ReleaseDate.cmake).
# and <variable>_ORIGIN to which of them it is; from git, <variable>_GIT_LOG to the log of
# HEAD, which changes when the last commit does.
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)

function(gloamrun_source_date_epoch variable source_dir)
  if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(${variable} "$ENV{SOURCE_DATE_EPOCH}" PARENT_SCOPE)
    set(${variable}_ORIGIN "the environment's SOURCE_DATE_EPOCH" PARENT_SCOPE)
    return()
  endif()

  find_program(GLOAMRUN_GIT git)
  if(GLOAMRUN_GIT AND EXISTS "${source_dir}/.git")
    execute_process(
      COMMAND "${GLOAMRUN_GIT}" -C "${source_dir}" log -1 --format=%ct
      OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
      set(${variable} "${epoch}" PARENT_SCOPE)
      set(${variable}_ORIGIN "the last commit" PARENT_SCOPE)
      execute_process(
        COMMAND "${GLOAMRUN_GIT}" -C "${source_dir}" rev-parse --absolute-git-dir
        OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(EXISTS "${git_dir}/logs/HEAD")
        set(${variable}_GIT_LOG "${git_dir}/logs/HEAD" PARENT_SCOPE)
      endif()
      return()
    endif()
  endif()

  gloamrun_changelog_date(epoch +%s "${source_dir}")
  set(${variable} "${epoch}" PARENT_SCOPE)
  set(${variable}_ORIGIN "the newest changelog entry" PARENT_SCOPE)
endfunction()
