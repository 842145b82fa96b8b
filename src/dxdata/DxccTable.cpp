// SPDX-License-Identifier: MIT
// DXCC.LIB and the join of its entities to PREFIX.LIB: the first matching line of a call is
// found from the keys that begin its country part, the lowest line number winning, which is
// the same line the file-order walk of the DX lookup finds.
#include "dxdata/DxccTable.h"

#include <algorithm>
#include <charconv>

#include "dxdata/PrefixIndex.h"
#include "logstore/LogRecord.h"
#include "platform/Files.h"
#include "platform/Process.h"

namespace {

const std::string kDxccFileName = "DXCC.LIB";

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
  if (f.size() >= 5 && !f[0].empty() && f[0][0] == '=') {
    DxccMatch match{NumberOf(f[1]), f[2], NumberOf(f[3]), NumberOf(f[4])};
    if (match.number > 0) table.exactCalls.emplace(UpperCase(f[0].substr(1)), match);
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
  for (size_t n = 0; n < index.keys.size(); ++n) {
    const PrefixLine line =
        DecodePrefixLine(prefixBytes.substr(static_cast<size_t>(index.offsets[n]), kPrefixLineLength - 2));
    const auto found = byPrimary.find(RightTrim(line.dxcc));
    if (found == byPrimary.end()) continue;
    table.lines[n] = {table.entities[found->second].number, RightTrim(line.tag),
                      NumberOf(line.cqZone), NumberOf(line.ituZone)};
    table.firstLineOfKey.emplace(RightTrim(index.keys[n]), static_cast<int>(n));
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
    return;
  }
  BuildDxccTable(dxccText, prefixBytes, DxccTable());
}

DxccMatch DxccOf(const DxccTableState& table, const std::string& call) {
  const std::string whole = UpperCase(Trim(call));
  if (whole.empty()) return {};
  const auto exact = table.exactCalls.find(whole);
  if (exact != table.exactCalls.end()) return exact->second;
  const std::string search = PrefixSearchText(whole);
  const auto exactPart = table.exactCalls.find(search);
  if (exactPart != table.exactCalls.end()) return exactPart->second;
  int first = -1;
  const size_t longest = std::min<size_t>(search.size(), kPrefixKeyLength);
  for (size_t length = 0; length <= longest; ++length) {
    const auto found = table.firstLineOfKey.find(search.substr(0, length));
    if (found != table.firstLineOfKey.end() && (first < 0 || found->second < first))
      first = found->second;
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
