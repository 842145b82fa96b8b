// SPDX-License-Identifier: MIT
// QSOs from WSJT-X saved into the loaded logbook: the record as the ADIF import maps it, the
// index and count, the duplicate report, the entry being typed left alone, and the QSOs that
// wait while the logbook cannot take them.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <thread>
#include "state/ProgramState.h"
#include "logging/LoggingState.h"
#include "logstore/DateTime.h"
#include "logstore/LogStore.h"
#include "platform/Headless.h"
#include "support/FreshStateTest.h"
#include "wsjtx/WsjtxLink.h"
#include "wsjtx/WsjtxSave.h"
#include "wsjtx/WsjtxService.h"
#include "wsjtx/WsjtxWire.h"

namespace {

// Carries QSOs from datagram to logbook file and checks each stage on the way. The first group of
// tests parses a datagram and hands it straight to SaveWsjtxQso, while the second sends it over
// UDP to a running link, waits for the reading thread and then calls ServiceWsjtx to do the
// saving. Until that call the QSOs only wait in memory, which lets the tests look at the queue,
// its limit and its rescue to an ADIF file. Results are read from TEST.LOG, the shared program
// state and the headless screen.
std::string LoggedAdif(const std::string& adif, const std::string& id = "WSJT-X") {
  return WsjtxWire().Header(12, id).Utf8(adif).Bytes();
}

// Only the length of the call is worked out; the other lengths are fixed, so the time must have
// exactly six digits for its tag <time_on:6> to be right.
std::string Ft8Adif(const std::string& call, const std::string& time = "083100") {
  return "<call:" + std::to_string(call.size()) + ">" + call +
         " <gridsquare:4>EN52 <mode:3>FT8 <rst_sent:3>-10 <rst_rcvd:3>-12 <qso_date:8>20261221"
         " <time_on:6>" + time + " <qso_date_off:8>20261221 <time_off:6>083215 <band:3>20m"
         " <freq:9>14.075512 <tx_pwr:2>50 <name:3>Bob <eor>";
}

// Uses EXPECT because a fatal ASSERT needs a function that returns void. After a failed parse the
// test therefore goes on with whatever the message holds.
WsjtxMessage Parsed(const std::string& datagram) {
  WsjtxMessage message;
  std::string why;
  EXPECT_TRUE(ParseWsjtxMessage(datagram, message, why)) << why;
  return message;
}

class WsjtxSaveTest : public FreshStateTest {
 protected:
  WsjtxSaveTest() : FreshStateTest("logwbl-wsjtx-") {}
  // The link stops before the base class tears down its state, so no reading thread is still
  // running then. Tests that never started a link come through here too.
  void TearDown() override {
    WsjtxStop();
    FreshStateTest::TearDown();
  }
  // Fields are padded to the widths the log record uses: 12 for the call, 9 for the frequency and
  // 4 for the mode.
  static LogRecord Qso(const std::string& call) {
    LogRecord rec;
    rec.callsign = FitField(call, 12);
    rec.frequency = FitField("14.074", 9);
    rec.mode = FitField("FT8", 4);
    return rec;
  }
};

TEST_F(WsjtxSaveTest, LoggedAdifBecomesTheNextRecordMappedAsTheImportMapsIt) {
  WriteLog({Qso("W1AW")});
  // A reference, not a copy, so the check after the save sees the live entry buffer.
  LogRecord& entry = Log().buffers[kEntryBuffer];
  entry.callsign = FitField("DL1AB", 12);   // what the operator is typing stays
  const WsjtxSaveOutcome outcome = SaveWsjtxQso(Parsed(LoggedAdif(Ft8Adif("K9XYZ"))));
  EXPECT_EQ(outcome.result, WsjtxSaveResult::Saved);
  EXPECT_EQ(outcome.text, "WSJT-X: K9XYZ FT8 14.075 logged");
  const std::vector<LogRecord> records = FileRecords("TEST.LOG");
  ASSERT_EQ(records.size(), 2u);
  const LogRecord& rec = records[1];
  EXPECT_EQ(rec.callsign, "K9XYZ       ");
  // The nine-character field holds 14.075512 MHz as 14.075.51, dropping the last digit, while the
  // message text shows three decimals only.
  EXPECT_EQ(rec.frequency, "14.075.51");
  EXPECT_EQ(rec.mode, "FT8 ");
  EXPECT_EQ(rec.reportSent, FitField("-10", 10));
  EXPECT_EQ(rec.reportRcvd, FitField("-12", 10));
  EXPECT_EQ(rec.name, FitField("Bob", 10));
  EXPECT_EQ(rec.power, "50  ");
  EXPECT_EQ(RightTrim(rec.info), "EN52");
  // Times are in days, so 1e-6 is about 0.09 seconds and an error of one second would fail.
  EXPECT_NEAR(rec.startTime, DateSerial(2026, 12, 21) + TimeSerial(8, 31, 0), 1e-6);
  EXPECT_NEAR(rec.endTime, DateSerial(2026, 12, 21) + TimeSerial(8, 32, 15), 1e-6);
  EXPECT_EQ(Log().count, 2);
  // The index counts from 1: entry 2 belongs to records[1], the second record in the file.
  EXPECT_TRUE(Log().index[2].callsign == "K9XYZ       ");
  EXPECT_EQ(entry.callsign, "DL1AB       ");
  // The counter shows 1 although the log holds two records, since the one put there by WriteLog
  // does not count.
  EXPECT_EQ(Logging().qsoCounter, 1);
  EXPECT_EQ(Logging().lastStation, "K9XYZ");
}

TEST_F(WsjtxSaveTest, QsoLoggedMessageGivesTheSameRecord) {
  WriteLog({});
  // The end time comes first here too: 31'935'000 ms is 08:52:15, and the later 31'860'000 ms is
  // the start, 08:51:00.
  const std::string datagram =
      WsjtxWire().Header(5, "JTDX").DateTime(kJulian20261221, 31'935'000).Utf8("K9XYZ").Utf8("EN52")
          .U64(14075512).Utf8("FT4").Utf8("-10").Utf8("-12").Utf8("50").Utf8("").Utf8("Bob")
          .DateTime(kJulian20261221, 31'860'000).Utf8("").Utf8("K1ABC").Utf8("FN42").Utf8("")
          .Utf8("").Utf8("").Bytes();
  const WsjtxSaveOutcome outcome = SaveWsjtxQso(Parsed(datagram));
  EXPECT_EQ(outcome.text, "JTDX: K9XYZ FT4 14.075 logged");
  const std::vector<LogRecord> records = FileRecords("TEST.LOG");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].frequency, "14.075.51");
  EXPECT_EQ(records[0].mode, "FT4 ");
  EXPECT_NEAR(records[0].startTime, DateSerial(2026, 12, 21) + TimeSerial(8, 51, 0), 1e-6);
  EXPECT_NEAR(records[0].endTime, DateSerial(2026, 12, 21) + TimeSerial(8, 52, 15), 1e-6);
}

TEST_F(WsjtxSaveTest, ADuplicateIsSavedAndReported) {
  // The earlier QSO is on 14.074 and the new one on 14.075.51, so a duplicate does not need the
  // same frequency.
  WriteLog({Qso("K9XYZ")});
  const WsjtxSaveOutcome outcome = SaveWsjtxQso(Parsed(LoggedAdif(Ft8Adif("K9XYZ"))));
  EXPECT_EQ(outcome.result, WsjtxSaveResult::Saved);
  EXPECT_EQ(outcome.text, "WSJT-X: K9XYZ FT8 14.075 logged - DUPE");
  EXPECT_EQ(FileRecords("TEST.LOG").size(), 2u);
}

TEST_F(WsjtxSaveTest, WhatIsNoQsoIsRefusedWithoutItsText) {
  WriteLog({Qso("W1AW")});
  const std::string before = FileBytes("TEST.LOG");
  struct Case {
    const char* what;
    std::string adif;
  };
  const Case cases[] = {
      {"no ADIF", "hello"},
      {"no call", "<mode:3>FT8 <qso_date:8>20261221 <time_on:4>0831 <eor>"},
      {"no date", "<call:5>K9XYZ <time_on:4>0831 <eor>"},
      {"an impossible date", "<call:5>K9XYZ <qso_date:8>20261341 <time_on:4>0831 <eor>"},
      {"two records", Ft8Adif("K9XYZ") + Ft8Adif("K9XYY")},
      {"a command for a callsign", Ft8Adif("$(touch X)")},
      {"control bytes for a callsign", Ft8Adif("K9\x1b[2J")},
  };
  for (const Case& c : cases) {
    // Each datagram is well formed and must parse; the refusal comes from the save, which looks at
    // the ADIF inside.
    const WsjtxSaveOutcome outcome = SaveWsjtxQso(Parsed(LoggedAdif(c.adif)));
    EXPECT_EQ(outcome.result, WsjtxSaveResult::Refused) << c.what;
    // A search limited to position 0 makes this a test of the beginning of the text; the reason
    // after it may vary.
    EXPECT_EQ(outcome.text.rfind("WSJT-X: QSO refused: ", 0), 0u) << c.what << ": " << outcome.text;
  }
  // One comparison after the loop covers all the cases, as a single byte written by one of them
  // would show.
  EXPECT_EQ(FileBytes("TEST.LOG"), before);
}

TEST_F(WsjtxSaveTest, ASenderNameThatIsNoPlainNameIsNotShown) {
  WriteLog({});
  const WsjtxSaveOutcome outcome = SaveWsjtxQso(Parsed(LoggedAdif(Ft8Adif("K9XYZ"), "\x1b[2J")));
  // The QSO itself is still saved; only the name is replaced, by WSJT-X.
  EXPECT_EQ(outcome.text, "WSJT-X: K9XYZ FT8 14.075 logged");
}

// The link over a real loopback port: QSOs saved in arrival order at the idle save point,
// those that arrive while the logbook is read-only kept until it can take them.
class WsjtxLinkTest : public WsjtxSaveTest {
 protected:
  // Port 0 lets the system pick a free one, which comes back in port_ for Send to use. A failed
  // ASSERT here leaves only this function, not the test that called it.
  void Start() {
    std::string error;
    ASSERT_TRUE(WsjtxStartOn("127.0.0.1", 0, error, &port_)) << error;
    sender_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(sender_, 0);
  }
  // A sender_ of -1 means that no socket was opened. The base class then stops the link.
  void TearDown() override {
    if (sender_ >= 0) ::close(sender_);
    WsjtxSaveTest::TearDown();
  }
  void Send(const std::string& datagram) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port_));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::sendto(sender_, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
              static_cast<ssize_t>(datagram.size()));
  }
  // Waits until the link has taken `received` datagrams (the reading thread is asynchronous).
  static void WaitReceived(uint64_t received) {
    // Gives up after 2000 waits of 5 ms, about 10 seconds. The counter is a running total that
    // includes dropped datagrams, so callers pass all they have sent so far, not just the last
    // batch.
    for (int i = 0; i < 2000 && WsjtxCountsNow().received < received; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(WsjtxCountsNow().received, received);
  }
  int port_ = 0;
  int sender_ = -1;
};

TEST_F(WsjtxLinkTest, QsosAreSavedInArrivalOrderAndShownOnTheLoggingScreen) {
  WriteLog({});
  Start();
  Program().screen = CurrentScreen::Logging;
  for (const char* call : {"K9XYZ", "W2AB", "N3CD"}) Send(LoggedAdif(Ft8Adif(call)));
  WaitReceived(3);
  ServiceWsjtx();
  const std::vector<LogRecord> records = FileRecords("TEST.LOG");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].callsign, "K9XYZ       ");
  EXPECT_EQ(records[1].callsign, "W2AB        ");
  EXPECT_EQ(records[2].callsign, "N3CD        ");
  // The last QSO's text is what remains on the row. It is one character shorter than the one for
  // K9XYZ, so the closing blank also proves that nothing of a longer text was left behind.
  EXPECT_EQ(platform::headless::RowText(20).substr(1, 31), "WSJT-X: N3CD FT8 14.075 logged ");
  EXPECT_EQ(WsjtxWaitingQsos(), 0u);
}

TEST_F(WsjtxLinkTest, AReadOnlyLogbookKeepsTheQsosWaitingWithTheReasonShown) {
  WriteLog({});
  Start();
  Program().screen = CurrentScreen::Logging;
  // Set after the link has started, so datagrams are still received and queued while only the
  // saving is held back.
  Log().readOnly = true;
  Send(LoggedAdif(Ft8Adif("K9XYZ")));
  Send(LoggedAdif(Ft8Adif("W2AB")));
  WaitReceived(2);
  ServiceWsjtx();
  EXPECT_EQ(FileBytes("TEST.LOG"), "");
  EXPECT_EQ(WsjtxWaitingQsos(), 2u);
  EXPECT_NE(platform::headless::RowText(20).find("READ-ONLY: saving refused (2 QSOs waiting)"), std::string::npos)
      << platform::headless::RowText(20);
  // Once the logbook takes QSOs again (and the retry is due) both are saved, in order.
  Log().readOnly = false;
  // Moves the headless clock past the wait before the next try; the second service call would
  // otherwise come too early to save.
  platform::headless::AdvanceMs(6000);
  ServiceWsjtx();
  const std::vector<LogRecord> records = FileRecords("TEST.LOG");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].callsign, "K9XYZ       ");
  EXPECT_EQ(records[1].callsign, "W2AB        ");
}

TEST_F(WsjtxLinkTest, QsosLeftAtTheEndAreKeptAsAdifForAnImport) {
  WriteLog({});
  Start();
  Send(LoggedAdif(Ft8Adif("K9XYZ")));
  WaitReceived(1);
  // ServiceWsjtx was not called, so the QSO is still waiting. The call returns how many it wrote
  // and empties the queue.
  EXPECT_EQ(KeepWaitingWsjtxQsos("KEPT.ADI"), 1);
  const std::string kept = FileBytes("KEPT.ADI");
  EXPECT_NE(kept.find("<EOH>"), std::string::npos);
  EXPECT_NE(kept.find("<CALL:5>K9XYZ"), std::string::npos) << kept;
  EXPECT_NE(kept.find("<TIME_ON:6>083100"), std::string::npos) << kept;
  EXPECT_EQ(WsjtxWaitingQsos(), 0u);
}

TEST_F(WsjtxLinkTest, AFloodOfDatagramsIsDroppedAndCountedAndMemoryStaysBounded) {
  WriteLog({});
  Start();
  // Four kinds in turn: a bare magic number, a message type that is ignored, 600 bytes with no
  // header, and an ADIF length far past the end. All of them count as dropped.
  const std::string junk[] = {std::string("\xAD\xBC\xCB\xDA", 4), WsjtxWire().Header(2).Bytes(),
                              std::string(600, 'x'), WsjtxWire().Header(12).U32(0x7FFFFFFF).Bytes()};
  uint64_t sent = 0;
  for (int i = 0; i < 2000; ++i) {
    Send(junk[i % 4]);
    ++sent;
    // Let the reader keep up so the kernel's buffer drops none of them.
    if (i % 50 == 49) WaitReceived(sent);
  }
  WaitReceived(sent);
  EXPECT_EQ(WsjtxCountsNow().dropped, sent);
  EXPECT_EQ(WsjtxWaitingQsos(), 0u);
  // Valid QSOs beyond the waiting limit are dropped too, not kept without end.
  const std::string qso = LoggedAdif(Ft8Adif("K9XYZ"));
  // Nothing is serviced in this loop, so the queue cannot drain and the last ten QSOs find it
  // full. The running total in sent carries on from the junk, as the link's counter does.
  for (size_t i = 0; i < kMostWaitingQsos + 10; ++i) {
    Send(qso);
    ++sent;
    if (i % 50 == 49) WaitReceived(sent);
  }
  WaitReceived(sent);
  EXPECT_EQ(WsjtxWaitingQsos(), kMostWaitingQsos);
}

TEST(WsjtxSettingTest, PortAndHost) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    int port;
  };
  // A port alone leaves the host empty. 0 and 65536 lie just outside the valid 1 to 65535, and
  // 22x7 shows that digits followed by other characters are not cut down to a number.
  const Case cases[] = {
      {"2237", true, "", 2237},          {"127.0.0.1:2237", true, "127.0.0.1", 2237},
      {"224.0.0.1:2237", true, "224.0.0.1", 2237}, {"", false, "", 0},
      {"0", false, "", 0},               {"65536", false, "", 0},
      {"host:", false, "", 0},           {"22x7", false, "", 0},
  };
  for (const Case& c : cases) {
    std::string host;
    int port = 0;
    EXPECT_EQ(ParseWsjtxSetting(c.text, host, port), c.ok) << c.text;
    // Host and port are compared only after success; what they hold after a refusal is left open.
    if (c.ok) {
      EXPECT_EQ(host, c.host) << c.text;
      EXPECT_EQ(port, c.port) << c.text;
    }
  }
}

}  // namespace
