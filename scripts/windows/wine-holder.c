/*
 * SPDX-FileCopyrightText: 2026 The Gloamrun developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 *
 * Holds a Wine server: says the word it is given once it runs (a Windows program runs only as
 * one of its server's clients), then sleeps until it is killed. wine-server.sh builds and runs
 * it. It reads nothing: under Wine, a console program's read of a pipe that stays open ended
 * now and then as if the pipe had closed.
 */
#include <stdio.h>
#include <windows.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: wine-holder WORD\n", stderr);
    return 2;
  }
  puts(argv[1]);
  fflush(stdout);
  Sleep(INFINITE);
  return 0;
}
