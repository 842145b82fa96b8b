// SPDX-License-Identifier: MIT
// DXCC.LIB and the join of its entities to PREFIX.LIB: the first matching line of a call is
// found from the keys that begin its country part, the lowest line number winning, which is
// the same line the file-order walk of the DX lookup finds.
#include "dxdata/DxccTable.h"


#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

#include "dxdata/PrefixIndex.h"
#include "logstore/Callsign.h"
#include "logstore/LogRecord.h"
#include "platform/Files.h"
#include "platform/Process.h"

namespace {

const std::string kDxccFileName = "DXCC.LIB";

// The tables a call is looked up in are flat and small, so that adding up a whole log stays
// in the processor's caches: a bit filter in front of the exact calls (most calls are none),
// and the prefix keys packed into numbers in an open-address table.
constexpr size_t kFilterBits = size_t{1} << 20;

size_t FilterBit(std::string_view call) { return std::hash<std::string_view>{}(call) & (kFilterBits - 1); }

void AddToFilter(DxccTableState& table, std::string_view call) {
  const size_t bit = FilterBit(call);
  table.exactFilter[bit / 64] |= uint64_t{1} << (bit % 64);
}

bool MaybeExact(const DxccTableState& table, std::string_view call) {
  if (table.exactFilter.empty()) return false;
  const size_t bit = FilterBit(call);
  return (table.exactFilter[bit / 64] >> (bit % 64)) & 1u;
}

// A key of at most 5 characters as a number that is never 0 (0 marks a free slot).
uint64_t KeyCode(std::string_view key) {
  uint64_t code = uint64_t{1} << 63 | static_cast<uint64_t>(key.size()) << 40;
  for (size_t i = 0; i < key.size(); ++i) code |= static_cast<uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
  return code;
}

size_t SlotOf(uint64_t code, size_t mask) { return (code * 0x9E3779B97F4A7C15ull >> 32) & mask; }

// Keeps the first line given for a key.
void AddKey(DxccTableState& table, std::string_view key, int line) {
  const uint64_t code = KeyCode(key);
  const size_t mask = table.keyCodes.size() - 1;
  for (size_t slot = SlotOf(code, mask);; slot = (slot + 1) & mask) {
    if (table.keyCodes[slot] == code) return;
    if (table.keyCodes[slot] == 0) {
      table.keyCodes[slot] = code;
      table.keyLines[slot] = line;
      return;
    }
  }
}

int FirstLineOf(const DxccTableState& table, std::string_view key) {
  if (table.keyCodes.empty()) return -1;
  const uint64_t code = KeyCode(key);
  const size_t mask = table.keyCodes.size() - 1;
  for (size_t slot = SlotOf(code, mask); table.keyCodes[slot] != 0; slot = (slot + 1) & mask)
    if (table.keyCodes[slot] == code) return table.keyLines[slot];
  return -1;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = line.find(',', start);
    fields.push_back(Trim(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

// The leading number of a text ("5", "05", "5 (W)"), 0 when it has none.
int NumberOf(const std::string& text) {
  const std::string t = Trim(text);
  int value = 0;
  std::from_chars(t.data(), t.data() + t.size(), value);
  return value;
}

void AddLine(const std::string& line, DxccTableState& table) {
  const std::vector<std::string> f = SplitFields(line);
  // An exact call needs a callsign after its "=".
  if (f.size() >= 5 && f[0].size() > 1 && f[0][0] == '=') {
    DxccMatch match{NumberOf(f[1]), f[2], NumberOf(f[3]), NumberOf(f[4])};
    const std::string call = UpperCase(f[0].substr(1));
    if (match.number > 0 && IsCallsign(call)) {
      table.exactCalls.emplace(call, match);
      AddToFilter(table, call);
    }
    return;
  }
  if (f.size() < 7 || NumberOf(f[0]) <= 0) return;
  DxccEntity entity{NumberOf(f[0]), f[1], f[2], NumberOf(f[3]), NumberOf(f[4]), f[5] == "-1", f[6]};
  const size_t at = table.entities.size();
  table.entities.push_back(entity);
  // An entity marked "*" belongs to the DXCC entity of its number; the plain one names it.
  const bool plain = entity.primary.empty() || entity.primary[0] != '*';
  if (plain || table.byNumber.count(entity.number) == 0) table.byNumber[entity.number] = at;
  if (entity.deleted) table.byName.emplace(UpperCase(entity.name), at);
}

}  // namespace

DxccTableState& DxccTable() {
  static DxccTableState table;
  return table;
}

void BuildDxccTable(const std::string& dxccText, const std::string& prefixBytes,
                    DxccTableState& table) {
  table = DxccTableState();
  table.tried = true;
  table.exactFilter.assign(kFilterBits / 64, 0);
  size_t start = 0;
  while (start < dxccText.size()) {
    size_t end = dxccText.find('\n', start);
    if (end == std::string::npos) end = dxccText.size();
    std::string line = dxccText.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    AddLine(line, table);
    start = end + 1;
  }
  table.loaded = !table.entities.empty();
  std::unordered_map<std::string, size_t> byPrimary;
  for (size_t i = 0; i < table.entities.size(); ++i)
    if (!table.entities[i].primary.empty()) byPrimary.emplace(table.entities[i].primary, i);

  PrefixIndexState index;
  BuildPrefixIndex(prefixBytes, index);
  table.lines.resize(index.keys.size());
  size_t slots = 16;
  while (slots < 2 * index.keys.size()) slots *= 2;   // at most half full
  table.keyCodes.assign(slots, 0);
  table.keyLines.assign(slots, 0);
  for (size_t n = 0; n < index.keys.size(); ++n) {
    const PrefixLine line =
        DecodePrefixLine(prefixBytes.substr(static_cast<size_t>(index.offsets[n]), kPrefixLineLength - 2));
    const auto found = byPrimary.find(RightTrim(line.dxcc));
    if (found == byPrimary.end()) continue;
    table.lines[n] = {table.entities[found->second].number, RightTrim(line.tag),
                      NumberOf(line.cqZone), NumberOf(line.ituZone)};
    AddKey(table, RightTrim(index.keys[n]), static_cast<int>(n));
  }
}

void LoadDxccTable() {
  std::string prefixPath = PrefixIndex().filePath;
  std::string dxccPath;
  const size_t slash = prefixPath.find_last_of('/');
  if (slash != std::string::npos) {
    const std::string beside = prefixPath.substr(0, slash + 1) + kDxccFileName;
    if (platform::PathKindOf(beside) == platform::PathKind::File) dxccPath = beside;
  }
  if (dxccPath.empty()) dxccPath = platform::DataFilePath(kDxccFileName);
  std::string dxccText;
  std::string prefixBytes;
  if (dxccPath.empty() || !platform::ReadWholeFile(dxccPath, dxccText) ||
      !ReadPrefixFile(prefixBytes)) {
    DxccTable() = DxccTableState();
    DxccTable().tried = true;
    return;
  }
  BuildDxccTable(dxccText, prefixBytes, DxccTable());
}

const DxccTableState& DxccTableInUse() {
  if (!DxccTable().tried) LoadDxccTable();
  return DxccTable();
}

DxccMatch DxccOf(const DxccTableState& table, const std::string& call) {
  const std::string whole = UpperCase(Trim(call));
  if (whole.empty()) return {};
  if (MaybeExact(table, whole)) {
    const auto exact = table.exactCalls.find(whole);
    if (exact != table.exactCalls.end()) return exact->second;
  }
  const std::string search = PrefixSearchText(whole);
  if (search != whole && MaybeExact(table, search)) {
    const auto exactPart = table.exactCalls.find(search);
    if (exactPart != table.exactCalls.end()) return exactPart->second;
  }
  int first = -1;
  const size_t longest = std::min<size_t>(search.size(), kPrefixKeyLength);
  for (size_t length = 0; length <= longest; ++length) {
    const int line = FirstLineOf(table, std::string_view(search).substr(0, length));
    if (line >= 0 && (first < 0 || line < first)) first = line;
  }
  return first < 0 ? DxccMatch() : table.lines[static_cast<size_t>(first)];
}

const DxccEntity* DxccEntityOf(const DxccTableState& table, int number) {
  const auto found = table.byNumber.find(number);
  return found == table.byNumber.end() ? nullptr : &table.entities[found->second];
}

const DxccEntity* DeletedEntityNamed(const DxccTableState& table, const std::string& name) {
  const auto found = table.byName.find(UpperCase(Trim(name)));
  return found == table.byName.end() ? nullptr : &table.entities[found->second];
}
