// SPDX-License-Identifier: MIT
// Test controls of the headless backend: scripted keys and mouse, a virtual clock advanced by
// the idle wait, recorded tones, and the cells read back as text.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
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

// Thrown by PlatformFatal instead of ending the test program.
struct FatalExit : std::runtime_error {
  explicit FatalExit(const std::string& message) : std::runtime_error(message) {}
};

// Resets everything: blank screen (' ' with attribute 7, cursor hidden), empty script, no
// keys waiting, Scroll Lock off, clock at the given local time, no tones, colour on, a
// two-button mouse at (1, 1) with no button down, idle limit 120 s, printer and shell records
// cleared.
void Reset(const LocalDateTime& start = {2026, 12, 20, 12, 0, 0, 0, 0});

// Script steps, consumed strictly in order, as a user who acts only when the program looks:
// - a key step is typed when it is reached and no key is waiting, so there is at most one
//   scripted key in the keyboard buffer; the steps after it wait until the program has taken
//   it (KeyRead) or dropped it (KeyFlush). A key with Ctrl or Alt first shows only its
//   modifier to one KeyPeek.
// - a mouse step becomes the current reading when it is reached; exactly one MouseRead
//   reports it, after which the buttons read as released at the same place. The steps after
//   it wait for that MouseRead.
// - a wait step holds the steps after it back until the virtual clock has advanced that much.
// Steps are reached as the program polls (KeyPeek, KeyRead, MouseRead, IdleWait).
void PushKey(uint8_t ch, uint8_t scan, uint8_t shift = 0);
void PushText(const std::string& text);           // printable characters with their scan codes
void PushEnter();
void PushEsc();
void PushExtended(uint8_t scan);                  // F-keys, arrows: character 0
void PushCtrl(char letter);                       // Ctrl+letter
void PushAlt(char letter);                        // Alt+letter
void PushMouse(int col, int row, int buttons);    // pointer move / button state
void PushWaitMs(int ms);                          // nothing happens for this long
void PushScrollLock();                            // the platform's Scroll Lock toggle key

// Steps not yet consumed.
size_t StepsLeft();

// Virtual clock. IdleWait(ms), SleepMs(ms) and Tone advance it; LocalNow,
// SecondsSinceMidnight and MonotonicMs read it.
void SetNow(const LocalDateTime& now);            // the local time; the monotonic clock stays
void AdvanceMs(int64_t ms);
int64_t NowMs();                                  // virtual milliseconds since Reset

// How long the program may idle (IdleWait with no wait step running) without any step being
// consumed or key taken before ScriptExhausted is thrown (virtual ms). This holds also when a
// step is left that the program never takes, so a test cannot hang.
void SetIdleLimitMs(int64_t ms);

void SetColour(bool colour);
// False: the terminal is too small to show the screen (VideoShown).
void SetScreenShown(bool shown);
void SetMousePresent(bool present);
bool MousePointerShown();

struct ToneRecord { int hertz; double ticks; };
const std::vector<ToneRecord>& Tones();
void ClearTones();

// Row r (1-25) as text, CP437 bytes as they are.
std::string RowText(int row);
// Cells from (row, col) on, continuing on the next rows, cut at the end of the screen.
std::string Text(int row, int col, int length);
uint8_t AttrAt(int row, int col);

// Printer output collected when no LOGWBL_PRINTER is set, and switches to make it fail:
// always, or only the next few opens (a printer that comes back on line).
const std::string& PrinterOutput();
void SetPrinterFails(bool fails);
void SetPrinterFailsFor(int opens);
// A printer that takes that many bytes and then fails every write (paper out mid-run), and
// one whose close reports that the output was lost (a printer command that failed).
void SetPrinterTakes(long long bytes);
void SetPrinterCloseFails(bool fails);

// Commands given to RunShellCommand (not run), with the status to answer.
const std::vector<std::string>& ShellCommands();
void SetShellStatus(int status);

// Serial peers: a port whose device name is "peer:NAME" talks to the peer NAME. The peer
// records every byte the program sends; an answer function, when given, replies at once to
// each piece written. Peers live until PeersClear (Reset leaves them, as open ports hold them).
using PeerAnswer = std::function<std::string(const std::string& received)>;
void PeerAdd(const std::string& name, PeerAnswer answer = nullptr);
void PeerSend(const std::string& name, const std::string& bytes);  // towards the program
std::string PeerTake(const std::string& name);  // what the program sent since the last take
void PeerSetCts(const std::string& name, bool on);
void PeerVanish(const std::string& name);       // an unplugged device
void PeerRevive(const std::string& name);       // plugged in again: the next open works
void PeerHold(const std::string& name, bool on);  // takes no bytes while held
int PeerOpens(const std::string& name);         // how often a port opened the peer
void PeersClear();

}  // namespace platform::headless
