// SPDX-License-Identifier: MIT
// A fresh temporary directory that a test works in; the old current directory comes back.
#pragma once
#include <unistd.h>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Moves the whole process into a newly made directory for the object's life, so relative names
// given to Write and Read land there, then goes back and deletes it.
class TempDir {
 public:
  TempDir() {
    char buf[PATH_MAX];
    old_ = getcwd(buf, sizeof buf) ? buf : "/";
    std::string tmpl = (std::filesystem::temp_directory_path() / "platform-XXXXXX").string();
    path_ = mkdtemp(tmpl.data());
    if (chdir(path_.c_str()) != 0) std::abort();
  }
  ~TempDir() {
    if (chdir(old_.c_str()) != 0) std::abort();
    std::error_code ec;
    // A test may have taken the owner's rights off the directory, which would keep remove_all from
    // emptying it; errors end in ec, so the destructor does not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string old_;
  std::string path_;
};
