// SPDX-License-Identifier: MIT
// Conversion of the amateur country file cty.dat into PREFIX.LIB lines.
#pragma once
#include <string>
#include <vector>

struct CtyConversion {
  std::string prefixLib;             // the PREFIX.LIB bytes: 80-byte lines with CR LF
  std::string dxccLib;               // the DXCC.LIB text (from cty.csv only)
  int entities = 0;                  // entity records read
  int lines = 0;                     // lines written
  int exactCallsSkipped = 0;         // "=CALL" entries: a prefix key cannot hold them
  int longPrefixesSkipped = 0;       // keys longer than 5 characters
  int oddPrefixesSkipped = 0;        // keys with characters a callsign never has
  int duplicatesDropped = 0;         // a key already given by an earlier entity
  int badRecords = 0;                // records without the eight header fields
  std::vector<std::string> primaryKeysAdded;     // entities keyed by their primary prefix
  std::vector<std::string> entitiesWithoutLines; // entities the format cannot hold at all
};

// Every plain prefix of every entity becomes a line (keys of at most 5 characters), with the
// per-prefix zone, position and continent overrides applied; the lines are ordered longest
// key first, so that the first matching line is the longest matching prefix.
CtyConversion ConvertCtyToPrefixLib(const std::string& ctyText);

// The same lines from cty.csv, which also gives every entity's DXCC number: DXCC.LIB then
// lists the entities ("number,primary,continent,cq,itu,deleted,name"), the exact calls
// ("=CALL,number,continent,cq,itu") and the deleted entities of the DXCC list.
CtyConversion ConvertCtyCsvToPrefixLib(const std::string& csvText);
