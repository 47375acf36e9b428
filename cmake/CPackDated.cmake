# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE, set in
# cmake/Packaging.cmake). CPack dates every member of the archives it writes (the .deb's ar
# members and tar entries, the gzip headers) by SOURCE_DATE_EPOCH when that is set, and by
# the clock otherwise: it is set here to the time the build was dated by when configured
# (cmake/ReproducibleBuild.cmake), so that two packages of one commit are the same bytes
# whenever they are made.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_GLOAMRUN_SOURCE_DATE_EPOCH}")
