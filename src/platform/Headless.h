// SPDX-License-Identifier: MIT
// Test controls of the headless backend: scripted keys and mouse, a virtual clock advanced by
// the idle wait, recorded tones, and the cells read back as text.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>
#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Mouse.h"

namespace platform::headless {

// Thrown when the program waits for input after the script is used up, so tests never hang.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("headless input script exhausted") {}
};

// Resets everything: blank screen, empty script, clock at the given local time, colour on.
void Reset(const LocalDateTime& start = {2026, 12, 20, 12, 0, 0, 0, 0});

// Script steps, consumed in order as the program polls.
void PushKey(uint8_t ch, uint8_t scan, uint8_t shift = 0);
void PushText(const std::string& text);           // printable characters with their scan codes
void PushEnter();
void PushEsc();
void PushExtended(uint8_t scan);                  // F-keys, arrows: character 0
void PushCtrl(char letter);                       // Ctrl+letter
void PushAlt(char letter);                        // Alt+letter
void PushMouse(int col, int row, int buttons);    // pointer move / button state
void PushWaitMs(int ms);                          // nothing happens for this long

// Virtual clock.
void SetNow(const LocalDateTime& now);
void AdvanceMs(int64_t ms);
int64_t NowMs();

// How long the program may idle with the script used up before ScriptExhausted (virtual ms).
void SetIdleLimitMs(int64_t ms);

void SetColour(bool colour);
void SetMousePresent(bool present);

struct ToneRecord { int hertz; double ticks; };
const std::vector<ToneRecord>& Tones();
void ClearTones();

// Row r (1-25) as text, CP437 bytes as they are.
std::string RowText(int row);
std::string Text(int row, int col, int length);
uint8_t AttrAt(int row, int col);

// Printer output collected when no LOGWBL_PRINTER is set, and a switch to make it fail.
const std::string& PrinterOutput();
void SetPrinterFails(bool fails);

// Commands given to RunShellCommand (not run), with the status to answer.
const std::vector<std::string>& ShellCommands();
void SetShellStatus(int status);

}  // namespace platform::headless
