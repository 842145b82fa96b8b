// SPDX-License-Identifier: MIT
// Choice operations: grid menus, list navigation, yes/no, any key, the <Ctrl> Commands menu
// and the hot-letter field jump.
#pragma once
#include <string>

void ChooseGrid(int firstCol, int colStep, int lastCol, int firstRow, int rowStep, int lastRow,
                int& col, int& row, int& result);
void WaitNavKey(int first, int step, int last, int& current, int& key, int& wrap);
void HitAnyKey(int row, int col);
void AskYesNo(const std::string& question, int row, int col, bool& answer);
void CtrlCommandMenu(int& request);
// Draws the <Ctrl> Commands box without waiting for a letter (the logging frame shows it).
void DrawCtrlCommandBox();
int HotLetterJump();
