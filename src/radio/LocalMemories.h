// SPDX-License-Identifier: MIT
// The local memory screen (F10 on the logging screen): 22 radio settings kept on disk.
#pragma once
#include <string>

void LocalMemories();

// The memory file's name without ".MEM"; "LOG-WBL" until another one is chosen.
std::string& MemoryName();
