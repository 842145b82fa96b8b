// SPDX-License-Identifier: MIT
// Writes PREFIX.LIB from the amateur country file cty.dat, so the shipped file can be
// regenerated from a newer country file: CtyToPrefix CTY.DAT [PREFIX.LIB]. From cty.csv it
// also writes DXCC.LIB (entity numbers, exact calls) beside PREFIX.LIB.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dxdata/CtyConvert.h"

namespace {

// Reads a whole country file into memory, converts it and replaces the library files with the
// result. The ending of the input name, in upper or lower case, picks the converter, and only the
// .csv form leads to a second file, DXCC.LIB. Nothing is written until the conversion has produced
// at least one line, and the counts of what was left out are printed last, once the files are in
// place.
bool EndsWithCsv(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.size() >= 4 && name.compare(name.size() - 4, 4, ".csv") == 0;
}

// Writes through a temporary file, so a failed run leaves the old file as it was.
bool WriteReplacing(const char* program, const std::string& name, const std::string& bytes) {
  // The temporary name lies in the same directory, so the rename stays within one file system.
  const std::string tempName = name + ".new";
  {
    std::ofstream out(tempName, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing pushes the buffered bytes out, so a full disk shows up here, before the old file is
    // touched. The block then closes the stream ahead of the rename.
    if (!out.flush()) {
      std::cerr << program << ": cannot write " << tempName << "\n";
      return false;
    }
  }
  if (std::rename(tempName.c_str(), name.c_str()) != 0) {
    std::cerr << program << ": cannot replace " << name << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: " << argv[0] << " CTY.DAT [PREFIX.LIB]\n";
    // 2 means wrong arguments; failures in reading, converting or writing return 1.
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[0] << ": cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const bool csv = EndsWithCsv(argv[1]);
  CtyConversion result = csv ? ConvertCtyCsvToPrefixLib(text.str()) : ConvertCtyToPrefixLib(text.str());
  // Stops here so that a file of the wrong kind does not replace a good PREFIX.LIB with an empty
  // one.
  if (result.lines == 0) {
    std::cerr << argv[0] << ": no prefixes found in " << argv[1] << "\n";
    return 1;
  }
  std::string outName = argc == 3 ? argv[2] : "PREFIX.LIB";
  if (!WriteReplacing(argv[0], outName, result.prefixLib)) return 1;
  if (csv) {
    // Keeps the directory part with its slash: lib/PREFIX.LIB gives lib/DXCC.LIB, and a name
    // without a slash gives the current directory.
    const size_t slash = outName.find_last_of('/');
    const std::string dxccName =
        (slash == std::string::npos ? std::string() : outName.substr(0, slash + 1)) + "DXCC.LIB";
    if (!WriteReplacing(argv[0], dxccName, result.dxccLib)) return 1;
    std::cout << dxccName << ": entity numbers and exact calls\n";
  }
  std::cout << outName << ": " << result.lines << " lines from " << result.entities
            << " entities\n"
            << "  exact callsigns left out: " << result.exactCallsSkipped << "\n"
            << "  prefixes longer than 5 left out: " << result.longPrefixesSkipped << "\n"
            << "  prefixes with other characters left out: " << result.oddPrefixesSkipped << "\n"
            << "  repeated prefixes left out: " << result.duplicatesDropped << "\n"
            << "  unreadable records: " << result.badRecords << "\n";
  for (const std::string& name : result.primaryKeysAdded)
    std::cout << "  keyed by its primary prefix: " << name << "\n";
  for (const std::string& name : result.entitiesWithoutLines)
    std::cout << "  not representable: " << name << "\n";
  return 0;
}
