// SPDX-License-Identifier: MIT
// Frames, boxes, solid bars and the progress panel.
#pragma once
#include "screen/ScreenParams.h"

void DrawFrame(ScreenParams& sp);
void DrawBox(int left, int right, int top, int bottom, int style, int borderAttr, int fillAttr,
             int shadowAttr);
void FillBar(int left, int right, int top, int bottom);
void ShowProgress(int first, int last, int current, int row, bool& firstCall);
