// SPDX-License-Identifier: MIT
// A directory of its own for a fuzz target's files, under $TMPDIR (or /tmp), removed when the
// run ends; a target that works in it makes it the current directory.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

inline const std::string& FuzzTempDir() {
  // Never freed: the removal at exit runs after the static objects are gone.
  static const std::string* dir = [] {
    auto* path = new std::string(
        (std::filesystem::temp_directory_path() / "logwbl-fuzz-XXXXXX").string());
    if (mkdtemp(path->data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(FuzzTempDir(), ignored);
    });
    return path;
  }();
  return *dir;
}

// Makes the directory the current one.
inline void EnterFuzzTempDir() {
  if (chdir(FuzzTempDir().c_str()) != 0) std::abort();
}
