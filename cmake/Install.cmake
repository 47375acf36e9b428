# Install rules of Gloamrun (included from the top-level CMakeLists.txt).
#
#   bin/gloamrun                                    the game
#   share/applications/<id>.desktop                 desktop entry
#   share/metainfo/<id>.metainfo.xml                AppStream metainfo
#   share/icons/hicolor/NxN/apps/<id>.png           N = 16, 24, 32, 48, 64
#   share/icons/hicolor/scalable/apps/<id>.svg
#
# <id> is the application id GLOAMRUN_APP_ID (cmake/AppId.cmake); the desktop entry's Icon=
# names it. Everything is in the component "Runtime", which is what the package
# (cmake/Packaging.cmake) holds.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/InstallWindows.cmake)
  return()
endif()
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/AppId.cmake)

if(TARGET gloamrun)
  install(TARGETS gloamrun RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)

  if(UNIX AND NOT APPLE)
    set(linux_dir ${PROJECT_SOURCE_DIR}/resources/linux)
    set(icons_dir ${PROJECT_SOURCE_DIR}/resources/icons)
    install(FILES ${linux_dir}/${GLOAMRUN_APP_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT Runtime)
    install(FILES ${linux_dir}/${GLOAMRUN_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT Runtime)
    foreach(size 16 24 32 48 64)
      install(FILES ${icons_dir}/gloamrun-${size}.png
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
              RENAME ${GLOAMRUN_APP_ID}.png COMPONENT Runtime)
    endforeach()
    install(FILES ${icons_dir}/gloamrun.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            RENAME ${GLOAMRUN_APP_ID}.svg COMPONENT Runtime)
  endif()
endif()
