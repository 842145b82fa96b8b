// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as LOG-WBL.CFG, read from the current directory, then the
// values derived from them; what was read must write back to a file that reads the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "setup/Config.h"
#include "setup/ConfigFile.h"
#include "setup/DerivedValues.h"
#include "setupscreen/LoadConfig.h"
#include "support/FuzzRequire.h"
#include "support/FuzzTempDir.h"

namespace {

void WriteFile(const std::string& name, const std::string& bytes) {
  FILE* file = std::fopen(name.c_str(), "wb");
  Require(file != nullptr, "temporary file");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzTempDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteFile(kConfigFileName, bytes);
  Cfg() = Config{};
  const bool complete = ReadConfigFile();
  Require(Cfg().dateFormat.size() == 8, "date format length");
  Require(Cfg().screenColour >= 0 && Cfg().screenColour <= 15, "screen colour");
  Require(Cfg().printColour >= 0 && Cfg().printColour <= 15, "print colour");
  ComputeDerivedValues();

  // Writing blanks out separators inside values, so the first written file may read back
  // with other blanks trimmed; from then on writing and reading change nothing.
  const std::string first = ConfigFileBytes(Cfg());
  Config again;
  Require(ReadConfigText(first, again), "written file reads in full");
  const std::string second = ConfigFileBytes(again);
  Config third;
  Require(ReadConfigText(second, third), "rewritten file reads in full");
  Require(ConfigFileBytes(third) == second, "write and read are stable");
  if (complete) Require(ReadConfigText(bytes, again), "same bytes read the same way");
  return 0;
}
