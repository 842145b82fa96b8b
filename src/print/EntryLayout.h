// SPDX-License-Identifier: MIT
// The detailed (three-line) and single-line entry layouts, each line exactly 80 characters.
#pragma once
#include <array>
#include <string>
#include "logstore/LogRecord.h"

// Detailed layout: the two heading lines and the three lines of one entry; `entry` is the
// position shown in columns 1-5 of the third line.
std::array<std::string, 2> DetailHeadings();
std::array<std::string, 3> DetailLines(const LogRecord& rec, int entry);

// Single-line layout: the heading line and one entry line.
std::string QuickHeading();
std::string QuickLine(const LogRecord& rec, int entry);

// The place text of the single-line layout: "City, ST Country", trimmed.
std::string PlaceText(const LogRecord& rec);
