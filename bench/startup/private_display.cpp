// SPDX-FileCopyrightText: 2026 The Gloamrun developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "private_display.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using std::chrono::steady_clock;
constexpr std::chrono::seconds kStartTimeout{10};

// Everything the server wrote to its error stream, for a failure report.
std::string ReadAll(std::FILE* file) {
  std::string text;
  std::rewind(file);
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
  return text;
}

// Reads the display number that Xvfb writes to its -displayfd once it listens; empty when
// the pipe closes or the time runs out first.
std::string ReadDisplayNumber(int fd, steady_clock::time_point deadline) {
  std::string number;
  while (steady_clock::now() < deadline) {
    pollfd ready{fd, POLLIN, 0};
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - steady_clock::now());
    if (poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) continue;
    char c;
    const ssize_t got = read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return {};
    if (c == '\n') return number;
    number.push_back(c);
  }
  return {};
}

// True once an Xlib client can open the display: the proof that the server is ready.
bool CanConnect(const std::string& name, steady_clock::time_point deadline) {
  while (steady_clock::now() < deadline) {
    if (Display* display = XOpenDisplay(name.c_str())) {
      XCloseDisplay(display);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

}  // namespace

TPrivateDisplay::TPrivateDisplay() {
  int numberPipe[2];
  if (pipe(numberPipe) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
  std::FILE* messages = std::tmpfile();
  if (messages == nullptr) throw std::runtime_error("cannot make a file for Xvfb's messages");
  const std::string fd = std::to_string(numberPipe[1]);

  server = fork();
  if (server == 0) {
    close(numberPipe[0]);
    dup2(fileno(messages), STDERR_FILENO);
    dup2(fileno(messages), STDOUT_FILENO);
    // -noreset: by default the server resets when its last client leaves, so the readiness
    // probe's own disconnect could leave the next client facing a server mid-reset.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", "-noreset", "+extension", "DAMAGE", static_cast<char*>(nullptr));
    std::fprintf(stderr, "cannot run Xvfb: %s\n", std::strerror(errno));
    _exit(127);
  }
  close(numberPipe[1]);
  const auto deadline = steady_clock::now() + kStartTimeout;
  const std::string number = server > 0 ? ReadDisplayNumber(numberPipe[0], deadline) : "";
  close(numberPipe[0]);
  if (!number.empty()) name = ":" + number;
  if (name.empty() || !CanConnect(name, deadline)) {
    if (server > 0) {
      kill(server, SIGKILL);
      waitpid(server, nullptr, 0);
    }
    const std::string said = ReadAll(messages);
    std::fclose(messages);
    throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)\n" + said);
  }
  std::fclose(messages);
}

TPrivateDisplay::~TPrivateDisplay() {
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}
