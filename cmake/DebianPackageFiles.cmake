# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack (CPACK_PRE_BUILD_SCRIPTS, set in cmake/Packaging.cmake) once the install rules
# have filled the package's staging tree, before the .deb is made. Turns the source install
# into what Debian policy asks of a game package:
#   /usr/games/gloamrun                  the game, moved from the install rules' folder
#   /usr/share/doc/gloamrun/copyright    DEP-5, generated from the REUSE licence information
#   /usr/share/doc/gloamrun/changelog.gz the changelog, compressed with gzip -9n
# Inputs (CPACK_GLOAMRUN_* variables of CPackConfig.cmake): the source folder, the configured
# changelog and the install rules' folder of the game.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT EXISTS ${usr}/${CPACK_GLOAMRUN_BINDIR}/gloamrun)
  message(FATAL_ERROR "the staging tree ${usr} has no ${CPACK_GLOAMRUN_BINDIR}/gloamrun")
endif()

set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)

if(NOT CPACK_GLOAMRUN_BINDIR STREQUAL "games")
  file(MAKE_DIRECTORY ${usr}/games)
  file(RENAME ${usr}/${CPACK_GLOAMRUN_BINDIR}/gloamrun ${usr}/games/gloamrun)
  file(GLOB leftover ${usr}/${CPACK_GLOAMRUN_BINDIR}/*)
  if(NOT leftover)
    file(REMOVE_RECURSE ${usr}/${CPACK_GLOAMRUN_BINDIR})
  endif()
  file(CHMOD ${usr}/games PERMISSIONS ${folder_mode})
endif()

set(doc ${usr}/share/doc/gloamrun)
file(MAKE_DIRECTORY ${doc})
execute_process(
  COMMAND bash ${CPACK_GLOAMRUN_SOURCE_DIR}/scripts/debian-copyright.sh ${CPACK_GLOAMRUN_SOURCE_DIR}
  OUTPUT_FILE ${doc}/copyright
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scripts/debian-copyright.sh failed (${status}): no copyright file")
endif()
execute_process(
  COMMAND gzip -9n
  INPUT_FILE ${CPACK_GLOAMRUN_CHANGELOG}
  OUTPUT_FILE ${doc}/changelog.gz
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed (${status}) on ${CPACK_GLOAMRUN_CHANGELOG}")
endif()
file(CHMOD ${doc}/copyright ${doc}/changelog.gz PERMISSIONS ${file_mode})
file(CHMOD ${usr}/share/doc ${doc} PERMISSIONS ${folder_mode})
