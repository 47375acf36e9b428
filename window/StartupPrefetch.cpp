// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartupPrefetch.h"

#ifdef GLOAMRUN_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <QCoreApplication>
#include <cstdlib>
#include <future>
#include <thread>

#include "GameResources.h"
#include "ImageFile.h"
#include "PictureFit.h"

namespace StartupPrefetch {
namespace {

// The picture of the window's picture label, from uGame.ui at build time (CMakeLists.txt).
const QString kTitlePath = QStringLiteral(GLOAMRUN_TITLE_PICTURE);
// Every caption of the window is bold Arial.
constexpr const char* kWindowFont = "Arial:bold";
const QString kWindowFamily = QStringLiteral("Arial");

// One helper thread, so that start-up keeps at most two threads busy on a two-core machine:
// fonts first, which the main thread waits for once the application exists, then the title
// picture, decoded while the main thread builds the window.
//
// The pictures are decoded with Qt, whose process-wide objects the program's end destroys
// (the application first, then Qt's statics, each in the reverse order of its making). So the
// helper touches Qt only once the main thread has let it (Allow), which the main thread does
// once the application exists, and the helper is joined before the application is destroyed
// (a post routine of the application) or, where the program ends before, at exit.
std::thread helper;
std::promise<QString> fontsReady;  // the installed family for kWindowFont, or empty
std::future<QString> fonts;
std::promise<bool> qtWork;  // false: the program is ending, the helper stops after the fonts
bool qtWorkDecided = false;
std::promise<TJpegResult> titleDecoded;
std::future<TJpegResult> title;
std::promise<QSize> titleBox;  // empty: do not fit
bool titleBoxGiven = false;
std::promise<QList<QImage>> iconDecoded;
std::future<QList<QImage>> icon;
QString windowFamilyInstalled;

QList<QImage> DecodeIcon() {
  QList<QImage> images;
  for (const int size : {16, 24, 32, 48, 64}) {
    images.append(ReadImage(QStringLiteral(":/icons/gloamrun-%1.png").arg(size), "PNG"));
  }
  return images;
}

// The installed family that stands for the window's font, as Qt would find it; empty where
// Qt asks the system by name (Windows, which has Arial) or fontconfig fails.
QString MatchWindowFamily() {
  QString family;
#ifdef GLOAMRUN_FONTCONFIG
  if (!FcInit()) return family;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kWindowFont));
  if (wanted == nullptr) return family;
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, wanted, &result)) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
      family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(wanted);
#endif
  return family;
}

// The application exists: the helper may go on to the pictures. Main thread only.
void Allow() {
  if (qtWorkDecided) return;
  qtWorkDecided = true;
  qtWork.set_value(true);
  qAddPostRoutine(Finish);
  // For a program that leaves by exit(), without destroying its application: exit handlers
  // and Qt's statics go in the reverse order of their making, so made now, Finish runs before
  // the statics that the application made (and the helper may be using) are destroyed.
  std::atexit(Finish);
}

}  // namespace

void Start() {
  RegisterGameResources();
#ifdef Q_OS_WIN
  // Windows has no fontconfig to warm up, and the pictures decode in a few milliseconds: no
  // helper thread there. (With MinGW, a plain std::thread that used Qt also crashes as it
  // ends, in Qt's clean-up of its per-thread regular-expression stack.)
  return;
#endif
  fonts = fontsReady.get_future();
  title = titleDecoded.get_future();
  icon = iconDecoded.get_future();
  helper = std::thread([allowed = qtWork.get_future()]() mutable {
    fontsReady.set_value(MatchWindowFamily());
    if (!allowed.get()) return;
    iconDecoded.set_value(DecodeIcon());
    TJpegResult decoded = DecodeJpegResource(kTitlePath);
    // Fitting paints, and a QPainter needs the application: the box comes from the window,
    // which exists only after it.
    const QSize box = titleBox.get_future().get();
    if (!box.isEmpty() && !decoded.image.isNull()) decoded.image = FitPicture(decoded.image, box);
    titleDecoded.set_value(std::move(decoded));
  });
  // A program may end before its window has taken the title, even before its application
  // exists: the helper must not outlive it.
  std::atexit(Finish);
}

void AwaitFonts() {
  if (!fonts.valid()) return;
  windowFamilyInstalled = fonts.get();
  Allow();
}

QString InstalledFamily(const QString& family) {
  if (family == kWindowFamily && !windowFamilyInstalled.isEmpty()) return windowFamilyInstalled;
  return family;
}

QList<QImage> TakeIconImages() {
  if (!icon.valid()) return DecodeIcon();
  Allow();
  return icon.get();
}

void FitTitleInto(QSize box) {
  if (!title.valid() || titleBoxGiven) return;
  Allow();
  titleBoxGiven = true;
  titleBox.set_value(box);
}

TJpegResult TakeTitlePicture() {
  if (!title.valid()) return DecodeJpegResource(kTitlePath);
  FitTitleInto(QSize());  // the helper waits for a box; without one it fits nothing
  TJpegResult decoded = title.get();
  helper.join();
  return decoded;
}

void Finish() {
  if (!helper.joinable()) return;
#ifdef GLOAMRUN_FONTCONFIG
  const bool applicationCame = qtWorkDecided;
#endif
  if (!qtWorkDecided) {
    qtWorkDecided = true;
    qtWork.set_value(false);
  }
  FitTitleInto(QSize());
  helper.join();
#ifdef GLOAMRUN_FONTCONFIG
  // Qt frees fontconfig's configuration with its font database, which comes with the
  // application; without one, the configuration the helper loaded is freed here.
  if (!applicationCame) FcFini();
#endif
}

}  // namespace StartupPrefetch
