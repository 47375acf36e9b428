// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "launched_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace {

// This process's environment with `overrides` applied, as execve wants it.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& overrides) {
  std::vector<std::string> result;
  auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string current(*entry);
    bool replaced = false;
    for (const std::string& o : overrides) replaced = replaced || name(o) == name(current);
    if (!replaced) result.push_back(current);
  }
  result.insert(result.end(), overrides.begin(), overrides.end());
  return result;
}

// Reads exactly `size` bytes unless the other end closes first; returns the count read.
std::size_t ReadFully(int fd, void* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, static_cast<char*>(data) + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

}  // namespace

TLaunchedProgram::TLaunchedProgram(const std::string& path,
                                   const std::vector<std::string>& overrides) {
  // Everything the child needs is made before fork: after it, the child only calls
  // async-signal-safe functions.
  const std::vector<std::string> environment = ChildEnvironment(overrides);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  errors = std::tmpfile();
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // The child reports through this pipe: its clock just before exec, then, only if exec
  // failed, its errno. The pipe closes on a successful exec.
  int report[2];
  if (errors == nullptr || devNull < 0 || pipe2(report, O_CLOEXEC) != 0) {
    throw std::runtime_error("cannot prepare to start " + path);
  }
  // Only the child's standard error, a copy made by dup2, outlives its exec.
  fcntl(fileno(errors), F_SETFD, FD_CLOEXEC);

  pid = fork();
  if (pid == 0) {
    dup2(devNull, STDOUT_FILENO);
    dup2(fileno(errors), STDERR_FILENO);
    const std::int64_t now = TClock::now().time_since_epoch().count();
    write(report[1], &now, sizeof now);
    execve(path.c_str(), argv, envp.data());
    const int error = errno;
    write(report[1], &error, sizeof error);
    _exit(127);
  }
  close(report[1]);
  close(devNull);
  if (pid < 0) {
    close(report[0]);
    throw std::runtime_error("cannot fork to start " + path);
  }
  std::int64_t startTicks = 0;
  int execError = 0;
  const bool stamped = ReadFully(report[0], &startTicks, sizeof startTicks) == sizeof startTicks;
  const bool failed = ReadFully(report[0], &execError, sizeof execError) == sizeof execError;
  close(report[0]);
  if (!stamped || failed) {
    KillAndReap();
    throw std::runtime_error("cannot run " + path + ": " + std::strerror(execError));
  }
  execStart = TClock::time_point(TClock::duration(startTicks));
}

TLaunchedProgram::~TLaunchedProgram() {
  KillAndReap();
  if (errors != nullptr) std::fclose(errors);
}

bool TLaunchedProgram::Running() {
  if (reaped) return false;
  if (waitpid(pid, &status, WNOHANG) == 0) return true;
  reaped = true;
  return false;
}

long TLaunchedProgram::PeakResidentKiB() const {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void TLaunchedProgram::KillAndReap() {
  if (reaped || pid <= 0) return;
  kill(pid, SIGKILL);
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  reaped = true;
}

std::string TLaunchedProgram::ExitReport() {
  std::string report;
  if (Running()) {
    report = "still running";
  } else if (WIFEXITED(status)) {
    report = "exited with status " + std::to_string(WEXITSTATUS(status));
  } else if (WIFSIGNALED(status)) {
    report = std::string("ended by signal ") + strsignal(WTERMSIG(status));
  }
  std::rewind(errors);
  char chunk[4096];
  std::string said;
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, errors)) > 0;) said.append(chunk, n);
  if (!said.empty()) report += "; its error output:\n" + said;
  return report;
}
