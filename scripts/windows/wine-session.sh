#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs COMMAND (a run of the cross-built tests) with the tests' Wine server held from before it
# starts until after it ends, whichever way it ends (wine-server.sh says why), so that each
# test's program, started through wine-run.sh, finds the server up:
#
#   wine-session.sh COMMAND [ARGS...]
#
# Exits with COMMAND's status. The prefix is wine-run.sh's, made here when needed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/windows/wine-server.sh
source "$here/wine-server.sh"
[[ $# -gt 0 ]] || { echo "usage: wine-session.sh COMMAND [ARGS...]" >&2; exit 2; }
trap release_wine_server EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
hold_wine_server bash "$here/wine-run.sh"
"$@"
