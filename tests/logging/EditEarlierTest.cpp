// SPDX-License-Identifier: MIT
// F3 on the logging screen: the QSO list window, rewriting an earlier QSO in place and the
// return to the unfinished entry; count, counter, rate and last station stay as they were.
#include <gtest/gtest.h>

#include "LoggingTestSupport.h"
#include "logging/DateFormat.h"
#include "logging/LoggingScreen.h"
#include "platform/KeyCodes.h"
#include "screen/Attributes.h"

namespace {

namespace hl = platform::headless;

class EditEarlierTest : public LoggingTest {
 protected:
  void SetUp() override {
    LoggingTest::SetUp();
    ResetEntryRecord();
    ResetLastGoodDateTime();
    Program().autoEntry = true;
  }

  void WriteCalls(int n) {
    std::vector<LogRecord> records;
    for (int i = 1; i <= n; ++i) {
      LogRecord rec = Qso("K" + std::to_string(i) + "AA", "14.025", "CW",
                          DateSerial(2026, 12, 1) + TimeSerial(10, i, 0));
      rec.name = FitField("OP" + std::to_string(i), 10);
      records.push_back(rec);
    }
    WriteLog(records);
  }

  // The list pauses after each key and drops what comes meanwhile, as a user's pace would.
  static void Key(uint8_t scan) {
    hl::PushExtended(scan);
    hl::PushWaitMs(200);
  }
  static void ListEnter() {
    hl::PushEnter();
    hl::PushWaitMs(200);
  }
  static void ListEsc() {
    hl::PushEsc();
    hl::PushWaitMs(200);
  }
  static void F(int n) { Key(static_cast<uint8_t>(platform::kScanF1 + n - 1)); }
};

TEST_F(EditEarlierTest, SavingAnEditedQsoRewritesItAndReturnsToTheUnfinishedEntry) {
  WriteCalls(3);
  Logging().qsoCounter = 4;
  Logging().lastStation = "G0AAA";
  double ring1 = Logging().rateRing[1] = 123.0;
  hl::PushText("dl1abc");       // the unfinished entry
  hl::PushEnter();
  hl::PushText("57");
  F(3);
  Key(platform::kScanUp);       // from entry 3 to entry 2
  ListEnter();
  hl::PushEnter();              // CALLSIGN -> REPORT SENT -> REPORT RCVD -> NAME
  hl::PushEnter();
  hl::PushEnter();
  hl::PushText("Edited");
  F(1);
  hl::PushEsc();
  LoggingScreen();

  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].callsign, FitField("K2AA", 12));
  EXPECT_EQ(records[1].name, FitField("Edited", 10));
  // Times written back as they were read (the texts convert to the same second).
  EXPECT_DOUBLE_EQ(records[1].startTime, DateSerial(2026, 12, 1) + TimeSerial(10, 2, 0));
  EXPECT_EQ(records[0].name, FitField("OP1", 10));
  EXPECT_EQ(records[2].name, FitField("OP3", 10));
  EXPECT_EQ(Log().count, 3);
  EXPECT_EQ(Log().index[2].editMark, '+');
  EXPECT_EQ(Logging().qsoCounter, 4);
  EXPECT_EQ(Logging().rateRing[1], ring1);
  EXPECT_EQ(Logging().lastStation, "G0AAA");
  EXPECT_FALSE(Logging().editMode);
  EXPECT_TRUE(Program().autoEntry);
  // The unfinished entry is back, on the screen too.
  EXPECT_EQ(Log().buffers[kEntryBuffer].callsign, FitField("DL1ABC", 12));
  EXPECT_EQ(RightTrim(Log().buffers[kEntryBuffer].reportSent), "57");
  EXPECT_EQ(hl::Text(2, 14, 6), "DL1ABC");
  EXPECT_EQ(hl::Text(3, 63, 16), "AUTOMATIC ENTRY ");
  EXPECT_EQ(hl::Text(5, 52, 18), "<F1>  = Save QSO 4");
}

TEST_F(EditEarlierTest, EditModeShowsTheEntryNumberAndEscReturnsWithoutWriting) {
  WriteCalls(3);
  std::string before = FileBytes("TEST.LOG");
  hl::PushText("dl1abc");
  F(3);
  Key(platform::kScanHome);     // entry 1
  ListEnter();
  hl::PushText("zz9zz");        // changed, but no duplicate check in edit mode
  hl::PushEnter();
  // The script ends while the edit is open: the screen is in edit mode.
  EXPECT_THROW(LoggingScreen(), hl::ScriptExhausted);
  EXPECT_TRUE(Logging().editMode);
  EXPECT_EQ(hl::Text(3, 63, 16), "EDIT IN PROGRESS");
  EXPECT_EQ(hl::Text(5, 52, 18), "<F1>  = Save QSO 1");
  EXPECT_EQ(hl::Text(12, 27, 5), " DATE");   // manual entry fields while editing
  EXPECT_TRUE(hl::Tones().empty());
  // Esc leaves edit mode; the file is untouched.
  hl::Reset();
  hl::PushEsc();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(FileBytes("TEST.LOG"), before);
  EXPECT_EQ(Log().buffers[kEntryBuffer].callsign, FitField("DL1ABC", 12));
}

TEST_F(EditEarlierTest, QsoListWindowFollowsTheSelectionAndIsRemembered) {
  WriteCalls(20);
  Log().lastLoadedName = "TEST";
  F(3);
  // The last 11 entries, 10 to 20, with 20 selected.
  ListEsc();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(Logging().listFirst, 10);
  EXPECT_EQ(Logging().listSelected, 20);

  hl::Reset();
  F(3);
  for (int i = 0; i < 11; ++i) Key(platform::kScanUp);   // past the first row: window moves up
  ListEsc();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(Logging().listFirst, 9);
  EXPECT_EQ(Logging().listSelected, 9);

  // Reopened: the same window; the rows show number, callsign and the record's fields.
  hl::Reset();
  F(3);
  EXPECT_THROW(LoggingScreen(), hl::ScriptExhausted);
  EXPECT_EQ(hl::Text(7, 6, 10), " 9    K9AA");
  EXPECT_EQ(hl::Text(7, 23, 4), "\xB3OP9");
  EXPECT_EQ(hl::Text(17, 6, 11), " 19   K19AA");
  EXPECT_EQ(hl::Text(3, 7, 18), "Select a QSO using");
  EXPECT_EQ(hl::AttrAt(7, 6), Attrs().normal);
  EXPECT_EQ(hl::AttrAt(8, 6), Attrs().highlight);
}

TEST_F(EditEarlierTest, ShortLogListsEveryEntryWithTheLastSelected) {
  WriteCalls(3);
  F(3);
  Key(platform::kScanDown);   // past the last row: stays on the last entry
  EXPECT_THROW(LoggingScreen(), hl::ScriptExhausted);
  EXPECT_EQ(Logging().listSelected, 0);   // not yet left
  EXPECT_EQ(hl::AttrAt(9, 6), Attrs().normal);
  EXPECT_EQ(hl::Text(9, 6, 10), " 3    K3AA");
  EXPECT_EQ(hl::Text(10, 6, 5), "     ");
}

}  // namespace

namespace {

// F4 answered yes during an edit leaves edit mode without writing and brings back the
// unfinished entry.
TEST_F(EditEarlierTest, ClearScreenYesDuringAnEditReturnsToTheUnfinishedEntry) {
  WriteCalls(3);
  std::string before = FileBytes("TEST.LOG");
  hl::PushText("dl1abc");
  F(3);
  Key(platform::kScanHome);     // entry 1
  ListEnter();
  hl::PushText("zz9zz");
  F(4);
  hl::PushWaitMs(300);          // the question's pause
  hl::PushText("Y");
  hl::PushWaitMs(300);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(FileBytes("TEST.LOG"), before);
  EXPECT_FALSE(Logging().editMode);
  EXPECT_EQ(Log().buffers[kEntryBuffer].callsign, FitField("DL1ABC", 12));
  EXPECT_EQ(hl::Text(2, 14, 6), "DL1ABC");
  EXPECT_EQ(hl::Text(3, 63, 16), "AUTOMATIC ENTRY ");
  EXPECT_EQ(hl::Text(5, 52, 18), "<F1>  = Save QSO 4");
}

// In contest mode with serial numbers an edited QSO keeps the serial number it was sent, and
// the next serial number to send stays where it was.
TEST_F(EditEarlierTest, SavingAnEditedContestQsoLeavesTheSerialNumbersAlone) {
  std::vector<LogRecord> records;
  for (int i = 1; i <= 2; ++i) {
    LogRecord rec = Qso("K" + std::to_string(i) + "AA", "14.025", "CW",
                        DateSerial(2026, 12, 1) + TimeSerial(10, i, 0));
    rec.name = FitField("00" + std::to_string(i), 10);   // the serial number sent
    records.push_back(rec);
  }
  WriteLog(records);
  Program().contestMode = true;
  Contest().serialNumber = 3;
  F(3);
  Key(platform::kScanHome);     // entry 1
  ListEnter();
  hl::PushText("w1aw");
  F(1);
  hl::PushEsc();
  LoggingScreen();
  std::vector<LogRecord> after = LogFileRecords();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].callsign, FitField("W1AW", 12));
  EXPECT_EQ(after[0].name, FitField("001", 10));
  EXPECT_EQ(after[1].name, FitField("002", 10));
  EXPECT_EQ(Contest().serialNumber, 3);
}

}  // namespace
