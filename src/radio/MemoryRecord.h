// SPDX-License-Identifier: MIT
// One slot of a memory file (*.MEM): 50 bytes of frequency, VFO, mode, comment, split flag
// and the other VFO's frequency.
#pragma once
#include <string>

constexpr int kMemoryRecordLength = 50;
constexpr int kMemorySlots = 22;

struct MemoryRecord {
  std::string frequency;  // 11 digits in Hz
  std::string vfo;        // "0" VFO A, "1" VFO B ("2" when saved in memory mode)
  std::string mode;       // "1"-"7" or blank
  std::string comment;    // 25 characters
  std::string split;      // "1" when the radio was in split operation
  std::string other;      // 11 digits: the other VFO's frequency
};

MemoryRecord DecodeMemory(const std::string& bytes);   // bytes shorter than 50 read as NULs
std::string EncodeMemory(const MemoryRecord& rec);     // exactly 50 bytes
// A slot is empty when its frequency's numeric value is 0 (a never-written slot is all NULs).
bool MemoryEmpty(const MemoryRecord& rec);
