// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One start of a program under measurement: its process, the moment just before its exec,
// and its peak resident memory. The process is killed and reaped with this object at the
// latest.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

class TLaunchedProgram {
 public:
  using TClock = std::chrono::steady_clock;

  // Forks and execs `path` with no arguments and this process's environment, in which each
  // "NAME=value" of `overrides` replaces or adds that variable. Its output is dropped; its
  // error stream is kept for ExitReport. Returns once the exec has happened; throws
  // std::runtime_error if it could not.
  TLaunchedProgram(const std::string& path, const std::vector<std::string>& overrides);
  ~TLaunchedProgram();
  TLaunchedProgram(const TLaunchedProgram&) = delete;
  TLaunchedProgram& operator=(const TLaunchedProgram&) = delete;

  // The time the child read just before it called exec, on the same clock as TClock::now().
  TClock::time_point ExecStart() const { return execStart; }

  // True while the process has not ended; reaps it once it has.
  bool Running();

  // The process's peak resident set size so far (VmHWM), in KiB; -1 if it cannot be read.
  long PeakResidentKiB() const;

  // Kills the process (SIGKILL) if it is still running and reaps it.
  void KillAndReap();

  // How the process ended, and what it wrote to its error stream; for a failure report.
  std::string ExitReport();

 private:
  pid_t pid = -1;
  bool reaped = false;
  int status = 0;
  TClock::time_point execStart;
  std::FILE* errors = nullptr;
};
