// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program that starts the prefetch and ends at some point of the start-up, as the game would
// if it stopped early: it must end cleanly (status 0), with the helper thread joined, in
// every order. The point is the one argument:
//   at-once            returns right after starting the prefetch, the helper still at work
//   with-application   returns once the application exists and the fonts are ready
//   exit-with-application  the same, but leaves through exit() with the application alive
//   after-icon         returns after taking the icon: the helper then waits for the title's box
//   exit-after-icon    the same, but leaves through exit() with the application still alive
//   after-window       returns after the window was built, as the game does
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "StartupPrefetch.h"
#include "uGame.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: %s at-once|with-application|exit-with-application|after-icon|"
                 "exit-after-icon|after-window\n",
                 argv[0]);
    return 2;
  }
  const char* point = argv[1];
  StartupPrefetch::Start();
  if (std::strcmp(point, "at-once") == 0) return EXIT_SUCCESS;

  int appArgc = 1;
  QApplication app(appArgc, argv);
  StartupPrefetch::AwaitFonts();
  if (std::strcmp(point, "with-application") == 0) return EXIT_SUCCESS;
  if (std::strcmp(point, "exit-with-application") == 0) std::exit(EXIT_SUCCESS);

  if (StartupPrefetch::TakeIconImages().size() != 5) return EXIT_FAILURE;
  if (std::strcmp(point, "after-icon") == 0) return EXIT_SUCCESS;
  if (std::strcmp(point, "exit-after-icon") == 0) std::exit(EXIT_SUCCESS);

  if (std::strcmp(point, "after-window") == 0) {
    const auto form = std::make_unique<TfrmGame>();
    return EXIT_SUCCESS;
  }
  std::fprintf(stderr, "unknown point: %s\n", point);
  return 2;
}
