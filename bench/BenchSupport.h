// SPDX-License-Identifier: MIT
// What the benchmarks share: a temporary directory to work in, left behind by none of them.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "platform/Files.h"

// A fresh temporary directory, made the current directory at the first call and removed when
// the benchmark program ends; later calls return the same one.
inline const std::filesystem::path& EnterBenchDirectory(const std::string& prefix) {
  struct Directory {
    std::filesystem::path path;
    explicit Directory(const std::string& name) {
      std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
      path = mkdtemp(pattern.data());
      std::filesystem::current_path(path);
    }
    // Runs after the file channels are gone; files still open there may be removed anyway.
    ~Directory() {
      std::error_code ignored;
      std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
      std::filesystem::remove_all(path, ignored);
    }
  };
  static Directory directory(prefix);
  return directory.path;
}

// Writes the bytes as BENCH.LOG in the current directory and opens it as the loaded logbook,
// its index rebuilt.
inline void OpenBenchLogbook(const std::string& bytes) {
  platform::FileCloseAll();
  std::ofstream("BENCH.LOG", std::ios::binary) << bytes;
  Program().logbookName = "BENCH";
  Log().lastLoadedName = "BENCH";
  OpenLogFiles();
  RebuildIndex(false);
}
