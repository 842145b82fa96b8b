// SPDX-License-Identifier: MIT
// Private video state of the screen toolkit: the values DetectScreen caches and the
// last-error word that the utilities set when they cut a result.
#pragma once
#include <cstdint>
#include <string>

struct ToolkitVideoState {
  uint16_t videoSegment = 0xB800;
  int columns = 80;
  int rows = 25;
  bool snow = false;
  int pageOffset = 0;     // the program never selects another display page
  int lastError = 0;      // 0 or -1
};

ToolkitVideoState& ToolkitVideo();

// Longest string the toolkit's readers and text utilities return.
constexpr int kToolkitMaxString = 1024;

// Cuts text to the toolkit's longest string, noting the cut in the last-error word.
void CutToToolkitMax(std::string& text);
