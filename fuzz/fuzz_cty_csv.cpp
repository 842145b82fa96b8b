// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary text as cty.csv, converted to PREFIX.LIB and DXCC.LIB and read back;
// the lines must be whole, and every call found must lead to an entity of the table.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dxdata/CtyConvert.h"
#include "dxdata/DxccTable.h"
#include "dxdata/PrefixIndex.h"
#include "support/FuzzRequire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const CtyConversion result = ConvertCtyCsvToPrefixLib(text);
  Require(result.prefixLib.size() == static_cast<size_t>(result.lines) * kPrefixLineLength,
          "whole lines");
  // Every DXCC.LIB line ends in CR LF and holds no other line end.
  size_t start = 0;
  while (start < result.dxccLib.size()) {
    const size_t end = result.dxccLib.find("\r\n", start);
    Require(end != std::string::npos, "line end");
    Require(result.dxccLib.substr(start, end - start).find_first_of("\r\n") == std::string::npos,
            "no line end inside a line");
    start = end + 2;
  }
  DxccTableState table;
  BuildDxccTable(result.dxccLib, result.prefixLib, table);
  PrefixIndexState index;
  BuildPrefixIndex(result.prefixLib, index);
  for (const std::string& key : index.keys) {
    const DxccMatch match = DxccOf(table, key + "1AB/P");
    Require(match.number == 0 || DxccEntityOf(table, match.number) != nullptr, "entity of a call");
  }
  for (const auto& [call, match] : table.exactCalls)
    Require(DxccOf(table, call).number == match.number, "exact call found");
  return 0;
}
