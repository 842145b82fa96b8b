// SPDX-License-Identifier: MIT
// Crash tests at exact points: a writer runs in a child process that the kernel kills the
// moment a write would take a file past a given size (a file-size limit with SIGXFSZ's
// default action), so each run dies at a known byte of the rewrite, not at a guessed time.
#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

enum class KillOutcome { Killed, Finished, Failed };

constexpr uint64_t kNoKillPoint = UINT64_MAX;

// Runs `writer` in a child that dies when a write would make a file longer than `limit`
// bytes (kNoKillPoint: never). Failed: the writer threw or the child ended any other way.
inline KillOutcome RunWithKillPoint(uint64_t limit, const std::function<void()>& writer) {
  pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_DFL);
    if (limit != kNoKillPoint) {
      rlimit lim{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      setrlimit(RLIMIT_FSIZE, &lim);
    }
    try {
      writer();
    } catch (...) {
      _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) return KillOutcome::Killed;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return KillOutcome::Finished;
  return KillOutcome::Failed;
}

// `points` kill limits spread evenly over a file of `bytes` bytes: from a kill before its
// first byte to one before its last.
inline std::vector<uint64_t> KillPointsAcross(uint64_t bytes, int points) {
  std::vector<uint64_t> limits;
  for (int i = 0; i < points; ++i) limits.push_back((bytes - 1) * i / (points - 1));
  return limits;
}

// The temporary files a killed whole-file rewrite leaves in the current directory: the names
// it makes start with "." and the name of the file it replaces.
inline std::vector<std::string> RewriteTemporariesHere() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.path().filename().string().starts_with(".")) names.push_back(entry.path().filename());
  return names;
}
