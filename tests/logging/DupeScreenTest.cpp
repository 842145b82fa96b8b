// SPDX-License-Identifier: MIT
// The duplicate check as the operator meets it: the six-tone signature, the "QSO'd before!"
// box with the most recent QSO, copied fields in normal mode, per-band duplicates and the
// cursor back on CALLSIGN in contest mode, and the "Possibles:" list.
#include <gtest/gtest.h>

#include "LoggingTestSupport.h"
#include "logging/DateFormat.h"
#include "logging/LoggingScreen.h"
#include "platform/KeyCodes.h"

namespace {

namespace hl = platform::headless;

class DupeScreenTest : public LoggingTest {
 protected:
  void SetUp() override {
    LoggingTest::SetUp();
    ResetEntryRecord();
    Program().autoEntry = true;
  }

  static std::vector<int> ToneHertz() {
    std::vector<int> hertz;
    for (const auto& tone : hl::Tones()) hertz.push_back(tone.hertz);
    return hertz;
  }

  static LogRecord Worked(const std::string& call, const std::string& name, const std::string& qsl,
                          double start, const std::string& freq = "14.025",
                          const std::string& mode = "CW") {
    LogRecord rec = Qso(call, freq, mode, start);
    rec.name = FitField(name, 10);
    rec.city = FitField("Boston", 15);
    rec.state = FitField("MA", 3);
    rec.country = FitField("USA", 20);
    rec.qslStatus = FitField(qsl, 1);
    rec.reportSent = FitField("579", 10);
    rec.reportRcvd = FitField("589", 10);
    return rec;
  }
};

const std::vector<int> kSignature = {100, 150, 200, 250, 300, 350};

TEST_F(DupeScreenTest, NormalModeShowsTheMostRecentQsoAndCopiesItsFields) {
  WriteLog({Worked("W1XYZ", "BOB", "S", DateSerial(2025, 3, 1)),
            Worked("W1XYZ/3", "PORTABLE", "R", DateSerial(2025, 6, 1)),
            Worked("W1XYZ", "JIM", "X", DateSerial(2026, 11, 5), "7.015", "CWN")});
  hl::PushText("w1xyz");
  hl::PushEnter();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(ToneHertz(), kSignature);
  LogRecord& entry = Log().buffers[kEntryBuffer];
  EXPECT_EQ(entry.name, FitField("JIM", 10));
  EXPECT_EQ(entry.city, FitField("Boston", 15));
  EXPECT_EQ(entry.state, "MA ");
  EXPECT_EQ(entry.country, FitField("USA", 20));
  EXPECT_EQ(entry.qslStatus, "X");
  EXPECT_EQ(hl::Text(2, 30, 15), " QSO'd before! ");
  EXPECT_EQ(hl::Text(3, 30, 14), "DATE: 11-05-26");
  EXPECT_EQ(hl::Text(4, 30, 9), "SENT: 579");
  EXPECT_EQ(hl::Text(5, 30, 9), "RCVD: 589");
  EXPECT_EQ(hl::Text(6, 30, 16), "FREQ: 7.015 MHz.");
  EXPECT_EQ(hl::Text(7, 30, 9), "MODE: CWN");
  EXPECT_EQ(hl::Text(7, 10, 3), "JIM");   // the copied name on the screen
  // The start time was fixed by the check in automatic entry.
  EXPECT_TRUE(Logging().startSet);
  EXPECT_EQ(hl::Text(6, 60, 19), "Start QSO: 12:00:00");
}

TEST_F(DupeScreenTest, UnknownOrPortableCallIsNoDuplicateAndClearsAnEarlierBox) {
  WriteLog({Worked("W1XYZ", "BOB", "S", DateSerial(2025, 3, 1))});
  hl::PushText("w1xyz");
  hl::PushEnter();
  hl::PushExtended(platform::kScanUp);
  hl::PushText("w1xyz/3");
  hl::PushEnter();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(ToneHertz(), kSignature);   // only the first callsign
  EXPECT_TRUE(Logging().noDupeFound);
  EXPECT_NE(hl::Text(2, 30, 15), " QSO'd before! ");
  // Name and QSL status copied from the first hit stay as they were copied.
  EXPECT_EQ(RightTrim(Log().buffers[kEntryBuffer].name), "BOB");
}

TEST_F(DupeScreenTest, UnchangedCallsignDoesNotCheckAgain) {
  WriteLog({Worked("W1XYZ", "BOB", "S", DateSerial(2025, 3, 1))});
  hl::PushText("w1xyz");
  hl::PushEnter();
  hl::PushExtended(platform::kScanUp);
  hl::PushEnter();
  hl::PushEsc();
  LoggingScreen();
  EXPECT_EQ(ToneHertz(), kSignature);
}

TEST_F(DupeScreenTest, ContestDuplicatesArePerBandAndModeClass) {
  struct ContestCase {
    const char* name;
    bool separateSheets;
    const char* frequency;
    const char* mode;
    bool dupe;
  };
  const ContestCase cases[] = {
      {"same band and class", true, "14.030", "CW", true},
      {"same band, CWN is CW", true, "14.030", "CWN", true},
      {"other band", true, "7.030", "CW", false},
      {"same band, phone", true, "14.250", "USB", false},
      {"one sheet: any earlier QSO", false, "7.030", "USB", true},
  };
  for (const ContestCase& c : cases) {
    Program().contestMode = true;
    Contest().separateDupeSheets = c.separateSheets;
    WriteLog({Worked("K1ABC", "", "", DateSerial(2026, 12, 20), "14.025", "CW")});
    hl::Reset();
    Logging() = LoggingState();
    LogRecord& entry = Log().buffers[kEntryBuffer];
    entry.frequency = FitField(c.frequency, 9);
    entry.mode = FitField(c.mode, 4);
    hl::PushText("k1abc");
    hl::PushEnter();
    hl::PushText("x");   // typed into the field the cursor is on next
    hl::PushEsc();
    LoggingScreen();
    std::vector<int> hertz = ToneHertz();
    if (c.dupe) {
      std::vector<int> expected = kSignature;
      expected.push_back(1500);
      EXPECT_EQ(hertz, expected) << c.name;
      // Back on CALLSIGN: the x went over its first letter.
      EXPECT_EQ(RightTrim(entry.callsign), "X1ABC") << c.name;
    } else {
      EXPECT_TRUE(hertz.empty()) << c.name;
      EXPECT_EQ(RightTrim(entry.callsign), "K1ABC") << c.name;
    }
    // Contest mode copies nothing and fixes no start time.
    EXPECT_EQ(RightTrim(entry.name), "") << c.name;
    EXPECT_FALSE(Logging().startSet) << c.name;
    platform::FileCloseAll();
  }
}

TEST_F(DupeScreenTest, AltInContestModeListsPossibles) {
  Program().contestMode = true;
  std::vector<LogRecord> records;
  for (int i = 0; i < 16; ++i) records.push_back(Qso("K" + std::to_string(i) + "XYZ", "14.0", "CW"));
  records.push_back(Qso("W1ABC", "14.0", "CW"));
  WriteLog(records);
  hl::PushText("xyz");
  hl::PushAlt('x');
  // The script ends while " HIT ANY KEY " waits: the list is what the screen shows.
  bool waited = false;
  try {
    LoggingScreen();
  } catch (const hl::ScriptExhausted&) {
    waited = true;
  }
  EXPECT_TRUE(waited) << "the Alt key itself answered the prompt";
  EXPECT_EQ(hl::Text(2, 37, 10), "Possibles:");
  EXPECT_EQ(hl::Text(3, 37, 5), "K0XYZ");
  EXPECT_EQ(hl::Text(16, 37, 6), "K13XYZ");
  EXPECT_EQ(hl::Text(17, 36, 13), " HIT ANY KEY ");
}

}  // namespace

namespace {

// In contest mode with a multiplier the box shows the earlier QSO's multiplier (the first 10
// characters of CITY / MULT) where it shows the report sent otherwise.
TEST_F(DupeScreenTest, ContestBoxShowsTheMultiplierInPlaceOfTheReportSent) {
  struct BoxCase { bool multiplier; const char* line; };
  const BoxCase cases[] = {
      {true, "MULT: OHIOVALLEY"},    // CITY "OHIOVALLEYEAST" cut to 10
      {false, "SENT: 579       "},
  };
  for (const BoxCase& c : cases) {
    Program().contestMode = true;
    Contest().separateDupeSheets = false;
    Contest().multiplierInUse = c.multiplier;
    LogRecord before = Worked("K1ABC", "", "", DateSerial(2026, 12, 20));
    before.city = FitField("OHIOVALLEYEAST", 15);
    WriteLog({before});
    hl::Reset();
    Logging() = LoggingState();
    hl::PushText("k1abc");
    hl::PushEnter();
    hl::PushEsc();
    LoggingScreen();
    EXPECT_EQ(hl::Text(2, 30, 15), " QSO'd before! ") << c.line;
    EXPECT_EQ(hl::Text(4, 30, 17), c.line + std::string("\xB3"));   // up to the box side
    EXPECT_EQ(hl::Text(5, 30, 9), "RCVD: 589") << c.line;
    platform::FileCloseAll();
  }
}

}  // namespace
