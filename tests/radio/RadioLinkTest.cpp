// SPDX-License-Identifier: MIT
// The radio link: identification, the command transaction with its deadlines, CTS and error
// counting, and the status poll, against a simulated transceiver.
#include "radio/RadioTestSupport.h"

#include "core/ErrorTrap.h"
#include "platform/Errors.h"

using namespace platform::headless;

namespace {

using RadioLinkTest = RadioTest;

TEST_F(RadioLinkTest, IdentificationNamesTheModelAndItsCommandSet) {
  // Model 12 has no name in the expectations: its number serves as the name, and it still gets the
  // new command set.
  const struct { int model; const char* name; bool newSet; } cases[] = {
      {9, "TS-850S", true}, {3, "TS-940S", false}, {12, "12", true}, {1, "TS-711", false},
      {8, "TS-950S", true}, {10, "TS-450", true}, {7, "TS-790A", false},
  };
  for (const auto& c : cases) {
    Radio() = RadioState();
    RadioConfigure(1);
    Rig().model = c.model;
    Rig().received.clear();
    RadioInit();
    EXPECT_TRUE(Radio().enabled);
    EXPECT_EQ(Radio().modelNumber, c.model);
    EXPECT_EQ(Radio().name, c.name);
    EXPECT_EQ(Radio().newCommandSet, c.newSet) << c.name;
    std::vector<std::string> expected = {"AI0;", "ID;"};
    EXPECT_EQ(Sent(), expected);
  }
}

TEST_F(RadioLinkTest, NoAnswerToIdGivesTheTimeoutAfterTwoSeconds) {
  Rig().identifies = false;
  int64_t start = NowMs();
  RadioInit();
  int64_t took = NowMs() - start;
  EXPECT_FALSE(Radio().enabled);
  EXPECT_EQ(Program().pendingMessage, "IF-232C Timeout Error");
  // Eight tries of 250 ms make the lower bound of 2000 ms; the upper bound allows about two more
  // deadlines of slack.
  EXPECT_GE(took, 2000);
  EXPECT_LT(took, 2600) << "the last try ends within one reply deadline";
  // The first call has disabled the radio, so this one must add nothing to the count of 1 + 8
  // commands checked below.
  RadioInit();
  EXPECT_EQ(Sent().size(), 9u) << "AI0 and eight IDs of 0.25 s each; nothing once disabled";
}

TEST_F(RadioLinkTest, AReplyIsEverythingUpToTheSemicolonWithinTheDeadline) {
  Identify(4);
  // The reply keeps its closing ";", so a caller can tell a complete reply from the empty string
  // that a missed deadline gives.
  EXPECT_EQ(RadioCommand("FA"), "FA00014025000;");
  Rig().silent = true;
  int64_t start = NowMs();
  EXPECT_EQ(RadioCommand("FA"), "");
  int64_t normal = NowMs() - start;
  EXPECT_GE(normal, 250);
  EXPECT_LT(normal, 300);
  // While tuning, the deadline drops from 250 to 150 ms. The lower bounds matter as much as the
  // upper ones: giving up early would lose the reply of a slow radio.
  Radio().tuning = true;
  start = NowMs();
  RadioCommand("FA");
  int64_t tuning = NowMs() - start;
  EXPECT_GE(tuning, 150);
  EXPECT_LT(tuning, 200);
}

TEST_F(RadioLinkTest, GarbageRepliesNeverHangAndNeverFillTheState) {
  Identify(4);
  RadioPoll();
  const std::string good = Radio().frequencyText;
  ASSERT_EQ(good, "14.025.00");
  const char* replies[] = {
      "IF00014",                       // cut short, no ";"
      "IF0001;",                       // cut short with ";"
      ";IF00021000000",                // a lone ";" first, then nothing
      "XYZ;",                          // not a status reply
      "\xFF\x00\x01;",
  };
  for (const char* r : replies) {
    Rig().silent = true;
    // The entry starting with 0xFF holds a NUL, where a length count would stop after one byte;
    // its four bytes are therefore given by number.
    PeerSend("RIG", std::string(r, r[0] == '\xFF' ? 4 : std::char_traits<char>::length(r)));
    int64_t start = NowMs();
    RadioPoll();
    // A poll can ask two questions, the status and the other VFO. Two deadlines of 250 ms make
    // 500, which fits below this bound.
    EXPECT_LT(NowMs() - start, 600) << r;
    EXPECT_EQ(Radio().frequencyText, good) << r;
  }
  // Far too long: more than the receive ring holds, with no ";".
  PeerSend("RIG", std::string(5000, '7'));
  EXPECT_EQ(RadioCommand("IF"), "");
  EXPECT_EQ(Radio().frequencyText, good);
}

TEST_F(RadioLinkTest, AFrequencyThatIsNotElevenDigitsLeavesTheStateAsItWas) {
  Identify(4);
  RadioPoll();
  ASSERT_EQ(Radio().frequencyText, "14.025.00");
  ASSERT_EQ(Radio().vfoBText, "7.025.00");
  // Replies of the right length whose frequency columns hold other bytes.
  const std::string junk[] = {
      std::string("\x1b[2J\aABCDGH1", 11), "0001402500x", "       1400", "1x.\x1b[H\x01zzz",
      std::string("000140\0" "2500", 11),
  };
  // The entry with a NUL is written as two literals, since "\0" directly followed by a 2 would be
  // read as one octal escape. Its explicit length keeps the bytes after the NUL.
  for (const std::string& j : junk) {
    Rig().vfoA = j;       // the status reply carries the active VFO A
    RadioPoll();
    EXPECT_EQ(Radio().frequencyText, "14.025.00") << j;
    EXPECT_EQ(Radio().frequencyDigits, "00014025000") << j;
    EXPECT_EQ(Radio().vfoAText, "14.025.00") << j;
    // VFO A is made good again before VFO B is spoiled, so that each half of the round tests one
    // bad reply on its own.
    Rig().vfoA = "00014025000";
    Rig().vfoB = j;       // the other VFO's reply
    RadioPoll();
    EXPECT_EQ(Radio().vfoBText, "7.025.00") << j;
    EXPECT_EQ(Radio().otherDigits, "00007025000") << j;
    Rig().vfoB = "00007025000";
  }
  Rig().vfoA = "00021074000";
  RadioPoll();
  EXPECT_EQ(Radio().frequencyText, "21.074.00") << "a good reply is taken again";
}

TEST_F(RadioLinkTest, EverythingWaitingBeforeACommandIsDiscardedNotTakenAsItsReply) {
  Identify(4);
  Rig().vfoA = "00021074000";
  // More than one read's worth of stale bytes: what lies past the first 1024 looks like a
  // status reply of an absurd frequency.
  const std::string stale[] = {
      std::string(1024, 'x') + "IF" + std::string(40, '9'),
      std::string(2000, '9'),
      "IF00014" + std::string(1100, '0'),
  };
  // The first entry is 1024 + 2 + 40 = 1066 bytes long. Discarding with a single read of 1024
  // would leave exactly the 42 bytes starting with "IF" to be taken for the reply.
  for (const std::string& s : stale) {
    // Emptied in each round, so that the text expected below can only come from this poll and not
    // from the one before.
    Radio().frequencyText = "";
    PeerSend("RIG", s);
    RadioPoll();
    EXPECT_EQ(Radio().frequencyText, "21.074.00") << s.size();
    EXPECT_EQ(Radio().vfoBText, "7.025.00") << s.size();
  }
}

TEST_F(RadioLinkTest, CtsLowRaisesTheRadioErrorAndTheTrapStopsTheRadio) {
  Identify(4);
  PeerSetCts("RIG", false);
  ComShutdown();          // a fresh open reads the lines of the device as it is now
  RadioInit();
  try {
    RadioPoll();
    FAIL() << "no error raised";
  } catch (const platform::ProgramError& e) {
    EXPECT_EQ(e.number, 45);
    // The test has caught the error itself, so it hands the number to the trap by hand; the
    // message and the switched-off radio checked next are the trap's work.
    TrapError(e.number);
  }
  EXPECT_EQ(Program().pendingMessage, "Radio I/O ERROR");
  EXPECT_FALSE(Radio().enabled);
  EXPECT_TRUE(Radio().lost);
  RadioPoll();            // nothing more is sent while the radio is off
  // Identify leaves the list of sent commands empty, so this also covers the second RadioInit and
  // the poll that failed: neither got a command through to the radio.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RadioLinkTest, APortThatCannotBeOpenedIsTheRadioError) {
  setenv("LOGWBL_COM1", "/nonexistent/ttyUSB0", 1);
  try {
    RadioInit();
    FAIL() << "no error raised";
  } catch (const platform::ProgramError& e) {
    EXPECT_EQ(e.number, 45);
  }
  int status = 0;
  ComRxCount(1, status);
  // The failed open leaves nothing half open: the port answers with the same status as one that
  // was closed.
  EXPECT_EQ(status, -7);
}

TEST_F(RadioLinkTest, AVanishedInterfaceIsTheRadioError) {
  Identify(4);
  PeerVanish("RIG");
  // The loss may be noticed by the first poll or only by the second; an error from either one
  // passes.
  EXPECT_THROW(
      {
        RadioPoll();
        RadioPoll();
      },
      platform::ProgramError);
}

TEST_F(RadioLinkTest, ErrorRepliesAreCountedAndEachChangeReopensThePort) {
  Identify(4);
  // Identify has already opened the port, so the reopenings are counted from here.
  int opens = PeerOpens("RIG");
  for (int i = 1; i <= 6; ++i) {
    // One error reply per round raises the count by one. Each raise is a change and so reopens the
    // port, and at the sixth the VFO text turns into "-?-?-".
    Rig().errorReplies = 1;
    RadioCommand("FA");
    EXPECT_EQ(Radio().errorCount, i);
    EXPECT_EQ(PeerOpens("RIG"), opens + i) << "reopened at change " << i;
    EXPECT_EQ(Radio().vfoText == "-?-?-", i == 6) << i;
  }
  // One good reply takes the count from 6 straight to 0, not down by one. That is a change too,
  // hence the seventh reopening; the next good reply leaves it at 0 and the port alone.
  RadioCommand("FA");
  EXPECT_EQ(Radio().errorCount, 0);
  EXPECT_EQ(PeerOpens("RIG"), opens + 7) << "back to 0 reopens once more";
  RadioCommand("FA");
  EXPECT_EQ(PeerOpens("RIG"), opens + 7);
}

TEST_F(RadioLinkTest, PollReadsStatusAndTheOtherVfo) {
  Identify(4);
  const struct {
    char function, mode, split, transmit;
    const char* vfoText;
    const char* otherQuery;
    const char* modeName;
  } cases[] = {
      {'0', '2', '0', '0', "VFO A", "FB;", "USB"},
      {'1', '3', '1', '0', "VFO B", "FA;", "CW"},
      {'2', '8', '0', '1', "VFO B", "FA;", "CW"},   // memory counts as VFO B; mode 8 keeps CW
      {'0', '6', '0', '0', "VFO A", "FB;", "FSK"},
  };
  // The order of the cases matters: mode 8 has no name, so the third case shows the CW that the
  // second one left, and the on-air count below depends on the third being the one that transmits.
  for (const auto& c : cases) {
    Rig().function = c.function;
    Rig().mode = c.mode;
    Rig().split = c.split;
    Rig().transmit = c.transmit;
    RadioPoll();
    // The status reply carries the active VFO's frequency, so only the other one needs a query: FB
    // when function is 0, FA otherwise.
    std::vector<std::string> expected = {"IF;", c.otherQuery};
    EXPECT_EQ(Sent(), expected) << c.function;
    EXPECT_EQ(Radio().vfoText, c.vfoText);
    EXPECT_EQ(Radio().modeName, c.modeName);
    EXPECT_EQ(Radio().splitDigit, std::string(1, c.split));
    EXPECT_EQ(Radio().functionDigit, std::string(1, c.function));
    bool b = c.function != '0';
    EXPECT_EQ(Radio().frequencyText, b ? "7.025.00" : "14.025.00");
    EXPECT_EQ(Radio().vfoAText, "14.025.00");
    EXPECT_EQ(Radio().vfoBText, "7.025.00");
    EXPECT_EQ(Radio().otherDigits, b ? "00014025000" : "00007025000");
  }
  // The third case transmits and sets the count to 2; the fourth poll finds the radio receiving
  // and takes it to 1, the next one to 0.
  EXPECT_EQ(Radio().onAirCount, 1) << "2 when transmitting, one less at the next poll";
  RadioPoll();
  EXPECT_EQ(Radio().onAirCount, 0);
}

TEST_F(RadioLinkTest, PollDoesNothingWhileSuspended) {
  Identify(4);
  Radio().pollingSuspended = true;
  RadioPoll();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RadioLinkTest, InitClosesTheTncPortAndDropsCarriageReturns) {
  Cfg().tncPort = 2;
  PeerAdd("TNC");
  // Starts at a value that is not success, so the 0 checked below must come from ComOpen.
  int status = 99;
  ComOpen(2, 1200, 0, 1, 8, status);
  ASSERT_EQ(status, 0);
  Identify(4);
  ComRxCount(2, status);
  EXPECT_EQ(status, -7);
  // The carriage return is dropped and the ";" is added by RadioCommand, so callers pass the bare
  // command.
  RadioCommand("FA\r");
  EXPECT_EQ(Sent(), std::vector<std::string>{"FA;"});
}

TEST_F(RadioLinkTest, ARadioBehindAStreamIsPolledFromTheFirstCommand) {
  setenv("LOGWBL_COM1", "stream:RIG", 1);
  Identify(9);
  ASSERT_TRUE(Radio().enabled);
  RadioPoll();
  EXPECT_EQ(Radio().frequencyText, "14.025.00");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"IF;", "FB;"}));
}

TEST_F(RadioLinkTest, ErrorRepliesReopenASerialTncButNotAStream) {
  const struct { const char* device; int status; } cases[] = {{"peer:TNC", kComNotOpen},
                                                               {"stream:TNC", kComOk}};
  for (const auto& c : cases) {
    // Closes the ports of the previous case, so that the device named next is used by a fresh
    // open.
    ComShutdown();
    setenv("LOGWBL_COM2", c.device, 1);
    PeerAdd("TNC", nullptr);
    Cfg().tncPort = 2;
    Radio().modelNumber = 0;
    Identify(9);
    int status = 0;
    ComOpen(2, 9600, 0, 1, 8, status);
    ASSERT_EQ(status, kComOk);
    // Both replies count as errors, and both still reach the caller as they came. The count goes
    // 0, 1, 2, so each of them is a change that reopens the radio's port.
    for (const char* reply : {"?;", "E;"}) {
      Rig().errorReply = reply;
      Rig().errorReplies = 1;
      EXPECT_EQ(RadioCommand("IF"), reply);
      EXPECT_EQ(Radio().errorCount, reply[0] == '?' ? 1 : 2);
    }
    // The TNC is not opened again in either case: the serial one stays closed for its owner to
    // reopen, the stream goes on with its first connection.
    EXPECT_EQ(PeerOpens("TNC"), 1) << c.device;
    ComRxCount(2, status);
    EXPECT_EQ(status, c.status) << c.device << ": a serial TNC is closed, a stream stays";
  }
}

TEST_F(RadioLinkTest, ARadioOnAThirdPortSaysWhyItCannotOpen) {
  setenv("LOGWBL_COM3", "peer:RIG", 1);
  PeerAdd("TNC", nullptr);
  int status = 0;
  // COM1 and COM2 take both serial slots before the radio is set to COM3, so its open fails for
  // want of a slot although its device exists.
  ComOpen(1, 4800, 0, 2, 8, status);
  ComOpen(2, 9600, 0, 1, 8, status);
  RadioConfigure(3);
  EXPECT_THROW(RadioInit(), platform::ProgramError);
  TrapError(platform::kErrRadioNotReady);
  EXPECT_EQ(Program().pendingMessage, "Radio I/O ERROR");
  // The general message stays the same as for other radio errors; the cause is kept apart in the
  // detail.
  EXPECT_EQ(Program().pendingDetail, "COM3: COM1 and COM2 hold both serial slots until a restart");
}

}  // namespace

