// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads an embedded image whose format is known. Naming the format and turning off
// detection keeps Qt from loading every image plugin to probe the bytes.
#pragma once

#include <QImage>
#include <QString>

QImage ReadImage(const QString& path, const char* format);
