// SPDX-License-Identifier: MIT
// Runs steps in a child process for which one file may only be read while its directory may
// be written, the way a logbook of another user or without write permission is met. Root
// writes into any file, so as root the child gives up root; otherwise the file loses its
// write permission. The steps' text comes back to the parent, which makes the checks.
#pragma once
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

inline std::string RunWithReadOnlyFile(const std::string& file,
                                       const std::function<std::string()>& steps) {
  chmod(file.c_str(), 0444);
  chmod(".", 0777);
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(2);
    std::string text;
    try {
      text = steps();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
    }
    const char* at = text.data();
    size_t left = text.size();
    while (left > 0) {
      ssize_t n = write(fds[1], at, left);
      if (n <= 0) _exit(3);
      at += n;
      left -= static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod(".", 0755);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed";
  return text;
}
