// SPDX-License-Identifier: MIT
// The two scrolling text windows the TNC text is written into: 1 the logging screen's
// monitor, 2 the TNC terminal. Each is a small teletype over the cell array.
#pragma once
#include <string>

constexpr int kWinOk = 0;
constexpr int kWinBadNumber = -1;
constexpr int kWinBadPage = -10;
constexpr int kWinUndefined = -11;

constexpr int kBellBios = 0;
constexpr int kBellTones = 1;
constexpr int kBellSilent = 0xFF;

// Rows and columns are 1-based screen coordinates; the page is 0-based (0-3).
int WinDefine(int window, int page, int top, int left, int bottom, int right);
int WinColour(int window, int attribute);
int WinLocate(int window, int row, int col);
int WinWhere(int window, int& row, int& col);
int WinPrint(int window, const std::string& text);
void SetBellMode(int mode);

// Forgets both windows and the bell mode (the state at program start).
void WinReset();
