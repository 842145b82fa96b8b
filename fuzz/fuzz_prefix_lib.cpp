// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as PREFIX.LIB. The index is built from the file, then calls
// taken from the input are looked up as the DX panel does: every matching line is read back
// from the file, decoded, and turned into the panel's country line and beam heading.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dxdata/BeamHeading.h"
#include "dxdata/DxInfo.h"
#include "dxdata/PrefixIndex.h"
#include "setup/Config.h"
#include "support/FuzzRequire.h"
#include "support/FuzzTempDir.h"

namespace {

std::string g_path;

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  Require(file != nullptr, "temporary file");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

void LookUp(const std::string& call) {
  std::string file;
  if (!ReadPrefixFile(file)) {
    Require(PrefixIndex().keys.empty(), "an indexed file reads back");
    return;
  }
  const std::string searchText = PrefixSearchText(call);
  const std::vector<std::string>& keys = PrefixIndex().keys;
  int n = 0;
  int walked = 0;
  while ((n = NextPrefixMatch(keys, searchText, n)) != 0) {
    Require(n >= 1 && n <= static_cast<int>(keys.size()), "match within the index");
    Require(++walked <= static_cast<int>(keys.size()), "walk ends");
    PrefixLine line;
    Require(PrefixLineAt(file, n, line), "indexed line reads back");
    Require(line.key == keys[n - 1], "line key is the indexed key");
    Require(line.dxcc.size() == 8 && line.longitude.size() == 5, "field widths");
    (void)CountryLine(line);
    const int heading = BeamHeading(DxNumericValue(line.latitude), DxNumericValue(line.longitude));
    Require(heading >= 0 && heading <= 360, "heading range");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_path = FuzzTempDir() + "/PREFIX.LIB";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  WriteFile(g_path, bytes);
  LoadPrefixIndexFrom(g_path);
  const PrefixIndexState& index = PrefixIndex();
  Require(index.keys.size() == index.offsets.size(), "one offset per key");

  PrefixIndexState built;
  BuildPrefixIndex(bytes, built);
  Require(built.keys == index.keys && built.offsets == index.offsets, "same index from bytes");

  // Calls from the input: its first line, and each key and the text after it in the file.
  LookUp(bytes.substr(0, bytes.find_first_of("\r\n")));
  size_t lookups = 0;
  for (size_t i = 0; i < index.keys.size() && lookups < 8; ++i, ++lookups) {
    LookUp(index.keys[i]);
    const size_t at = static_cast<size_t>(index.offsets[i]);
    LookUp(bytes.substr(at + 5, 12));
  }
  Cfg().longitudeText = bytes.substr(size / 2, 6);   // the own position, too, from the input
  LookUp(bytes.substr(size / 3, 10));
  Cfg() = Config{};
  (void)DecodePrefixLine(bytes);
  return 0;
}
