// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the threads other than the main thread did, in a profile that callgrind has merged
// over all threads. Each such thread starts in the C library's start_thread and passes through
// thread plumbing in libc and Qt Core (QThread, QThreadPool) before its real work; that work
// is attributed to the object where it is entered, e.g. libQt6Gui for the thread pool's
// share of a smooth image scaling, libQt6XcbQpa for the X event reader.
#pragma once

#include <map>
#include <string>

#include "callgrind_profile.h"

struct TThreadWork {
  long long total = 0;                       // everything under start_thread
  long long plumbing = 0;                    // thread start-up and Qt's thread machinery
  std::map<std::string, long long> entered;  // the rest, by the object where work is entered
};

// A function counts as plumbing only if every call to it comes from the threads' own
// plumbing, so that code shared with the main thread never counts twice.
TThreadWork OtherThreadsWork(const TCallgrindProfile& profile);
