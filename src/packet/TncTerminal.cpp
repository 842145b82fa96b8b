// SPDX-License-Identifier: MIT
// The TNC terminal: the kept screen text, the frame, received text to the window, the printer,
// a capture file and the spot collector, keys to the TNC, and the paced file send.
#include "packet/TncTerminal.h"

#include <cstdint>
#include <string>
#include "state/ProgramState.h"
#include "state/Clock.h"
#include "packet/CollectSpots.h"
#include "packet/PacketState.h"
#include "packet/TextWindows.h"
#include "packet/TncLink.h"
#include "packet/TncMonitor.h"
#include "packet/TransferDialog.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "platform/Video.h"
#include "print/PrinterDevice.h"
#include "screen/Attributes.h"
#include "screen/Mouse.h"
#include "screen/Video.h"
#include "serial/SerialDriver.h"
#include "setup/Config.h"

namespace {

constexpr int kCtsPollMs = 20;   // how often a transfer waiting for CTS looks again
constexpr int kDrainMs = 40;     // the longest one pass spends reading a burst

constexpr int kTerminalWindow = 2;
constexpr int kTopRows = 880;      // rows 2-12
constexpr int kBottomRows = 960;   // rows 13-24
constexpr int kCounterCol = 33;
constexpr int kPrintCol = 18;
constexpr int kSendBlock = 132;    // bytes sent between two pauses
constexpr double kSendPause = 0.5;

constexpr uint8_t kEscChar = 27;
constexpr uint8_t kScanF1 = 59;
constexpr uint8_t kScanF2 = 60;
constexpr uint8_t kScanPgUp = 73;
constexpr uint8_t kScanPgDn = 81;
constexpr char kCtrlC = 3;

const std::string kKeyLine =
    " <F1> ^C \xB0\xB0 <F2> PRINT \xB0\xB0 <PgDn> Receive File \xB0\xB0 <PgUp> Send File "
    "\xB0\xB0 <Esc> Log ";

struct Transfer {
  bool receiving = false;
  bool sending = false;
  int32_t received = 0;
  int32_t sent = 0;
  int32_t length = 0;
};

void DrawFrame() {
  const ScreenAttributes& a = Attrs();
  PrintAt(std::string(80, '\xB0'), 1, 1, a.highlight);
  PrintAt(" " + kProgramName + " Version 4.06 ", 1, 4, a.highlight);
  PrintAt(" " + Cfg().callsign + " ", 1, 67, a.highlight);
  PrintAt(kKeyLine, 25, 1, a.highlight);
  if (Packet().printerEcho) PaintCells(0, 25, kPrintCol, a.blinkHighlight, 5);
  platform::Video().cursorVisible = true;
  WinLocate(kTerminalWindow, Packet().terminalRow, Packet().terminalCol);
}

void Receive(Transfer& t) {
  const int port = Cfg().tncPort;
  int status = 0;
  ComRxCount(port, status);
  if (status == kComNotOpen) {
    TncOpenPort();
    return;
  }
  TncText got = TncReceive(kDrainMs);
  if (!got.notice.empty()) WinPrint(kTerminalWindow, got.notice);
  const std::string& text = got.text;
  if (text.empty()) return;
  if (Packet().printerEcho) {
    std::string printed;
    for (char c : text)
      if (c != '\n') printed += c;
    PrinterSendOrFail(printed);
  }
  if (t.receiving && !Program().abortFlag) {
    platform::FileWrite(kTransferChannel, text);
    t.received += static_cast<int32_t>(text.size());
    PrintAt("Received Bytes: " + std::to_string(t.received), 25, kCounterCol, Attrs().highlight);
    WinPrint(kTerminalWindow, text);
  } else {
    const std::string refused = CollectSpots(text);
    WinPrint(kTerminalWindow, text + refused);
  }
}

// One byte of the file being sent, when the TNC is clear to send; false when none went.
bool SendNext(Transfer& t) {
  const int port = Cfg().tncPort;
  if (t.sent >= t.length) {
    Program().abortFlag = true;
    return false;
  }
  int line = 0, modem = 0, status = 0;
  ComLineStatus(port, line, modem, status);
  if ((modem & kModemCts) == 0) return false;
  if (t.sent % kSendBlock == 0) Pause(kSendPause);
  std::string byte;
  platform::FileGetRecord(kTransferChannel, t.sent + 1, byte);
  ++t.sent;
  PrintAt("Sent Bytes: " + std::to_string(t.sent) + " of " + std::to_string(t.length), 25,
          kCounterCol, Attrs().highlight);
  ComWrite(port, byte, status);
  return true;
}

void SendKey(const platform::KeyEvent& key) {
  int status = 0;
  std::string bytes;
  if (key.ch == 0 && key.scan == kScanF1) {
    bytes = std::string(1, kCtrlC);
  } else if (key.ch == 0 && key.scan == kScanF2) {
    PacketState& p = Packet();
    p.printerEcho = !p.printerEcho;
    PaintCells(0, 25, kPrintCol, p.printerEcho ? Attrs().blinkHighlight : Attrs().highlight, 5);
    return;
  } else if (key.ch == 0 || key.ch == 0xE0) {
    bytes = std::string(1, '\0') + static_cast<char>(key.scan);
  } else {
    bytes = std::string(1, static_cast<char>(key.ch));
  }
  ComWrite(Cfg().tncPort, bytes, status);
}

// The terminal loop until Esc or the end of a transfer; true when a transfer was running.
void RunLoop(Transfer& t) {
  for (;;) {
    Receive(t);
    platform::KeyEvent key;
    const bool got = platform::KeyRead(key);
    if ((got && key.ch == kEscChar) || Program().abortFlag) return;
    if (got && key.ch == 0 && key.scan == kScanPgDn) {
      t.receiving = true;
      TransferDialog(false);
      t.received = 0;
      continue;
    }
    if (got && key.ch == 0 && key.scan == kScanPgUp) {
      t.sending = true;
      TransferDialog(true);
      t.sent = 0;
      if (!Program().abortFlag) t.length = static_cast<int32_t>(platform::FileLength(kTransferChannel));
      continue;
    }
    // A byte sent goes on at once; CTS coming back wakes nothing, so it is looked at on a
    // short poll.
    if (t.sending && SendNext(t)) continue;
    if (t.sending) {
      platform::IdleWait(kCtsPollMs);
      continue;
    }
    if (got) {
      SendKey(key);
      continue;
    }
    platform::IdleWait();
  }
}

void SaveScreenText() {
  ScreenParams sp = Params();
  sp.readMode = 1;
  sp.left = 1;
  sp.top = 2;
  sp.transferCount = kTopRows;
  Packet().terminalTop = ReadScreen(sp);
  sp.top = 13;
  sp.transferCount = kBottomRows;
  Packet().terminalBottom = ReadScreen(sp);
}

}  // namespace

void TncTerminal() {
  PacketState& p = Packet();
  // The logging screen's clock and monitor would write over the terminal.
  ClockState& clock = Clock();
  const int clockMode = clock.displayMode;
  clock.displayMode = kClockNone;
  const ScreenAttributes& a = Attrs();
  MouseHide();
  PrintAt(p.terminalTop, 2, 1, a.normal);
  PrintAt(p.terminalBottom, 13, 1, a.normal);
  WinColour(kTerminalWindow, a.normal);
  WinDefine(kTerminalWindow, 0, 2, 1, 24, 81);
  for (;;) {
    DrawFrame();
    Transfer t;
    RunLoop(t);
    Program().abortFlag = false;
    WinWhere(kTerminalWindow, p.terminalRow, p.terminalCol);
    if (!t.receiving && !t.sending) break;
    platform::FileClose(kTransferChannel);
  }
  TncClosePort();
  SaveScreenText();
  clock.displayMode = clockMode;
}
