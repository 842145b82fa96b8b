// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as a memory file (*.MEM), shown on the local memory screen,
// which is then left with Esc. Showing it must not change a byte of the slots it holds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Files.h"
#include "platform/Headless.h"
#include "radio/LocalMemories.h"
#include "radio/MemoryRecord.h"
#include "radio/RadioState.h"
#include "support/FuzzRequire.h"
#include "support/FuzzTempDir.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzTempDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream("FUZZ.MEM", std::ios::binary | std::ios::trunc) << bytes;
  platform::headless::Reset();
  platform::FileCloseAll();
  Radio() = RadioState();
  LocalMemory() = LocalMemoryState();
  LocalMemory().name = "FUZZ";
  LocalMemory().row = 3 + static_cast<int>(size % kMemorySlots);
  platform::headless::PushWaitMs(100);
  platform::headless::PushEsc();
  LocalMemories();
  platform::FileCloseAll();

  std::ifstream in("FUZZ.MEM", std::ios::binary);
  const std::string after(std::istreambuf_iterator<char>(in), {});
  const size_t slots = static_cast<size_t>(kMemorySlots) * kMemoryRecordLength;
  Require(after.size() == std::max(size, slots), "the slots are all there, nothing cut");
  Require(after.compare(0, std::min(size, slots), bytes, 0, std::min(size, slots)) == 0,
          "showing the slots changes none of them");
  return 0;
}
