// SPDX-License-Identifier: MIT
// Program entry of LOG-WBL.
#include "core/CommandLine.h"
#include "core/StartUp.h"

int main(int argc, char** argv) { return RunLogWbl(CommandTail(argc, argv)); }
