// SPDX-License-Identifier: MIT
// The TNC monitor: opening the port, the text in the message area, Scroll Lock and the spots.
#include <string>
#include "PacketTestSupport.h"
#include "core/RunProgram.h"
#include "state/Clock.h"
#include "packet/TncMonitor.h"
#include "platform/Video.h"

namespace {

// Calls TncMonitor by hand, one pass at a time: text is sent from the peer, a pass runs, and the
// message area from row 20 down or the spot list is checked. The set-up leaves the port closed and
// the first pass only opens it, so the tests make one call before sending the text they expect to
// see.
class TncMonitorTest : public PacketTest {};

const std::string kSpotLine =
    "DX de W3LPL:     14025.0  JA1ABC       Up 2 good signal               2130Z\r\n";
// The frame as it looks without the mark, 13 cells wide like the mark itself, so redrawing it
// covers the whole mark.
const std::string kMarkOff = std::string(12, '\xCD') + "\xCF";

TEST_F(TncMonitorTest, TheFirstCallOpensThePortAndLaterTextIsShownInTheMessageArea) {
  hl::PeerSend("TNC", "early ");
  TncMonitor();                       // opens the port: what came before is not there
  EXPECT_EQ(hl::RowText(20), std::string(80, ' '));
  hl::PeerSend("TNC", "cmd:\r\nW1AW>\a");
  TncMonitor();
  EXPECT_EQ(hl::Text(20, 1, 4), "cmd:");
  // The bell leaves the cursor behind ">", which is why "more" follows without a gap later.
  EXPECT_EQ(hl::Text(21, 1, 6), "W1AW> ");
  EXPECT_EQ(hl::AttrAt(21, 1), Attrs().highlight);
  ASSERT_EQ(hl::Tones().size(), 1u) << "the monitor rings the BIOS bell, one tone";
  hl::PeerSend("TNC", "more");
  TncMonitor();
  EXPECT_EQ(hl::Text(21, 1, 9), "W1AW>more") << "the monitor goes on where it stopped";
}

TEST_F(TncMonitorTest, TheTextCursorStaysWhereTheFieldEditorHadIt) {
  TncMonitor();
  LocateCursor(4, 17, true);
  hl::PeerSend("TNC", "hello\r\n");
  TncMonitor();
  EXPECT_EQ(platform::Video().cursorRow, 4);
  EXPECT_EQ(platform::Video().cursorCol, 17);
  EXPECT_TRUE(platform::Video().cursorVisible);
}

TEST_F(TncMonitorTest, ScrollLockHoldsTheTextAndMarksTheFrame) {
  TncMonitor();
  hl::PushScrollLock();
  // Gives the platform a moment to take in the queued key before the next pass looks at the lock
  // state.
  platform::IdleWait(1);
  TncMonitor();
  EXPECT_EQ(hl::Text(19, 38, 13), "\xB5SCROLL LOCK\xC6");
  hl::PeerSend("TNC", "held text");
  TncMonitor();
  EXPECT_EQ(hl::RowText(20), std::string(80, ' ')) << "nothing is read while Scroll Lock is on";
  hl::PushScrollLock();
  platform::IdleWait(1);
  // The pass that notices the change only restores the frame; reading starts again with the one
  // after it.
  TncMonitor();
  EXPECT_EQ(hl::Text(19, 38, 13), kMarkOff);
  EXPECT_EQ(hl::RowText(20), std::string(80, ' ')) << "read from the pass after the change";
  TncMonitor();
  EXPECT_EQ(hl::Text(20, 1, 9), "held text");
}

TEST_F(TncMonitorTest, SpotsAreCollected) {
  TncMonitor();
  hl::PeerSend("TNC", kSpotLine);
  TncMonitor();
  ASSERT_EQ(Packet().spotCount, 1);
  EXPECT_EQ(Packet().spots[0].substr(9, 6), "JA1ABC");
}

TEST_F(TncMonitorTest, ASuspendedMonitorDoesNothing) {
  TncMonitor();
  // Suspending leaves the received bytes unread, so the spot is still there to collect once the
  // flag is cleared.
  Packet().monitorSuspended = true;
  hl::PeerSend("TNC", kSpotLine);
  TncMonitor();
  EXPECT_EQ(hl::RowText(20), std::string(80, ' '));
  EXPECT_EQ(Packet().spotCount, 0);
  Packet().monitorSuspended = false;
  TncMonitor();
  EXPECT_EQ(Packet().spotCount, 1);
}

TEST_F(TncMonitorTest, AProgramRunHoldsTheMonitorBack) {
  TncMonitor();
  hl::PeerSend("TNC", "during the run");
  hl::SetShellStatus(0);
  hl::PushWaitMs(1100);
  hl::PushText("x");   // the key after the program
  // The clock refresh runs while the run waits for its key; nothing reaches the screen.
  Clock().displayMode = kClockLogging;
  RunProgram("true");
  // RunProgram has to lift the suspension before it returns, or the next pass would show nothing.
  EXPECT_FALSE(Packet().monitorSuspended);
  EXPECT_EQ(hl::RowText(20), std::string(80, ' '));
  TncMonitor();
  EXPECT_EQ(hl::Text(20, 1, 14), "during the run");
}

TEST_F(TncMonitorTest, APortClosedByTheMainMenuIsReopened) {
  TncMonitor();
  int status = 0;
  ComClose(2, status);
  ComRxCount(2, status);
  // Status -7 means that the port is closed; the following pass must notice this and open it
  // again.
  EXPECT_EQ(status, -7);
  TncMonitor();
  ComRxCount(2, status);
  EXPECT_EQ(status, 0);
}

}  // namespace
