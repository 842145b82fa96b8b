// SPDX-License-Identifier: MIT
// The TNC monitor on the logging screen: reopening the port, the Scroll Lock pause and its
// marks on the message area's frame, window 1 and the spot collector.
#include "packet/TncMonitor.h"

#include <string>
#include "packet/CollectSpots.h"
#include "packet/PacketState.h"
#include "packet/TextWindows.h"
#include "platform/Video.h"
#include "screen/Attributes.h"
#include "screen/Video.h"
#include "serial/SerialDriver.h"
#include "setup/Config.h"

namespace {

constexpr int kMonitorWindow = 1;
constexpr int kMarkRow = 19;
constexpr int kMarkCol = 38;
const std::string kScrollLockOn = "\xB5SCROLL LOCK\xC6";
const std::string kScrollLockOff = std::string(12, '\xCD') + "\xCF";

}  // namespace

void TncOpenPort() {
  const Config& c = Cfg();
  int status = 0;
  ComOpen(c.tncPort, c.tncBaud, c.parityCode, c.stopBits, c.dataBits, status);
}

void TncMonitor() {
  PacketState& p = Packet();
  if (p.monitorSuspended) return;
  platform::VideoMemory& v = platform::Video();
  const int cursorRow = v.cursorRow, cursorCol = v.cursorCol;
  const bool cursorShown = v.cursorVisible;

  int status = 0;
  const int waiting = ComRxCount(Cfg().tncPort, status);
  if (status == kComNotOpen) {
    TncOpenPort();
    SetBellMode(kBellBios);
    WinColour(kMonitorWindow, Attrs().highlight);
    WinDefine(kMonitorWindow, 0, 20, 1, 25, 81);
  }

  const bool scrollLock = ShiftKeyDown(ShiftKey::ScrollLock) != 0;
  if (scrollLock != p.lastScrollLock)
    PrintAt(scrollLock ? kScrollLockOn : kScrollLockOff, kMarkRow, kMarkCol, 0);

  std::string text;
  if (!p.lastScrollLock && waiting > 0) {
    WinLocate(kMonitorWindow, p.monitorRow, p.monitorCol);
    text = ComRead(Cfg().tncPort, kComReadLimit, status);
    WinPrint(kMonitorWindow, text);
    WinWhere(kMonitorWindow, p.monitorRow, p.monitorCol);
  }
  CollectSpots(text);

  p.lastScrollLock = scrollLock;
  LocateCursor(cursorRow, cursorCol, cursorShown);
}
