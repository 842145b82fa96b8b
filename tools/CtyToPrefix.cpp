// SPDX-License-Identifier: MIT
// Writes PREFIX.LIB from the amateur country file cty.dat, so the shipped file can be
// regenerated from a newer country file: CtyToPrefix CTY.DAT [PREFIX.LIB]
#include <fstream>
#include <iostream>
#include <sstream>

#include "dxdata/CtyConvert.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: " << argv[0] << " CTY.DAT [PREFIX.LIB]\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[0] << ": cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  CtyConversion result = ConvertCtyToPrefixLib(text.str());
  if (result.lines == 0) {
    std::cerr << argv[0] << ": no prefixes found in " << argv[1] << "\n";
    return 1;
  }
  std::string outName = argc == 3 ? argv[2] : "PREFIX.LIB";
  std::string tempName = outName + ".new";
  {
    std::ofstream out(tempName, std::ios::binary | std::ios::trunc);
    out << result.prefixLib;
    if (!out.flush()) {
      std::cerr << argv[0] << ": cannot write " << tempName << "\n";
      return 1;
    }
  }
  if (std::rename(tempName.c_str(), outName.c_str()) != 0) {
    std::cerr << argv[0] << ": cannot replace " << outName << "\n";
    return 1;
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
