// SPDX-License-Identifier: MIT
// The TNC terminal: the frame, received text, keys sent to the TNC, printer echo, the kept
// screen, capture to a file and the paced send.
#include <string>
#include <vector>
#include "PacketTestSupport.h"
#include "state/ProgramState.h"
#include "packet/TncTerminal.h"
#include "platform/Files.h"
#include "platform/Video.h"

namespace {

const std::string kSpotLine =
    "DX de W3LPL:     14025.0  JA1ABC       Up 2 good signal               2130Z\r\n";

class TncTerminalTest : public PacketTest {
 protected:
  // Opens the port as the monitor would, so text sent now is waiting when the terminal starts.
  static void PortOpen() {
    int status = 0;
    ComOpen(2, 1200, 0, 1, 8, status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(TncTerminalTest, FrameReceivedTextAndThePortClosedOnLeaving) {
  Cfg().callsign = "W3ABC";
  PortOpen();
  hl::PeerSend("TNC", "cmd:\r\n");
  hl::PushEsc();
  TncTerminal();
  EXPECT_EQ(hl::RowText(1), "\xB0\xB0\xB0 LOG-WBL Version 4.06 " + std::string(41, '\xB0') +
                                " W3ABC " + std::string(7, '\xB0'));
  EXPECT_EQ(hl::RowText(25),
            " <F1> ^C \xB0\xB0 <F2> PRINT \xB0\xB0 <PgDn> Receive File \xB0\xB0 <PgUp> Send File "
            "\xB0\xB0 <Esc> Log  ");
  EXPECT_EQ(hl::AttrAt(1, 1), Attrs().highlight);
  EXPECT_EQ(hl::AttrAt(25, 1), Attrs().highlight);
  EXPECT_EQ(hl::Text(2, 1, 4), "cmd:");
  int status = 0;
  ComRxCount(2, status);
  EXPECT_EQ(status, -7);
}

TEST_F(TncTerminalTest, KeysAreSentToTheTnc) {
  PortOpen();
  hl::PushText("c w1aw");
  hl::PushEnter();
  hl::PushExtended(59);   // F1
  hl::PushExtended(72);   // Up
  hl::PushExtended(62);   // F4
  hl::PushCtrl('Z');
  hl::PushEsc();
  TncTerminal();
  EXPECT_EQ(Sent(), std::string("c w1aw\r\x03") + std::string("\0\x48\0\x3E", 4) + "\x1A");
}

TEST_F(TncTerminalTest, PrinterEchoDropsLineFeedsAndF2SendsNothing) {
  PortOpen();
  hl::PushExtended(60);   // F2: echo on
  hl::PushText("x");      // answered with two lines
  hl::PushExtended(60);   // off again
  hl::PushText("y");
  hl::PushEsc();
  hl::PeerAdd("TNC", [](const std::string& got) {
    return got == "x" ? std::string("one\r\ntwo\r\n") : std::string("three\r\n");
  });
  PortOpen();
  TncTerminal();
  EXPECT_EQ(hl::PrinterOutput(), "one\rtwo\r");
  EXPECT_EQ(Sent(), "xy");
  EXPECT_EQ(hl::Text(2, 1, 3), "one");
  EXPECT_EQ(hl::Text(4, 1, 5), "three");
}

TEST_F(TncTerminalTest, PrintIsColouredWhileTheEchoIsOn) {
  hl::PushExtended(60);
  hl::PushEsc();
  TncTerminal();
  EXPECT_TRUE(Packet().printerEcho);
  for (int c = 18; c < 23; ++c) EXPECT_EQ(hl::AttrAt(25, c), Attrs().blinkHighlight) << c;
  EXPECT_EQ(hl::AttrAt(25, 17), Attrs().highlight);
  // The echo is kept for the next visit, and F2 turns it off.
  hl::PushExtended(60);
  hl::PushEsc();
  TncTerminal();
  EXPECT_FALSE(Packet().printerEcho);
  EXPECT_EQ(hl::AttrAt(25, 18), Attrs().highlight);
}

TEST_F(TncTerminalTest, TheScreenAndCursorAreKeptBetweenVisits) {
  PortOpen();
  hl::PeerSend("TNC", "first visit\r\nprompt>");
  hl::PushEsc();
  TncTerminal();
  ClearScreen(0x07);
  Attrs().normal = 0x1E;
  hl::PushEsc();
  TncTerminal();
  EXPECT_EQ(hl::Text(2, 1, 11), "first visit");
  EXPECT_EQ(hl::AttrAt(2, 1), 0x1E);
  EXPECT_EQ(platform::Video().cursorRow, 3);
  EXPECT_EQ(platform::Video().cursorCol, 8);
  EXPECT_EQ(Packet().terminalTop.substr(80, 7), "prompt>");
}

TEST_F(TncTerminalTest, ReceivedTextFeedsTheSpotList) {
  PortOpen();
  hl::PeerSend("TNC", kSpotLine);
  hl::PushEsc();
  TncTerminal();
  EXPECT_EQ(Packet().spotCount, 1);
}

TEST_F(TncTerminalTest, CaptureWritesEveryByteAndDoesNotScanForSpots) {
  const std::string data = kSpotLine + std::string("\0\x01\xFF binary\r\n", 13);
  hl::PeerAdd("TNC", [data](const std::string& got) { return got == "s" ? data : std::string(); });
  PortOpen();
  hl::PushExtended(81);   // PgDn
  hl::PushEnter();        // DOWNLOAD.TXT
  hl::PushWaitMs(400);
  hl::PushText("s");
  hl::PushWaitMs(100);
  hl::PushEsc();          // ends the capture; the terminal stays
  hl::PushWaitMs(100);
  hl::PushEsc();
  TncTerminal();
  EXPECT_EQ(FileBytes("DOWNLOAD.TXT"), data);
  EXPECT_EQ(Packet().spotCount, 0);
  EXPECT_EQ(hl::Text(25, 2, 5), "<F1> ") << "the frame is drawn again after the transfer";
  EXPECT_FALSE(platform::FileIsOpen(3));
}

TEST_F(TncTerminalTest, SendingPausesHalfASecondBeforeBytes1And133And265) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>('A' + i % 26);
  TempDir::Write("DOWNLOAD.TXT", bytes);
  std::vector<int64_t> at;   // virtual time at which each byte reached the TNC
  hl::PeerAdd("TNC", [&at](const std::string& got) {
    for (size_t i = 0; i < got.size(); ++i) at.push_back(hl::NowMs());
    return std::string();
  });
  hl::PushExtended(73);   // PgUp
  hl::PushEnter();
  hl::PushWaitMs(3000);   // keys during the pauses would be read by them
  hl::PushEsc();
  TncTerminal();
  EXPECT_EQ(hl::PeerTake("TNC"), bytes);
  ASSERT_EQ(at.size(), 300u);
  EXPECT_GE(at[0], 500);
  EXPECT_LT(at[0], 1000);
  std::vector<int> pausedBefore;
  for (size_t i = 1; i < at.size(); ++i)
    if (at[i] - at[i - 1] >= 500) pausedBefore.push_back(static_cast<int>(i) + 1);
  EXPECT_EQ(pausedBefore, (std::vector<int>{133, 265}));
}

// The counters are seen while a transfer runs: here the script ends in the middle of one.
TEST_F(TncTerminalTest, TransferCounters) {
  hl::PeerAdd("TNC", [](const std::string& got) { return got == "s" ? std::string(90, 'z') : ""; });
  PortOpen();
  hl::PushExtended(81);
  hl::PushEnter();
  hl::PushWaitMs(400);
  hl::PushText("s");
  EXPECT_THROW(TncTerminal(), hl::ScriptExhausted);
  EXPECT_EQ(hl::Text(25, 33, 19), "Received Bytes: 90 ");
  platform::FileClose(3);

  SetUp();
  TempDir::Write("DOWNLOAD.TXT", std::string(300, 'x'));
  hl::PeerAdd("TNC", [](const std::string& got) {
    static int sent = 0;
    if ((sent += static_cast<int>(got.size())) >= 5) hl::PeerSetCts("TNC", false);
    return std::string();
  });
  hl::PushExtended(73);
  hl::PushEnter();
  EXPECT_THROW(TncTerminal(), hl::ScriptExhausted);
  EXPECT_EQ(hl::Text(25, 33, 20), "Sent Bytes: 5 of 300");
}

TEST_F(TncTerminalTest, WithoutClearToSendNothingIsSent) {
  TempDir::Write("DOWNLOAD.TXT", "abc");
  hl::PeerSetCts("TNC", false);
  hl::PushExtended(73);
  hl::PushEnter();
  hl::PushWaitMs(2000);
  hl::PushEsc();
  hl::PushEsc();
  TncTerminal();
  EXPECT_EQ(Sent(), "");
}

TEST_F(TncTerminalTest, GivingUpTheDialogKeepsTheTerminalOpen) {
  hl::PushExtended(73);
  hl::PushEsc();          // gives up the file name
  hl::PushWaitMs(100);
  hl::PushText("k");
  hl::PushEsc();
  TncTerminal();
  EXPECT_EQ(Sent(), "k");
}

}  // namespace
