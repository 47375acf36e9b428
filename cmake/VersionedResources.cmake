# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The resource files that carry the project's version (project(VERSION)), configured into the
# build folder (included from the top-level CMakeLists.txt):
#   GLOAMRUN_RC_FILE          resources/windows/gloamrun.rc: the version record, numeric and
#                             as text; its product version text stays "1.0.0.0"
#   GLOAMRUN_RC_INCLUDE_DIR   where the resource compiler finds the icon the .rc names
#   GLOAMRUN_MANIFEST_FILE    resources/windows/gloamrun.manifest, beside the .rc that includes it
#   GLOAMRUN_METAINFO_FILE    resources/linux/<id>.metainfo.xml: the newest release, of
#                             GLOAMRUN_RELEASE_DATE
# The manual page (cmake/ManualPage.cmake) and the Debian changelog (cmake/Packaging.cmake)
# are configured where they are made.
#   GLOAMRUN_RELEASE_DATE     the changelog's newest date (2026-12-15; cmake/ReleaseDate.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/AppId.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)

gloamrun_changelog_date(GLOAMRUN_RELEASE_DATE +%F "${PROJECT_SOURCE_DIR}")

string(REPLACE "." "," GLOAMRUN_VERSION_COMMAS "${PROJECT_VERSION}")
set(GLOAMRUN_RC_FILE ${PROJECT_BINARY_DIR}/resources/windows/gloamrun.rc)
set(GLOAMRUN_RC_INCLUDE_DIR ${PROJECT_SOURCE_DIR}/resources/icons)
set(GLOAMRUN_MANIFEST_FILE ${PROJECT_BINARY_DIR}/resources/windows/gloamrun.manifest)
set(GLOAMRUN_METAINFO_FILE ${PROJECT_BINARY_DIR}/resources/linux/${GLOAMRUN_APP_ID}.metainfo.xml)

configure_file(${PROJECT_SOURCE_DIR}/resources/windows/gloamrun.rc.in ${GLOAMRUN_RC_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/gloamrun.manifest.in
               ${GLOAMRUN_MANIFEST_FILE} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/linux/${GLOAMRUN_APP_ID}.metainfo.xml.in
               ${GLOAMRUN_METAINFO_FILE} @ONLY)
