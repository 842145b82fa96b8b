// SPDX-License-Identifier: MIT
// The contest printer-on line: its 62 columns, the serial numbers of consecutive QSOs, and
// the " Printer OK" question on a printer fault.
#include <gtest/gtest.h>

#include "LoggingTestSupport.h"
#include "logging/ContestLine.h"
#include "logging/LoggingScreen.h"
#include "platform/KeyCodes.h"

namespace {

namespace hl = platform::headless;

LogRecord ContestQso() {
  LogRecord rec;
  rec.callsign = FitField("W1XYZ", 12);
  rec.frequency = FitField("14.025", 9);
  rec.mode = FitField("CWN", 4);
  rec.reportSent = FitField("599-WPA", 10);
  rec.reportRcvd = FitField("599", 10);
  rec.city = FitField("EMA", 15);
  rec.startTime = DateSerial(2026, 12, 20) + TimeSerial(9, 5, 59);
  return rec;
}

TEST(ContestLineTest, FieldsAreCutOrPaddedToTheirColumns) {
  LogRecord rec = ContestQso();
  std::string line = ContestLine(rec, 12);
  EXPECT_EQ(line.size(), 62u);
  EXPECT_EQ(line, "0905 14.0/CWN W1XYZ       599-WPA 12    599-EMA" + std::string(15, ' '));
  EXPECT_EQ(ContestLine(rec, 0).substr(26, 14), "599-WPA       ");
  // A long exchange is cut; a long callsign keeps its 12 columns.
  rec.reportSent = FitField("1234567890", 10);
  rec.callsign = FitField("VP2E/W1ABCDE", 12);
  line = ContestLine(rec, 1234);
  EXPECT_EQ(line.size(), 62u);
  EXPECT_EQ(line.substr(14, 12), "VP2E/W1ABCDE");
  EXPECT_EQ(line.substr(26, 14), "1234567890 123");
}

class ContestPrintTest : public LoggingTest {
 protected:
  void SetUp() override {
    LoggingTest::SetUp();
    ResetEntryRecord();
    Program().contestMode = true;
    Program().autoEntry = true;
    Contest().printerOn = true;
    Contest().serialNumber = 7;
    Contest().multiplierInUse = true;
    Contest().name = "CQ WW DX CONTEST";
    LogRecord& entry = Log().buffers[kEntryBuffer];
    entry.frequency = FitField("14.025", 9);
    entry.mode = FitField("CW", 4);
    WriteLog({});
  }

  // Types a callsign and the multiplier and saves.
  static void LogStation(const std::string& call, const std::string& mult) {
    hl::PushText(call);
    hl::PushEnter();
    hl::PushText(mult);
    hl::PushExtended(platform::kScanF1);
  }
};

TEST_F(ContestPrintTest, EachSavedQsoPrintsItsLineWithItsSerialNumber) {
  LogStation("w1xyz", "ema");
  LogStation("k2aaa", "nnj");
  hl::PushEsc();
  LoggingScreen();
  std::vector<LogRecord> records = LogFileRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, FitField("007", 10));
  EXPECT_EQ(records[1].name, FitField("008", 10));
  EXPECT_EQ(records[0].city, FitField("ema", 15));
  EXPECT_EQ(records[0].info, FitField("CQ WW DX CONTEST", 36));
  EXPECT_EQ(Contest().serialNumber, 9);
  EXPECT_EQ(hl::PrinterOutput(),
            "1200 14.0/CW  W1XYZ       599-WPA 7     599-ema" + std::string(15, ' ') + "\r\n" +
                "1200 14.0/CW  K2AAA       599-WPA 8     599-nnj" + std::string(15, ' ') + "\r\n");
  EXPECT_EQ(hl::Text(9, 3, 20), "SERIAL NUMBER -\x10" "009 ");
}

TEST_F(ContestPrintTest, PrinterFaultAsksAgainUntilTheAnswerIsNo) {
  hl::SetPrinterFails(true);
  LogStation("w1xyz", "ema");
  hl::PushWaitMs(100);
  hl::PushText("y");       // " Printer OK": print again - it fails again
  hl::PushWaitMs(400);
  hl::PushText("n");       // printer-on logging goes off
  hl::PushWaitMs(400);
  hl::PushEsc();
  LoggingScreen();
  int questions = 0;
  for (const auto& tone : hl::Tones()) questions += tone.hertz == 2000;
  EXPECT_EQ(questions, 2);
  EXPECT_FALSE(Contest().printerOn);
  EXPECT_EQ(LogFileRecords().size(), 1u);    // the QSO itself is saved
  EXPECT_EQ(hl::PrinterOutput(), "");
  EXPECT_EQ(hl::Text(6, 60, 14), "Printer is OFF");
}

// The question stands at row 10, column 27; answered yes once the printer is back on line,
// the line is printed and printer-on logging stays on.
TEST_F(ContestPrintTest, PrinterOkAnsweredYesPrintsTheLineOnceThePrinterIsBack) {
  hl::SetPrinterFailsFor(1);
  LogStation("w1xyz", "ema");
  EXPECT_THROW(LoggingScreen(), hl::ScriptExhausted);   // waiting for the answer
  EXPECT_EQ(hl::Text(10, 27, 11), " Printer OK");
  EXPECT_EQ(hl::PrinterOutput(), "");

  SetUp();
  hl::SetPrinterFailsFor(1);
  LogStation("w1xyz", "ema");
  hl::PushWaitMs(100);
  hl::PushText("y");
  hl::PushWaitMs(400);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_TRUE(Contest().printerOn);
  EXPECT_EQ(hl::PrinterOutput(),
            "1200 14.0/CW  W1XYZ       599-WPA 7     599-ema" + std::string(15, ' ') + "\r\n");
}

TEST_F(ContestPrintTest, F2SwitchesPrinterOnLogging) {
  hl::PushExtended(platform::kScanF1 + 1);
  hl::PushEsc();
  LoggingScreen();
  EXPECT_FALSE(Contest().printerOn);
  EXPECT_EQ(hl::Text(6, 60, 14), "Printer is OFF");
  EXPECT_FALSE(Logging().startSet);   // no start time in contest mode
}

TEST_F(ContestPrintTest, RateShowsAfterElevenQsosAndSurvivesLeavingTheScreen) {
  Contest().printerOn = false;
  Contest().multiplierInUse = false;
  for (int visit = 0; visit < 2; ++visit) {
    hl::Reset({2026, 12, 20, 12, visit * 5, 0, 0, 0});
    for (int n = 1; n <= (visit == 0 ? 5 : 6); ++n) {
      if (n > 1) hl::PushWaitMs(60 * 1000);
      hl::PushText("k" + std::to_string(visit * 5 + n) + "aa");
      hl::PushExtended(platform::kScanF1);
    }
    hl::PushWaitMs(1500);   // a clock refresh shows the figures
    hl::PushEsc();
    LoggingScreen();
    if (visit == 0) {
      EXPECT_EQ(hl::Text(18, 20, 7), "    /hr");
    }
  }
  EXPECT_EQ(Logging().qsoCounter, 11);
  EXPECT_EQ(Logging().rateText, " 61");
  EXPECT_EQ(hl::Text(18, 3, 24), "LAST 10 QSO RATE: 61 /hr");
  EXPECT_EQ(hl::Text(17, 19, 7), "0:00:01");   // since the last QSO
  EXPECT_EQ(hl::Text(16, 9, 15), "20 Meter CW    ");
}

}  // namespace
