// SPDX-License-Identifier: MIT
// The main menu: the hub every function is called from and returns to, and the place the
// error trap comes back to.
#pragma once
#include <string>

// Runs the main menu until "EXIT from program" is confirmed.
void MainMenuLoop();

// The text of the menu item whose bar stands at (col, row), as the current mode shows it.
std::string MainMenuItemText(int col, int row);
