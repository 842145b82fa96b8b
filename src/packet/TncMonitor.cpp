// SPDX-License-Identifier: MIT
// The TNC monitor on the logging screen: reopening the port, the Scroll Lock pause and its
// marks on the message area's frame, window 1 and the spot collector.
#include "packet/TncMonitor.h"

#include <string>
#include "packet/CollectSpots.h"
#include "packet/PacketState.h"
#include "packet/TextWindows.h"
#include "packet/TncLink.h"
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
// The longest one pass spends reading a burst; what is left is read at the next pass.
constexpr int kDrainMs = 40;

}  // namespace

void TncMonitor() {
  PacketState& p = Packet();
  if (p.monitorSuspended) return;
  platform::VideoMemory& v = platform::Video();
  const int cursorRow = v.cursorRow, cursorCol = v.cursorCol;
  const bool cursorShown = v.cursorVisible;

  int status = 0;
  ComRxCount(Cfg().tncPort, status);
  if (status == kComNotOpen) {
    TncOpenPort();
    SetBellMode(kBellBios);
    WinColour(kMonitorWindow, Attrs().highlight);
    WinDefine(kMonitorWindow, 0, 20, 1, 25, 81);
  }

  const bool scrollLock = ShiftKeyDown(ShiftKey::ScrollLock) != 0;
  if (scrollLock != p.lastScrollLock)
    PrintAt(scrollLock ? kScrollLockOn : kScrollLockOff, kMarkRow, kMarkCol, 0);

  TncText got;
  if (!p.lastScrollLock) got = TncReceive(kDrainMs);
  const std::string refused = CollectSpots(got.text);
  const std::string shown = got.notice + got.text + refused;
  if (!shown.empty()) {
    WinLocate(kMonitorWindow, p.monitorRow, p.monitorCol);
    WinPrint(kMonitorWindow, shown);
    WinWhere(kMonitorWindow, p.monitorRow, p.monitorCol);
  }

  p.lastScrollLock = scrollLock;
  LocateCursor(cursorRow, cursorCol, cursorShown);
}
