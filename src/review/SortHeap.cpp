// SPDX-License-Identifier: MIT
// The heap sort of the sort keys, with the record numbers moving with their keys.
#include <cstring>

#include "review/Sort.h"

namespace {

bool Less(const SortKeyText& a, const SortKeyText& b) {
  return std::memcmp(a.data(), b.data(), a.size()) < 0;   // unsigned byte codes
}

}  // namespace

void HeapSort(std::vector<SortKeyText>& keys, std::vector<int16_t>& numbers, int count,
              SortProgress& progress) {
  if (count < 2) return;
  int l = count / 2 + 1;
  int r = count;
  bool lastPass = false;
  while (!lastPass) {
    SortKeyText heldKey;
    int16_t heldNumber = 0;
    if (l > 1) {
      --l;
      heldKey = keys[l];
      heldNumber = numbers[l];
    } else {
      heldKey = keys[r];
      heldNumber = numbers[r];
      keys[r] = keys[1];
      numbers[r] = numbers[1];
      --r;
      ShowSortProgress(progress, (count - r) / 3);
      lastPass = r == 1;
    }
    // Sift the held entry down from slot l.
    int i = l;
    int j = 2 * l;
    while (j <= r) {
      if (j < r && Less(keys[j], keys[j + 1])) ++j;
      if (!Less(heldKey, keys[j])) break;
      keys[i] = keys[j];
      numbers[i] = numbers[j];
      i = j;
      j *= 2;
    }
    keys[i] = heldKey;
    numbers[i] = heldNumber;
  }
}
