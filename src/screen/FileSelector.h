// SPDX-License-Identifier: MIT
// The file and directory selector for logbooks and memory files.
#pragma once
#include <string>

void SelectFile(const std::string& pattern, bool wide, std::string& name, const std::string& kind);
