// SPDX-License-Identifier: MIT
// The PacketCluster window: its boxes and the spot list, the kHz form of the frequency, the
// announce line, and picking a spot (the radio tuned, the spot record filled).
#include <string>
#include "PacketTestSupport.h"
#include "SpotLines.h"
#include "state/ProgramState.h"
#include "logging/LoggingState.h"
#include "logstore/LogStore.h"
#include "packet/CollectSpots.h"
#include "packet/PacketClusterWindow.h"
#include "radio/RadioState.h"

namespace {

// Drives the window through a scripted keyboard. A test puts spots in with CollectSpots, fills the
// entry record with Entry and queues its keys, all before PacketClusterWindow is called, because
// that call returns only once the script has led it out of the window. What it did is then read
// back from the screen cells, from the bytes that reached the "TNC" peer and from the spot record
// with its flags. Tests that tune a radio add a second peer, "RIG", on port 1.
class PacketClusterWindowTest : public PacketTest {
 protected:
  // The base set-up shuts all ports down and ties COM2 to the peer, so port 2 can be opened only
  // after it has run.
  void SetUp() override {
    PacketTest::SetUp();
    int status = 0;
    ComOpen(2, 1200, 0, 1, 8, status);
  }
  // Fields have fixed widths, 12 for the callsign and 9 for the frequency, so an empty argument
  // leaves blanks. A blank callsign is what makes the window ask for one.
  static void Entry(const std::string& call, const std::string& freq) {
    Log().buffers[kEntryBuffer].callsign = FitField(call, 12);
    Log().buffers[kEntryBuffer].frequency = FitField(freq, 9);
  }
};

TEST_F(PacketClusterWindowTest, ClusterFrequencyForm) {
  // The dots group MHz, kHz and the rest: "14.025.00" becomes 14025.0 and "28.495.50" becomes
  // 28495.5, with the last digit dropped. Results below 10 MHz get a leading blank to fill seven
  // characters, and text already in kHz comes back as it was.
  const struct { const char* text; const char* khz; } cases[] = {
      {"14.025.00", "14025.0"}, {"7.025.00", " 7025.0"}, {"3.505.00", " 3505.0"},
      {"14025.0", "14025.0"}, {" 7025.0", " 7025.0"}, {"28.495.50", "28495.5"}};
  for (const auto& c : cases) EXPECT_EQ(ClusterFrequency(c.text), c.khz) << c.text;
}

TEST_F(PacketClusterWindowTest, TheWindowShowsTheSpotsAndTheEntry) {
  CollectSpots(SpotLine("14025.0", "JA1ABC", "Up 2"));
  CollectSpots(SpotLine("21010.0", "VK9XX", "QSX 21012"));
  Entry("W1AW", "14.025.00");
  hl::PushWaitMs(300);
  hl::PushEsc();
  PacketClusterWindow();
  EXPECT_EQ(Program().screen, CurrentScreen::PacketCluster);
  EXPECT_EQ(hl::Text(25, 48, 30), " LOG-WBL - PacketCluster (tm) ");
  EXPECT_EQ(hl::Text(3, 10, 14), " Recent Spots ");
  EXPECT_EQ(hl::Text(4, 11, 15), "14025.0  JA1ABC");
  EXPECT_EQ(hl::Text(5, 11, 14), "21010.0  VK9XX");
  // Only two spots were collected, so the third row of the list is unwritten and its cells read
  // back as NUL, not as blanks.
  EXPECT_EQ(hl::Text(6, 11, 3), std::string(3, '\0'));
  EXPECT_EQ(hl::Text(17, 10, 34), " Callsign \xCD\xCD\xCD Frequency \xCD Comment ");
  EXPECT_EQ(hl::Text(18, 11, 4), "W1AW");
  EXPECT_EQ(hl::Text(18, 24, 8), "14025.0 ");
  EXPECT_EQ(hl::Text(22, 9, 39), "<\x11\xC4\xD9> = Announce DX over PacketCluster.");
  EXPECT_EQ(hl::Text(23, 9, 39), "<F1>  = Work DX on a packet spot above.");
  EXPECT_EQ(hl::Text(24, 9, 13), "<Esc> = Exit.");
  EXPECT_EQ(hl::Text(1, 1, 3), "\xB0\xB0\xB0");
  EXPECT_EQ(Sent(), "") << "Esc sends nothing";
}

TEST_F(PacketClusterWindowTest, AnnounceLine) {
  Entry("JA1ABC", "14.025.00");
  hl::PushWaitMs(300);
  hl::PushText("TNX");
  hl::PushEnter();
  PacketClusterWindow();
  // With callsign and frequency already filled in, the typed text goes straight into the comment.
  // The line ends in a bare carriage return.
  EXPECT_EQ(Sent(), "DX 14025.0 JA1ABC TNX\r");
}

TEST_F(PacketClusterWindowTest, AnEmptyCallsignIsAskedFirst) {
  Entry("", "7.025.00");
  hl::PushWaitMs(300);
  // Three fields are passed in turn: the callsign is typed, Enter alone keeps the frequency, then
  // the comment follows. The callsign goes out in upper case while the comment keeps its case. The
  // two blanks after DX come from the seven-character form " 7025.0".
  hl::PushText("k1abc");
  hl::PushEnter();
  hl::PushWaitMs(300);
  hl::PushEnter();
  hl::PushWaitMs(300);
  hl::PushText("5nn");
  hl::PushEnter();
  PacketClusterWindow();
  EXPECT_EQ(Sent(), "DX  7025.0 K1ABC 5nn\r");
}

TEST_F(PacketClusterWindowTest, PickingASpotFillsTheSpotRecordAndTunesTheRadio) {
  setenv("LOGWBL_COM1", "peer:RIG", 1);
  hl::PeerAdd("RIG", [](const std::string& got) { return got; });   // echoes each command
  Radio().enabled = true;
  Radio().port = 1;
  Radio().modelNumber = 5;
  int status = 0;
  ComOpen(1, 4800, 0, 2, 8, status);
  CollectSpots(SpotLine("14025.0", "JA1ABC", "Up 2"));
  // This spot goes into slot 2 as the newest, so F1 followed by Enter must pick it and not JA1ABC.
  CollectSpots(SpotLine(" 3505.0", "ZL2AB", "LP opening now"));
  Entry("", "");
  hl::PushWaitMs(300);
  hl::PushExtended(59);   // F1: the bar starts on the newest spot
  hl::PushWaitMs(300);
  hl::PushEnter();
  PacketClusterWindow();
  const LogRecord& spot = Log().buffers[kSpotBuffer];
  EXPECT_EQ(spot.callsign, "ZL2AB       ");
  EXPECT_EQ(spot.frequency, "3.505.00 ");
  EXPECT_EQ(spot.info, FitField("LP opening now", 36));
  EXPECT_TRUE(Logging().spotWaiting);
  EXPECT_FALSE(Logging().keepEntry);
  std::string rig = hl::PeerTake("RIG");
  // FA carries the frequency in Hz as eleven digits: 3505.0 kHz is 3505000 Hz, padded to
  // 00003505000.
  EXPECT_NE(rig.find("FA00003505000;"), std::string::npos) << rig;
  // The tuning command itself ends in "0;", so if no selecting command came first, the first "0;"
  // would lie behind "FA" and the check would fail.
  EXPECT_LT(rig.find("0;"), rig.find("FA")) << "VFO A is selected first: " << rig;
}

// Picking tunes the radio to the spot's whole frequency on every band and sets the mode the
// comment or the band plan gives.
TEST_F(PacketClusterWindowTest, PickingTunesEveryBandAndSetsTheMode) {
  setenv("LOGWBL_COM1", "peer:RIG", 1);
  hl::PeerAdd("RIG", [](const std::string& got) { return got; });   // echoes each command
  Radio().enabled = true;
  Radio().port = 1;
  Radio().modelNumber = 5;
  int status = 0;
  ComOpen(1, 4800, 0, 2, 8, status);
  // The record's frequency field holds nine characters, so wide values are cut: 1296200.0 kHz is
  // stored as "1296.200." and 10368100.0 as "10368.100". The radio must still get every digit,
  // hence the separate FA column. "tnx" names no mode, so the first case takes CW from the band
  // plan; the others take theirs from the comment.
  const struct { const char* line; const char* fa; const char* freq; const char* mode; const char* md; } cases[] = {
      {"DX de K1TTT:      3505.0  ZL2AB        tnx                            2130Z\r\n",
       "FA00003505000;", "3.505.00 ", "CW  ", "MD3;"},
      {"DX de K1TTT:     14195.0  ZL2AB        SSB                            2130Z\r\n",
       "FA00014195000;", "14.195.00", "USB ", "MD2;"},
      {"DX de K1TTT:    144200.0  ZL2AB        cw EME                         2130Z\r\n",
       "FA00144200000;", "144.200.0", "CW  ", "MD3;"},
      {"DX de K1TTT:   1296200.0  ZL2AB        FM                             2130Z\r\n",
       "FA01296200000;", "1296.200.", "FM  ", "MD4;"},
      {"DX de K1TTT:  10368100.0  ZL2AB        ssb                            2130Z\r\n",
       "FA10368100000;", "10368.100", "USB ", "MD2;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // An empty list in each round leaves this case's spot as the only one the bar can start on.
    Packet() = PacketState();
    CollectSpots(c.line);
    ASSERT_EQ(Packet().spotCount, 1);
    Log().buffers[kSpotBuffer] = LogRecord();
    Entry("", "");
    // Drops what the previous round sent, so the searches below see the commands of this pick
    // alone.
    hl::PeerTake("RIG");
    hl::PushWaitMs(300);
    hl::PushExtended(59);
    hl::PushWaitMs(300);
    hl::PushEnter();
    PacketClusterWindow();
    const LogRecord& spot = Log().buffers[kSpotBuffer];
    EXPECT_EQ(spot.frequency, c.freq);
    EXPECT_EQ(spot.mode, c.mode);
    const std::string rig = hl::PeerTake("RIG");
    EXPECT_NE(rig.find(c.fa), std::string::npos) << rig;
    EXPECT_NE(rig.find(c.md), std::string::npos) << rig;
  }
}

// A spot whose frequency column is no number (a broken or hostile node) still hands over the
// station, but neither tunes the radio to garbage nor puts garbage into FREQUENCY.
TEST_F(PacketClusterWindowTest, ASpotWithoutANumberForItsFrequencyTunesNothing) {
  setenv("LOGWBL_COM1", "peer:RIG", 1);
  hl::PeerAdd("RIG", [](const std::string& got) { return got; });   // echoes each command
  Radio().enabled = true;
  Radio().port = 1;
  Radio().modelNumber = 5;
  int status = 0;
  ComOpen(1, 4800, 0, 2, 8, status);
  // Each entry is seven characters wide, like a real column. The third has a letter O for the
  // zero, and " 3505.x" starts with a good number, so reading only the leading digits would not be
  // enough to refuse it.
  const std::string columns[] = {"\x1b[2J140", "abcdefg", "14O25.0", " 3505.x"};
  for (const std::string& freq : columns) {
    SCOPED_TRACE(freq);
    // The list is not emptied between rounds. F1 still reaches this round's spot because the bar
    // starts on the newest.
    CollectSpots(SpotLine(freq, "ZL2AB", "LP"));
    Log().buffers[kSpotBuffer] = LogRecord();
    // Picking sets this flag, so it is cleared here; otherwise the first round would satisfy the
    // check in the later ones.
    Logging().spotWaiting = false;
    Entry("", "");
    hl::PushWaitMs(300);
    hl::PushExtended(59);
    hl::PushWaitMs(300);
    hl::PushEnter();
    PacketClusterWindow();
    const LogRecord& spot = Log().buffers[kSpotBuffer];
    EXPECT_TRUE(Logging().spotWaiting);
    EXPECT_EQ(spot.callsign, "ZL2AB       ");
    EXPECT_EQ(spot.frequency, std::string(9, ' '));
    std::string rig = hl::PeerTake("RIG");
    EXPECT_EQ(rig.find("FA"), std::string::npos) << rig;
  }
}

TEST_F(PacketClusterWindowTest, EnterOnAnEmptySlotDoesNothingAndEscLeavesThePicking) {
  CollectSpots(SpotLine("14025.0", "JA1ABC", "Up 2"));
  Entry("", "");
  hl::PushWaitMs(300);
  hl::PushExtended(59);
  hl::PushWaitMs(300);
  hl::PushExtended(80);   // Down to the empty slot 2
  hl::PushWaitMs(300);
  hl::PushEnter();
  hl::PushWaitMs(300);
  hl::PushEsc();          // leaves the picking: back to the callsign
  hl::PushWaitMs(300);
  hl::PushEsc();          // leaves the window
  PacketClusterWindow();
  EXPECT_FALSE(Logging().spotWaiting);
  // A fresh record holds twelve blanks as its callsign, so this shows that Enter on the empty slot
  // copied nothing.
  EXPECT_EQ(Log().buffers[kSpotBuffer].callsign, std::string(12, ' '));
  EXPECT_EQ(Sent(), "");
}

// The base set-up resets the radio state and nothing here enables it or attaches a "RIG" peer. The
// frequency must still be turned from 14025.0 into the record's "14.025.00".
TEST_F(PacketClusterWindowTest, WithoutARadioThePickedSpotIsStillHandedOver) {
  CollectSpots(SpotLine("14025.0", "JA1ABC", "Up 2"));
  Entry("", "");
  hl::PushWaitMs(300);
  hl::PushExtended(59);
  hl::PushWaitMs(300);
  hl::PushEnter();
  PacketClusterWindow();
  EXPECT_TRUE(Logging().spotWaiting);
  EXPECT_EQ(Log().buffers[kSpotBuffer].frequency, "14.025.00");
}

}  // namespace
