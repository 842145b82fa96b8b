// SPDX-License-Identifier: MIT
// Direct video output and screen primitives over the cell array, plus the text utilities.
#pragma once
#include <cstdint>
#include <string>
#include "screen/ScreenParams.h"

void DetectScreen(ScreenParams& sp);
int LastToolkitError();

void PrintAt(const std::string& text, int row, int col, int attr);
void PaintCells(int page, int row, int col, int attr, int count);
std::string ReadScreen(ScreenParams& sp);
void MoveBlock(ScreenParams& sp, int direction);
void SetBorderColour(int colour);
int MakeAttr(int fg, int bg);

enum class ShiftKey { Insert, CapsLock, NumLock, ScrollLock, Alt, Ctrl, LeftShift, RightShift,
                      EitherShift, InsertHeld, CapsLockHeld, NumLockHeld, ScrollLockHeld,
                      SysReqHeld };
int ShiftKeyDown(ShiftKey key);

int WaitKeyAt(ScreenParams& sp);
void Pause(double seconds);

std::string StripChars(const std::string& text, const std::string& set);
std::string ReplaceChar(const std::string& text, char from, char to);
int FirstDigit(const std::string& text);

// Cursor operations used by the screens: place, show or hide the text cursor, set its shape.
void LocateCursor(int row, int col, bool visible);
void HideCursor();
void SetCursorShape(int start, int end);
void ClearScreen(int attr);

// The "screen device": a teletype writer with wrap at column 80 and scroll at row 25.
void ScreenDevicePrint(const std::string& text);   // "\r\n" moves to the next line
// Writes data: every byte, control bytes included, as its glyph in one cell, so that nothing
// stored in a record can move the layout.
void ScreenDeviceWrite(const std::string& data);
void ScreenDeviceLocate(int row, int col);
