// SPDX-License-Identifier: MIT
// The shell menu of the main menu: the two configured programs, a typed command or a shell.
#pragma once

void ShellMenu();
