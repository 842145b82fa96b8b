// SPDX-License-Identifier: MIT
// The local memory screen (F10 on the logging screen): 22 radio settings kept on disk.
#pragma once
#include <string>

// What the screen keeps for the whole run.
struct LocalMemoryState {
  std::string name = "LOG-WBL";  // the memory file without ".MEM"
  int row = 6;                   // the selected row; slot = row - 2
};

LocalMemoryState& LocalMemory();

void LocalMemories();
