// SPDX-License-Identifier: MIT
// Entities of the DXCC list by number: DXCC.LIB (written from cty.csv beside PREFIX.LIB)
// joined to the PREFIX.LIB lines, so a call gives its entity number, continent and zones.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct DxccEntity {
  int number = 0;               // ADIF entity number
  std::string primary;          // the entity's primary prefix ("" for a deleted entity)
  std::string continent;
  int cqZone = 0;
  int ituZone = 0;
  bool deleted = false;         // no longer on the DXCC list
  std::string name;
};

// What a call's prefix or exact-call entry says; number 0 when no entity is known.
struct DxccMatch {
  int number = 0;
  std::string continent;
  int cqZone = 0;
  int ituZone = 0;
};

struct DxccTableState {
  std::vector<DxccEntity> entities;                    // in file order
  std::unordered_map<int, size_t> byNumber;            // the plain entity of each number
  std::unordered_map<std::string, size_t> byName;      // upper-case name, deleted entities
  std::unordered_map<std::string, DxccMatch> exactCalls;
  std::vector<uint64_t> exactFilter;                   // bit per call hash: maybe an exact call
  std::vector<uint64_t> keyCodes;                      // PREFIX.LIB keys, an open-address table
  std::vector<int> keyLines;                           // ... and the first line (0-based) of each
  std::vector<DxccMatch> lines;                        // per PREFIX.LIB line
  bool loaded = false;                                 // a DXCC.LIB was read
  bool tried = false;                                  // loading or building was done
};

DxccTableState& DxccTable();

// Reads DXCC.LIB beside the loaded PREFIX.LIB (else the installed one) and joins it to
// PREFIX.LIB's lines; without DXCC.LIB no call has an entity number.
void LoadDxccTable();
// The table, loaded at its first use: it is needed only for the awards and their marks, so a
// start-up without them does not pay for it.
const DxccTableState& DxccTableInUse();

// The table from the two files' bytes.
void BuildDxccTable(const std::string& dxccText, const std::string& prefixBytes,
                    DxccTableState& table);

// The entity of a call: an exact-call entry first (the whole call, then its country part),
// else the first PREFIX.LIB line whose key begins the call's country part.
DxccMatch DxccOf(const DxccTableState& table, const std::string& call);

// The entity with the number, or null.
const DxccEntity* DxccEntityOf(const DxccTableState& table, int number);

// A deleted entity whose name the text is (case and blanks aside), or null.
const DxccEntity* DeletedEntityNamed(const DxccTableState& table, const std::string& name);
