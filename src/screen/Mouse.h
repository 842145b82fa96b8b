// SPDX-License-Identifier: MIT
// The mouse layer and the combined keyboard-and-mouse input poll.
#pragma once
#include <string>
#include "screen/ScreenParams.h"

void InputPoll(ScreenParams& sp, std::string& keys);
int MouseButtons();
int MouseReset();
void MouseForget();
void MouseShow();
void MouseHide();
void MouseSetPos(ScreenParams& sp);
void MouseRange(ScreenParams& sp);
bool MouseMotion(ScreenParams& sp);
int MouseState(ScreenParams& sp);
void MouseWaitRelease();

// Pointer cell of the last button reported by InputPoll (column 80, row 1 before any).
void LastClickPosition(int& col, int& row);
