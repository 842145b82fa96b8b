// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as a logbook file found by the search and the sort (another
// program's file, a damaged one). The first byte gives the length of a search pattern taken
// from the bytes after it; the rest is read as 166-byte records. Every field value of every
// record is searched for the pattern, every sort key is made, and the records are sorted.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "logstore/LogRecord.h"
#include "review/FieldMenu.h"
#include "review/Search.h"
#include "review/Sort.h"
#include "setup/Config.h"
#include "support/FuzzRequire.h"

namespace {

constexpr size_t kMostRecords = 64;   // enough to sort, small enough to stay fast

void CheckSort(int kind, const std::string& records, int count) {
  std::vector<SortKeyText> keys(static_cast<size_t>(count) + 1);
  std::vector<int16_t> numbers(static_cast<size_t>(count) + 1, 0);
  for (int i = 1; i <= count; ++i) {
    keys[i] = SortKeyOfBytes(kind, records.data() + static_cast<size_t>(i - 1) * kRecordLength);
    numbers[i] = static_cast<int16_t>(i);
  }
  const std::vector<SortKeyText> unsorted = keys;
  SortProgress quiet;
  HeapSort(keys, numbers, count, quiet);
  std::vector<bool> seen(static_cast<size_t>(count) + 1, false);
  for (int i = 1; i <= count; ++i) {
    Require(numbers[i] >= 1 && numbers[i] <= count && !seen[numbers[i]], "record numbers kept");
    seen[numbers[i]] = true;
    Require(keys[i] == unsorted[numbers[i]], "each key moves with its record");
    // Keys compare as unsigned byte codes.
    if (i > 1) Require(std::memcmp(keys[i - 1].data(), keys[i].data(), kSortKeyLength) <= 0,
                       "keys in ascending order");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string pattern = bytes.substr(0, data[0] & 0x1F);
  const size_t whole = std::min(bytes.size() / kRecordLength, kMostRecords);
  const std::string records = bytes.substr(0, whole * kRecordLength);
  const int count = static_cast<int>(whole);

  Cfg() = Config{};
  for (int n = 0; n < count; ++n) {
    const LogRecord rec = DecodeRecord(records.substr(static_cast<size_t>(n) * kRecordLength, kRecordLength));
    for (int kind = 1; kind <= kSearchFieldCount; ++kind) {
      const std::string value = SearchFieldValue(kind, rec);
      (void)ItemHolds(pattern, value, false);
      (void)ItemHolds(pattern, value, true);
      const std::string trimmed = RightTrim(value);
      if (!trimmed.empty()) Require(ItemHolds(trimmed, value, false), "a value holds itself");
    }
  }
  for (int kind = 1; kind <= kSearchFieldCount; ++kind) CheckSort(kind, records, count);
  return 0;
}
