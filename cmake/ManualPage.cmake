# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page gloamrun(6): docs/gloamrun.6.in, configured with the project's version and
# release date (its .TH line; GLOAMRUN_RELEASE_DATE, cmake/VersionedResources.cmake) into the
# build folder, compressed at build time (gzip -9n: no name and no time
# stamp in the header, so the bytes depend on the page alone) and installed as
# share/man/man6/gloamrun.6.gz in the component "Runtime" (included from cmake/Install.cmake).
set(GLOAMRUN_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/gloamrun.6)
configure_file(${PROJECT_SOURCE_DIR}/docs/gloamrun.6.in ${GLOAMRUN_MAN_PAGE} @ONLY)
set(man_page_gz ${CMAKE_CURRENT_BINARY_DIR}/gloamrun.6.gz)
add_custom_command(OUTPUT ${man_page_gz}
  COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${GLOAMRUN_MAN_PAGE} ${man_page_gz}
  DEPENDS ${GLOAMRUN_MAN_PAGE}
  COMMENT "Compressing the manual page gloamrun.6"
  VERBATIM)
add_custom_target(gloamrun_man_page ALL DEPENDS ${man_page_gz})
install(FILES ${man_page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT Runtime)
