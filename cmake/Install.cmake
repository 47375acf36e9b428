# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules of Gloamrun (included from the top-level CMakeLists.txt).
#
#   bin/gloamrun                                    the game (GLOAMRUN_INSTALL_BINDIR)
#   share/man/man6/gloamrun.6.gz                    the manual page (cmake/ManualPage.cmake)
#   share/applications/<id>.desktop                 desktop entry
#   share/metainfo/<id>.metainfo.xml                AppStream metainfo
#   share/icons/hicolor/NxN/apps/<id>.png           N = 16, 24, 32, 48, 64
#   share/icons/hicolor/scalable/apps/<id>.svg
#
# <id> is the application id GLOAMRUN_APP_ID (cmake/AppId.cmake); the desktop entry's Icon=
# names it. Everything is in the component "Runtime", which is what the package
# (cmake/Packaging.cmake) holds; the Debian package moves the game to /usr/games.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallWindows.cmake)
  return()
endif()
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/AppId.cmake)

# Where the game goes, relative to the prefix: bin/ unless told otherwise (a distribution
# that puts games apart sets -DGLOAMRUN_INSTALL_BINDIR=games).
set(GLOAMRUN_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Folder of the installed game, relative to the prefix")

if(TARGET gloamrun)
  install(TARGETS gloamrun RUNTIME DESTINATION ${GLOAMRUN_INSTALL_BINDIR} COMPONENT Runtime)

  if(UNIX AND NOT APPLE)
    set(linux_dir ${PROJECT_SOURCE_DIR}/resources/linux)
    set(icons_dir ${PROJECT_SOURCE_DIR}/resources/icons)
    install(FILES ${linux_dir}/${GLOAMRUN_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
    install(FILES ${GLOAMRUN_METAINFO_FILE}  # configured (cmake/VersionedResources.cmake)
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
    foreach(size 16 24 32 48 64)
      install(FILES ${icons_dir}/gloamrun-${size}.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
              RENAME ${GLOAMRUN_APP_ID}.png COMPONENT Runtime)
    endforeach()
    install(FILES ${icons_dir}/gloamrun.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${GLOAMRUN_APP_ID}.svg COMPONENT Runtime)
    include(${CMAKE_CURRENT_LIST_DIR}/ManualPage.cmake)
  endif()
endif()
