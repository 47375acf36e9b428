# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# CPack set-up of Gloamrun for Windows (included from cmake/Packaging.cmake, which sets the
# package's name, version and descriptions). `cpack` in the build directory makes
#   gloamrun-<version>-win64.zip    the game's folder, to unpack anywhere and play
#   gloamrun-<version>-win64.exe    an NSIS installer: Start-menu shortcut, uninstaller
# from the component "Runtime" of the install rules (cmake/InstallWindows.cmake).
set(CPACK_GENERATOR "ZIP;NSIS64")
set(CPACK_PACKAGE_FILE_NAME "gloamrun-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Gloamrun")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Gloamrun")
set(CPACK_PACKAGE_EXECUTABLES gloamrun Gloamrun)  # the Start-menu shortcut

set(_icon ${PROJECT_SOURCE_DIR}/resources/icons/gloamrun.ico)
set(CPACK_NSIS_PACKAGE_NAME "Gloamrun")
set(CPACK_NSIS_DISPLAY_NAME "Gloamrun")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_NSIS_MUI_ICON ${_icon})
set(CPACK_NSIS_MUI_UNIICON ${_icon})
set(CPACK_NSIS_INSTALLED_ICON_NAME "gloamrun.exe")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit Unicode installer: the install folder may have any letters, and a 64-bit Windows
# (or Wine) needs no 32-bit subsystem to run it. Once the uninstaller has removed the game, it
# also removes the vendor's registry key and the folder that held the game's folder, each
# only when nothing else is left in it (CPack's own steps stop one level short).
string(JOIN "\n" CPACK_NSIS_DEFINES
  "Target amd64-unicode"
  "Function un.onUninstSuccess"
  "  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\""
  "  RMDir \"$INSTDIR\\..\""
  "FunctionEnd")
if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
  set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
endif()

include(CPack)
