// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A Windows program for the tests of the Wine runner:
//   wine-probe exit N      returns N from main
//   wine-probe crash       writes through a null pointer (an access violation)
//   wine-probe abort       calls std::abort
//   wine-probe processes   prints the image name of each process it can see, one a line
// Anything else returns 2.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <windows.h>
// windows.h first: the tool help functions need its types.
#include <tlhelp32.h>

namespace {

int ListProcesses() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) {
    return 1;
  }
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    std::printf("%s\n", entry.szExeFile);
  }
  CloseHandle(snapshot);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "exit") == 0) {
    return std::atoi(argv[2]);
  }
  if (argc == 2 && std::strcmp(argv[1], "crash") == 0) {
    // Read from a volatile, so that the compiler cannot see the address is null and drop
    // the write.
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
  }
  if (argc == 2 && std::strcmp(argv[1], "abort") == 0) {
    std::abort();
  }
  if (argc == 2 && std::strcmp(argv[1], "processes") == 0) {
    return ListProcesses();
  }
  return 2;
}
