// SPDX-License-Identifier: MIT
// The logging screen driven by scripted keys: saving in manual and automatic entry (record
// bytes on disk), the 3-character rule, report defaults, keep-entry over Esc, the band menu,
// the disk refusing the write.
#include <gtest/gtest.h>

#include <cstring>

#include "LoggingTestSupport.h"
#include "logging/DateFormat.h"
#include "logging/LoggingScreen.h"
#include "platform/Errors.h"
#include "platform/KeyCodes.h"

namespace {

namespace hl = platform::headless;

// These tests play a scripted operating session through LoggingScreen() and compare what was saved
// with what was typed. Keys are queued before the call, and Esc at the end of the script returns
// to the test, which reads the log file back and checks it against the in-memory index, the
// counters and the screen. The fixture only resets the entry and the remembered date and time, so
// each test writes its own empty logbook and picks manual or automatic entry before the call.
// Tests that call the screen more than once rely on the entry surviving between calls through
// keepEntry.
class LoggingScreenTest : public LoggingTest {
 protected:
  void SetUp() override {
    LoggingTest::SetUp();
    ResetEntryRecord();
    ResetLastGoodDateTime();
  }

  // Each Enter accepts a field and moves to the next. From CALLSIGN, field 1, Enters(8) therefore
  // lands on MODE, field 9, when no contest is on.
  static void Enters(int n) {
    for (int i = 0; i < n; ++i) hl::PushEnter();
  }
  static void F(int n) { hl::PushExtended(static_cast<uint8_t>(platform::kScanF1 + n - 1)); }

  static LogRecord& Entry() { return Log().buffers[kEntryBuffer]; }
};

// A full pass through the manual fields in order. Callsign, state and mode are stored in capitals
// while the name, city and info keep their case, and each text is padded with blanks to its fixed
// width. The reports are passed over with Enter and get 599 when the mode becomes CW.
TEST_F(LoggingScreenTest, ManualEntrySavesTheTypedQsoToDisk) {
  WriteLog({});
  Program().autoEntry = false;
  hl::PushText("w1aw");
  Enters(3);                     // reports are set by the mode below
  hl::PushText("Hiram");
  hl::PushEnter();
  hl::PushText("Newington");
  hl::PushEnter();
  hl::PushText("ct");
  hl::PushEnter();
  hl::PushText("USA");
  hl::PushEnter();
  hl::PushText("14.025");
  hl::PushEnter();
  hl::PushText("cw");
  Enters(4);                     // mode, power, custom, QSL status
  hl::PushText("first QSO");
  hl::PushEnter();
  hl::PushText("121926");        // date, separators fixed
  hl::PushEnter();
  hl::PushText("2130");          // time on: seconds become 00
  hl::PushEnter();
  hl::PushText("2145");
  hl::PushEnter();
  F(1);
  hl::PushEsc();
  LoggingScreen();

  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 1u);
  const LogRecord& rec = records[0];
  EXPECT_EQ(rec.callsign, "W1AW        ");
  EXPECT_EQ(rec.name, "Hiram     ");
  EXPECT_EQ(rec.city, "Newington      ");
  EXPECT_EQ(rec.state, "CT ");
  EXPECT_EQ(rec.country, FitField("USA", 20));
  EXPECT_EQ(rec.reportSent, "599       ");
  EXPECT_EQ(rec.reportRcvd, "599       ");
  EXPECT_EQ(rec.frequency, "14.025   ");
  EXPECT_EQ(rec.mode, "CW  ");
  EXPECT_EQ(rec.power, "100 ");
  EXPECT_EQ(rec.info, FitField("first QSO", 36));
  // Times are stored as days with the time as a fraction, so date and time are simply added; 21:30
  // adds 21.5 / 24 of a day.
  EXPECT_DOUBLE_EQ(rec.startTime, DateSerial(2026, 12, 19) + TimeSerial(21, 30, 0));
  EXPECT_DOUBLE_EQ(rec.endTime, DateSerial(2026, 12, 19) + TimeSerial(21, 45, 0));
  EXPECT_EQ(rec.notepad, 0);
  // The bytes themselves: text at its offset, the date-time as a little-endian double.
  std::string bytes = FileBytes("TEST.LOG");
  // The logbook started empty, so one save must leave exactly one record of 166 bytes.
  ASSERT_EQ(bytes.size(), 166u);
  EXPECT_EQ(bytes.substr(0, 12), "W1AW        ");
  double start = 0;
  std::memcpy(&start, bytes.data() + 80, 8);
  EXPECT_DOUBLE_EQ(start, rec.startTime);

  EXPECT_EQ(Log().count, 1);
  // The index counts from 1 like the records; with no QSOs it still has one element, slot 0.
  EXPECT_EQ(Log().index[1].callsign, "W1AW        ");
  EXPECT_EQ(Logging().qsoCounter, 1);
  // A fresh entry on the screen, the saved station in the last-station box.
  EXPECT_EQ(RightTrim(Entry().callsign), "");
  // Saving blanks the callsign but carries the frequency over to the next QSO.
  EXPECT_EQ(RightTrim(Entry().frequency), "14.025");
  EXPECT_EQ(hl::Text(4, 30, 14), "Logged @ 21:30");
  EXPECT_EQ(hl::Text(5, 30, 4), "W1AW");
  EXPECT_EQ(hl::Text(6, 30, 12), "Freq: 14.025");
  // The F1 line names the QSO about to be saved, one more than the counter.
  EXPECT_EQ(hl::Text(5, 52, 18), "<F1>  = Save QSO 2");
}

// Scripted waits move the headless clock, so the times are exact. The first QSO starts when Enter
// leaves the callsign and ends at F1, 90 seconds later. In the second, F2 sets the start at
// 17:01:30, and the Enter 30 seconds afterwards must not move it; F1 ends it at 17:02:30.
TEST_F(LoggingScreenTest, AutomaticEntryTakesStartAtTheCallsignAndEndAtF1) {
  WriteLog({});
  Program().autoEntry = true;
  // Five hours as a fraction of a day: the headless clock's 12:00:00 is logged as 17:00:00.
  Cfg().utcOffsetDays = 5.0 / 24.0;
  Entry().frequency = FitField("7.025", 9);
  Entry().mode = FitField("CW", 4);
  hl::PushText("k1abc");
  hl::PushEnter();
  hl::PushWaitMs(90 * 1000);
  F(1);
  // Second QSO: F2 fixes the start, F1 later the end.
  hl::PushText("n2xyz");
  F(2);
  hl::PushWaitMs(30 * 1000);
  hl::PushEnter();
  hl::PushWaitMs(30 * 1000);
  F(1);
  hl::PushEsc();
  LoggingScreen();

  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 2u);
  double day = DateSerial(2026, 12, 20);
  EXPECT_EQ(FormatDateTime(records[0].startTime, "hh:mm:ss"), "17:00:00");
  EXPECT_EQ(FormatDateTime(records[0].endTime, "hh:mm:ss"), "17:01:30");
  // The whole part of a stored time is its date, so the casts compare the days alone.
  EXPECT_EQ(static_cast<int>(records[0].startTime), static_cast<int>(day));
  EXPECT_EQ(FormatDateTime(records[1].startTime, "hh:mm:ss"), "17:01:30");
  EXPECT_EQ(FormatDateTime(records[1].endTime, "hh:mm:ss"), "17:02:30");
  EXPECT_EQ(records[1].callsign, "N2XYZ       ");
}

// K1 has two characters and is refused; adding one gives K1A, the shortest call that passes. End
// is needed so the a goes behind K1.
TEST_F(LoggingScreenTest, ShortCallsignIsRefusedWithATone) {
  WriteLog({});
  Program().autoEntry = true;
  Entry().frequency = FitField("14.025", 9);
  hl::PushText("k1");
  F(1);                                       // refused: back on CALLSIGN
  hl::PushExtended(platform::kScanEnd);
  hl::PushText("a");
  F(1);
  hl::PushEsc();
  LoggingScreen();
  bool refused = false;
  // Other tones may sound during the run, so the loop looks for the 1900 Hz one anywhere among
  // them.
  for (const auto& tone : hl::Tones()) refused = refused || tone.hertz == 1900;
  EXPECT_TRUE(refused);
  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].callsign, "K1A         ");
}

// ABC marks a report nobody touched. A mode different from lastMode sets both reports: CW, RTTY
// and FSK give 599, while CWN, USB, FM and SSB give 59. PKT1 leaves ABC in place, and so does CW
// after CW, because the mode has not changed. CWN shows that the match is on the whole mode and
// not on its first letters.
TEST_F(LoggingScreenTest, NewModeSetsReportDefaultsInManualEntry) {
  struct ModeCase {
    const char* lastMode;
    const char* typed;
    const char* expected;
  };
  const ModeCase cases[] = {
      {"", "cw", "599"},    {"", "rtty", "599"}, {"", "fsk", "599"}, {"", "cwn", "59"},
      {"", "usb", "59"},    {"", "fm", "59"},    {"", "pkt1", "ABC"}, {"CW", "cw", "ABC"},
      {"CW", "ssb", "59"},
  };
  WriteLog({});
  for (const ModeCase& c : cases) {
    hl::Reset();
    Program().autoEntry = false;
    // Without keepEntry the screen would open with a fresh entry and drop the ABC reports set
    // below.
    Logging().keepEntry = true;
    Logging().lastMode = c.lastMode;
    Entry().frequency = FitField("14.2", 9);
    Entry().mode = FitField("", 4);
    Entry().reportSent = FitField("ABC", 10);
    Entry().reportRcvd = FitField("ABC", 10);
    Enters(8);
    hl::PushText(c.typed);
    hl::PushEnter();
    hl::PushEsc();
    LoggingScreen();
    EXPECT_EQ(RightTrim(Entry().reportSent), c.expected) << c.typed << " after " << c.lastMode;
    EXPECT_EQ(RightTrim(Entry().reportRcvd), c.expected) << c.typed << " after " << c.lastMode;
  }
  // Automatic entry never sets them.
  hl::Reset();
  // keepEntry is still on from the last case, as leaving with Esc keeps the entry, so the preset
  // ABC survives the opening of the screen here too.
  Program().autoEntry = true;
  Logging().lastMode = "";
  Entry().mode = FitField("", 4);
  Entry().reportSent = FitField("ABC", 10);
  Enters(8);
  hl::PushText("cw");
  hl::PushEnter();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(RightTrim(Entry().reportSent), "ABC");
}

// The second call gets nothing but Esc, so whatever is on screen afterwards was drawn from the
// kept entry. Two Enters had led from CALLSIGN to the received report, where 579 was typed.
TEST_F(LoggingScreenTest, EscAndBackKeepsTheUnfinishedEntry) {
  WriteLog({});
  Program().autoEntry = true;
  hl::PushText("ve3abc");
  hl::PushEnter();
  hl::PushEnter();
  hl::PushText("579");
  hl::PushEsc();
  LoggingScreen();
  EXPECT_TRUE(Logging().keepEntry);
  hl::Reset();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(hl::Text(2, 14, 6), "VE3ABC");
  EXPECT_EQ(hl::Text(5, 17, 3), "579");
  EXPECT_EQ(Entry().callsign, "VE3ABC      ");
  EXPECT_EQ(LogFileRecords().size(), 0u);
  // Without keep-entry the screen opens with a fresh entry.
  Logging().keepEntry = false;
  hl::Reset();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(hl::Text(2, 14, 6), "      ");
}

// 14.351 lies just above the 20 metre band, which ends at 14.350. Enter on the 17 metre row
// replaces it with 18.1, band F. For the second QSO three Enters lead from the callsign over the
// two reports to the frequency, as no multiplier is in use. Three Ups then pass 20 and 30 metres
// and stop at 40, giving 7.0 and band C. The final row 8 means the bar had stood on row 11.
TEST_F(LoggingScreenTest, FrequencyOutsideEveryBandOpensTheBandMenu) {
  WriteLog({});
  Program().autoEntry = true;
  Program().contestMode = true;
  Contest().separateDupeSheets = true;
  Entry().mode = FitField("CW", 4);
  Entry().frequency = FitField("14.351", 9);
  hl::PushText("aa1aa");
  F(1);              // band menu: the bar starts on 17 metres
  hl::PushEnter();
  hl::PushText("bb2bb");
  hl::PushEnter();
  hl::PushEnter();
  hl::PushEnter();
  hl::PushText("garbage");   // frequency typed as text
  hl::PushEnter();
  F(1);              // band menu again, on the row chosen last time; up to 40 metres
  hl::PushExtended(platform::kScanUp);
  hl::PushExtended(platform::kScanUp);
  hl::PushExtended(platform::kScanUp);
  hl::PushEnter();
  hl::PushEsc();
  LoggingScreen();
  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].frequency, "18.1     ");
  EXPECT_EQ(Log().index[1].band, 'F');
  EXPECT_EQ(records[1].frequency, "7.0      ");
  EXPECT_EQ(Log().index[2].band, 'C');
  EXPECT_EQ(Log().index[2].modeClass, "CW");
  EXPECT_EQ(Logging().bandMenuRow, 8);
}

// The remembered row 16 puts the bar one Down away from (Other). That choice asks for a frequency
// and stores it as typed; being in none of the listed bands, it is indexed under Z.
TEST_F(LoggingScreenTest, OtherBandKeepsTheFrequencyTyped) {
  WriteLog({});
  Program().autoEntry = true;
  Entry().frequency = FitField("", 9);
  Logging().bandMenuRow = 16;
  hl::PushText("aa1aa");
  F(1);
  hl::PushExtended(platform::kScanDown);   // (Other)
  hl::PushEnter();
  hl::PushText("5.3665");
  hl::PushEnter();
  hl::PushEsc();
  LoggingScreen();
  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].frequency, "5.3665   ");
  EXPECT_EQ(Log().index[1].band, 'Z');
}

TEST_F(LoggingScreenTest, DiskRefusingTheWriteKeepsTheEntry) {
  WriteLog({});
  Program().autoEntry = true;
  Entry().frequency = FitField("14.025", 9);
  Clock().displayMode = kClockLogging;
  hl::PushText("w1aw");
  hl::PushEnter();
  hl::PushText("599");
  F(1);
  // The logbook channel is gone: the write fails as a full or read-only disk would.
  hl::PushWaitMs(10);
  bool thrown = false;
  try {
    // The script is already queued, so closing both channels just before the call makes its F1
    // save fail, and the error leaves LoggingScreen() as an exception.
    platform::FileClose(kLogChannel);
    platform::FileClose(kNotepadChannel);
    LoggingScreen();
  } catch (const platform::ProgramError&) {
    thrown = true;
  }
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(Logging().keepEntry);
  EXPECT_EQ(Entry().callsign, "W1AW        ");
  EXPECT_EQ(Logging().qsoCounter, 0);
  EXPECT_EQ(LogFileRecords().size(), 0u);
  // Count and index still match the file, so the next save goes to record 1.
  EXPECT_EQ(Log().count, 0);
  // Only slot 0 is left, so the failed save added nothing to the index.
  EXPECT_EQ(Log().index.size(), 1u);
  // With the channels open again and keepEntry still set, F1 alone must save the same entry,
  // including the 599 typed before the failure.
  OpenLogFiles();
  hl::Reset();
  hl::PushExtended(platform::kScanF1);
  hl::PushEsc();
  LoggingScreen();
  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].callsign, "W1AW        ");
  EXPECT_EQ(records[0].reportSent, FitField("599", 10));
}

}  // namespace
