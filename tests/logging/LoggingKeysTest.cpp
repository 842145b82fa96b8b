// SPDX-License-Identifier: MIT
// Keys of the logging screen besides saving: F4 clear with its question, the Alt hot letters,
// a click on a field title, a waiting spot, dates and times that do not read, the frame.
#include <gtest/gtest.h>

#include "LoggingTestSupport.h"
#include "logging/DateFormat.h"
#include "logging/LoggingScreen.h"
#include "platform/KeyCodes.h"
#include "screen/Mouse.h"

namespace {

namespace hl = platform::headless;

// Each test queues its whole key script first and then calls LoggingScreen(), which plays the
// script until the closing Esc returns control. The checks afterwards read three places: the
// shared entry record and logging state, the text left on the headless screen, and the records on
// disk. Set-up starts every test in automatic entry on an empty logbook, so tests of manual entry
// or of a kept entry switch that themselves before the call.
class LoggingKeysTest : public LoggingTest {
 protected:
  // The base set-up has to come first, because it provides the fresh state and the temporary
  // directory that WriteLog then writes into.
  void SetUp() override {
    LoggingTest::SetUp();
    ResetEntryRecord();
    ResetLastGoodDateTime();
    Program().autoEntry = true;
    WriteLog({});
  }
  static LogRecord& Entry() { return Log().buffers[kEntryBuffer]; }
  // Function keys have consecutive scan codes, so F(4) pushes kScanF1 + 3.
  static void F(int n) { hl::PushExtended(static_cast<uint8_t>(platform::kScanF1 + n - 1)); }
};

// Clearing is not saving: the typed call moves to lastStation, logged stays false and the log file
// stays empty. With logged false the box is headed LAST STN HEARD instead of the "Logged @" line a
// save gives. The frequency set beforehand shows up in the same box.
TEST_F(LoggingKeysTest, ClearScreenAskedYesMakesTheCallTheLastStationHeard) {
  Entry().frequency = FitField("21.074", 9);
  hl::PushText("ja1xyz");
  hl::PushEnter();
  F(4);
  hl::PushWaitMs(50);
  hl::PushText("y");
  hl::PushWaitMs(400);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(RightTrim(Entry().callsign), "");
  EXPECT_EQ(Logging().lastStation, "JA1XYZ");
  EXPECT_FALSE(Logging().logged);
  EXPECT_EQ(hl::Text(4, 30, 15), "LAST STN HEARD:");
  EXPECT_EQ(hl::Text(5, 30, 6), "JA1XYZ");
  EXPECT_EQ(hl::Text(6, 30, 12), "Freq: 21.074");
  EXPECT_EQ(LogFileRecords().size(), 0u);
}

// The same key with the answer n must leave both the callsign and lastStation as they were, and
// the key list must be back on the rows the question used.
TEST_F(LoggingKeysTest, ClearScreenAskedNoKeepsTheEntry) {
  hl::PushText("ja1xyz");
  F(4);
  hl::PushWaitMs(50);
  hl::PushText("n");
  hl::PushWaitMs(400);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(RightTrim(Entry().callsign), "JA1XYZ");
  EXPECT_EQ(Logging().lastStation, "");
  EXPECT_EQ(hl::Text(8, 52, 20), "<F4>  = Clear Screen");
}

// Two ways of jumping are chained in one run. The click is a press and a release at column 5, row
// 7, inside the title's columns 3 to 23. It leaves POWER LEVEL with nothing typed there, so the
// power must still read 100.
TEST_F(LoggingKeysTest, AltLetterAndClickMoveToTheirField) {
  ASSERT_GT(MouseButtons(), 0);   // the mouse is detected as at start-up
  hl::PushAlt('m');            // MODE
  hl::PushText("fm");
  hl::PushEnter();             // on to POWER LEVEL
  hl::PushMouse(5, 7, 1);      // click on the NAME title
  hl::PushMouse(5, 7, 0);
  hl::PushWaitMs(400);
  hl::PushText("Sue");
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(RightTrim(Entry().mode), "FM");
  EXPECT_EQ(RightTrim(Entry().name), "Sue");
  EXPECT_EQ(RightTrim(Entry().power), "100");
  MouseForget();
}

// F1 means two things here: inside the note window it keeps the note, and back on the logging
// screen it saves the QSO, which must carry the note's number.
TEST_F(LoggingKeysTest, CtrlNWritesTheEntrysNoteAndKeepsItsNumber) {
  Entry().frequency = FitField("14.2", 9);
  hl::PushText("oh2bh");
  hl::PushCtrl('n');
  hl::PushWaitMs(300);   // the window pauses before the first line
  hl::PushText("Met at the convention");
  F(1);               // stores the note
  F(1);               // saves the QSO with it
  hl::PushEsc();
  LoggingScreen();
  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_GT(records[0].notepad, 0);
  std::string note = FileBytes("TEST.NOT");
  // Notes are 480 bytes each and numbered from 1, so note 2 fills bytes 480 to 959 and needs a
  // file of at least 960. The size is asserted first because substr throws when its start lies
  // past the end.
  ASSERT_GE(note.size(), static_cast<size_t>(480 * records[0].notepad));
  EXPECT_EQ(note.substr(480 * (records[0].notepad - 1), 21), "Met at the convention");
}

// End puts the cursor behind the OH2 already typed, so bh is appended and the call reads OH2BH.
// Leaving with Esc then marks the entry as kept.
TEST_F(LoggingKeysTest, CtrlWithoutALetterResumesTheField) {
  hl::PushText("oh2");
  hl::PushCtrl('q');  // no command: back to the callsign, which goes on
  hl::PushExtended(platform::kScanEnd);
  hl::PushText("bh");
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(RightTrim(Entry().callsign), "OH2BH");
  EXPECT_TRUE(Logging().keepEntry);
}

// No Enter comes before "57", so it reaches the received report only if the screen starts on that
// field. The spot is used once: its flag is cleared and its buffer blanked after the copy.
TEST_F(LoggingKeysTest, WaitingSpotFillsTheEntryAndStartsOnReportReceived) {
  LogRecord& spot = Log().buffers[kSpotBuffer];
  spot.callsign = FitField("VP8ABC", 12);
  spot.frequency = FitField("14.195", 9);
  spot.info = FitField("up 5", 36);
  Logging().spotWaiting = true;
  hl::PushText("57");
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(RightTrim(Entry().callsign), "VP8ABC");
  EXPECT_EQ(RightTrim(Entry().frequency), "14.195");
  EXPECT_EQ(RightTrim(Entry().info), "up 5");
  EXPECT_EQ(RightTrim(Entry().reportRcvd), "57");
  EXPECT_FALSE(Logging().spotWaiting);
  EXPECT_EQ(RightTrim(Log().buffers[kSpotBuffer].callsign), "");
}

TEST_F(LoggingKeysTest, DateAndTimeThatDoNotReadAreReplacedAndShown) {
  Program().autoEntry = false;
  Entry().frequency = FitField("7.1", 9);
  // The entry and the date and time texts are filled in directly, so keepEntry must be set or the
  // screen would open with a fresh entry.
  Logging().keepEntry = true;
  Logging().dateText = "13-45-26";     // no month 13
  Logging().timeOnText = "25:00:00";   // no hour 25
  Logging().timeOffText = "10:15:00";
  Entry().callsign = FitField("G4ABC", 12);
  F(1);
  hl::PushEsc();
  LoggingScreen();
  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 1u);
  // No good date yet this run: today's (UTC) date; no good time: the time now.
  EXPECT_EQ(FormatDateTime(records[0].startTime, "dd-mm-yyyy hh:mm:ss"), "20-12-2026 12:00:00");
  EXPECT_EQ(FormatDateTime(records[0].endTime, "hh:mm:ss"), "10:15:00");
  // The text is month first, so 20 December reads 12-20-26, and the corrected value goes back into
  // both the state and the date field on screen.
  EXPECT_EQ(Logging().dateText, "12-20-26");
  EXPECT_EQ(hl::Text(12, 35, 8), "12-20-26");
}

TEST_F(LoggingKeysTest, FrameShowsTitlesKeysAndOperation) {
  Cfg().callsign = "K3LR";
  // The name has twelve characters and the F3 line below shows its last eight, NTESTLOG.
  Log().lastLoadedName = "MYCONTESTLOG";
  hl::PushWaitMs(50);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(hl::Text(4, 57, 19), " K3LR LOGBOOK KEYS ");
  EXPECT_EQ(hl::Text(2, 52, 26), "Sun Dec 20  12:00:00  2026");
  EXPECT_EQ(hl::Text(3, 52, 27), "OPERATION: AUTOMATIC ENTRY ");
  EXPECT_EQ(hl::Text(7, 52, 26), "<F3>  = Edit Log: NTESTLOG");
  EXPECT_EQ(hl::Text(6, 52, 22), "<F2>  = Log Start Time");
  EXPECT_EQ(hl::Text(10, 52, 20), "<Esc> = Exit to Menu");
  EXPECT_EQ(hl::Text(12, 52, 8), "^D = DOS");
  EXPECT_EQ(hl::Text(2, 3, 12), "CALLSIGN -\x10 ");
  EXPECT_EQ(hl::Text(16, 3, 9), "TRACK -\x10 ");
  EXPECT_EQ(hl::Text(2, 48, 2), "\xB0 ");
  EXPECT_EQ(hl::Text(3, 48, 1), "\xC4");
  EXPECT_EQ(hl::Text(1, 50, 1), "\xD1");
  EXPECT_EQ(hl::Text(19, 50, 1), "\xCF");
  EXPECT_EQ(hl::Text(12, 27, 5), "\xB0\xB0\xB0\xB0\xB0");   // no date field in automatic entry
}

TEST_F(LoggingKeysTest, ContestFrameShowsOnlyTheContestFields) {
  Program().contestMode = true;
  Contest().name = "CQ WW DX CONTEST";
  // The multiplier brings in field 2, whose title is expected on row 4 as SECTION.
  Contest().multiplierInUse = true;
  // Manual entry adds the date and time fields, so TIME ON is expected on row 13.
  Program().autoEntry = false;
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(hl::Text(4, 2, 11), " SECTION -\x10");
  EXPECT_EQ(hl::Text(7, 2, 15), " REPORT SENT -\x10");
  EXPECT_EQ(hl::Text(7, 17, 7), "599-WPA");
  EXPECT_EQ(hl::Text(8, 3, 4), "\xB0\xB0\xB0\xB0");   // no CITY
  EXPECT_EQ(hl::Text(16, 3, 5), "BAND:");
  EXPECT_EQ(hl::Text(18, 3, 24), "LAST 10 QSO RATE:    /hr");
  EXPECT_EQ(hl::Text(6, 60, 14), "Printer is OFF");
  EXPECT_EQ(hl::Text(10, 52, 26), "<Alt> = Check Partial Call");
  EXPECT_EQ(hl::Text(13, 27, 11), " TIME ON -\x10");
  // Opening the screen in contest mode is enough to put the contest's name into the entry's info
  // field; nothing is typed.
  EXPECT_EQ(RightTrim(Entry().info), "CQ WW DX CONTEST");
}

}  // namespace
