// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fits a picture into a box with its proportions kept, as the picture boxes show them.
#pragma once

#include <QImage>
#include <QSize>

// The picture scaled to the largest size that fits box with its proportions kept; the
// picture itself when it has that size already. Bilinear filtering: at the ratios the
// window uses it looks as good as QImage's area-averaging scale, for a fraction of the work.
QImage FitPicture(const QImage& picture, QSize box);
