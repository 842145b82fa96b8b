// SPDX-License-Identifier: MIT
// A fresh temporary directory that is the current directory for the life of the object.
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

// Moves the whole process into a newly made, randomly named directory, then returns to the old one
// and deletes the new one with its contents on destruction. Write and Read are static and resolve
// relative names against the current directory, so they stay inside the temporary one only while
// an object is alive.
class SetupTempDir {
 public:
  SetupTempDir() : previous_(std::filesystem::current_path()) {
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() /
            ("logwbl-setup-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
    std::filesystem::current_path(path_);
  }
  ~SetupTempDir() {
    // Passing an error code picks the overloads that report failure instead of throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    // Deleting entries needs write and search permission on the directory, so the owner's rights
    // are put back first in case a test took them away.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  SetupTempDir(const SetupTempDir&) = delete;
  SetupTempDir& operator=(const SetupTempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
