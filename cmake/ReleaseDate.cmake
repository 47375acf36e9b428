# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release date has one home: the signature line of the newest entry of the changelog,
# resources/debian/changelog.in, as in a Debian package. The metainfo's release, the manual
# page's date (cmake/VersionedResources.cmake, cmake/ManualPage.cmake) and the date of a build
# from a source tree without git (cmake/SourceDateEpoch.cmake) are read from it.
#
# gloamrun_changelog_date(<variable> <date format> <source folder>) sets <variable> to that
# date, in a format of `date`: "+%F" gives 2026-12-15, "+%s" the seconds since 1970.
include_guard(GLOBAL)

function(gloamrun_changelog_date variable format source_dir)
  set(changelog "${source_dir}/resources/debian/changelog.in")
  file(STRINGS "${changelog}" signatures REGEX "^ -- ")
  list(GET signatures 0 newest)
  if(NOT newest MATCHES "  ([A-Z][a-z][a-z], [0-9].*)$")
    message(FATAL_ERROR "${changelog}: no date in its newest signature line: ${newest}")
  endif()
  execute_process(
    COMMAND date --utc --date "${CMAKE_MATCH_1}" ${format}
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               "${changelog}")
  set(${variable} "${date}" PARENT_SCOPE)
endfunction()
