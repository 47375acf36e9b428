#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Gloamrun (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh
bash scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"

cmake --preset release -DBUILD_TESTING=OFF -DGLOAMRUN_BENCH=OFF >/dev/null
cmake --build --preset release -j"$(nproc)"
exec ./build/release/window/gloamrun "$@"
