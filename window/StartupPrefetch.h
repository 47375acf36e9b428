// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up work that needs no window system, done on the second core while the main thread
// connects to the display: fontconfig's one-time reading of its configuration and font
// caches, which the first text on screen otherwise waits for, and the decoding of the title
// picture and of the application icon. Without Start, each picture is decoded when it is
// taken and fonts load as usual.
// The prefetch also asks fontconfig which installed family stands for the window's "Arial",
// as fontconfig would answer Qt, so that Qt need not search its fallbacks on the main thread.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include "JpegDecoder.h"

namespace StartupPrefetch {

// Begins the work on one helper thread (on Linux; on Windows everything is done when it is
// taken). Call once, before the QApplication is created. The helper ends when the title
// picture is taken, or else at Finish.
void Start();

// Ends the helper, whatever has been taken: a helper waiting for the title's box is told that
// none will come, and joined. Runs by itself at exit (from main's return or exit()), so that
// a program that ends before its window exists ends cleanly; calling it again does nothing.
void Finish();

// Returns when fontconfig is ready. Call before the first widget is created, so that Qt and
// the prefetch never load fontconfig's configuration at the same time.
void AwaitFonts();

// The installed family that fontconfig gives for family, if the prefetch resolved it (it
// resolves "Arial"); else family itself. Valid after AwaitFonts.
QString InstalledFamily(const QString& family);

// The application icon's images, 16 to 64 pixels: the prefetched ones, else decoded now.
QList<QImage> TakeIconImages();

// Tells the helper the box the title picture is shown in, once the window knows it: the
// helper fits the picture into it while the window goes on with its fonts. Without Start
// it does nothing.
void FitTitleInto(QSize box);

// The title picture: the prefetched one, fitted if FitTitleInto came first, else a decode
// now.
TJpegResult TakeTitlePicture();

}  // namespace StartupPrefetch
