// SPDX-License-Identifier: MIT
// What both backends share about processes: shell quoting, the shell, where the program and its
// reference files are.
#include <unistd.h>
#include <climits>
#include <cstdlib>
#include "platform/Files.h"
#include "platform/Process.h"

namespace platform {

// Wraps the value in single quotes, inside which a POSIX shell expands nothing; an empty value
// becomes '' and so remains an argument.
std::string ShellQuote(const std::string& value) {
  std::string out = "'";
  for (char c : value) {
    if (c == '\'') {
      // A single quote cannot be escaped inside single quotes, so close, add an escaped one and
      // reopen: it's becomes 'it'\''s'.
      out += "'\\''";
    } else {
      out += c;
    }
  }
  out += "'";
  return out;
}

std::string ShellPath() { return "/bin/sh"; }

std::string InteractiveShellPath() {
  const char* user = std::getenv("SHELL");
  return user && *user ? user : ShellPath();
}

std::string ExecutableDirectory() {
  char buf[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  // readlink adds no terminating null, so the length must come from n.
  std::string path(buf, static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For a program directly in the root, substr would give an empty string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The first directory holding name as a file wins, so LOGWBL_DATA overrides the others; "" when
// none has it.
std::string DataFilePath(const std::string& name) {
  std::string dirs[4];
  if (const char* env = std::getenv("LOGWBL_DATA")) dirs[0] = env;
  dirs[1] = ExecutableDirectory() + "/../share/log-wbl";
  dirs[2] = LOGWBL_DATA_DIR;
  dirs[3] = LOGWBL_SOURCE_DATA_DIR;
  for (const std::string& dir : dirs) {
    // An empty entry would otherwise search the root directory.
    if (dir.empty()) continue;
    std::string candidate = ResolvePath(dir + "/" + name);
    if (PathKindOf(candidate) == PathKind::File) return candidate;
  }
  return "";
}

}  // namespace platform
