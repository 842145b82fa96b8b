// SPDX-License-Identifier: MIT
// dupe-wbl: the contest module that log-wbl starts in contest mode.
#include <string>
#include <vector>
#include "dupe/DupeStart.h"

int main(int argc, char** argv) { return DupeMain(std::vector<std::string>(argv + 1, argv + argc)); }
