// SPDX-License-Identifier: MIT
// The setup screen driven by scripted keys and clicks: what it shows, how its keys change the
// configuration, and what Esc writes to LOG-WBL.CFG.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include "state/ProgramState.h"
#include "state/Clock.h"
#include "logstore/LogStore.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "setup/ConfigFile.h"
#include "setup/ContestSettings.h"
#include "setupscreen/LoadConfig.h"
#include "setupscreen/SetupScreen.h"
#include "support/TempDir.h"

namespace {

namespace hl = platform::headless;

constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanDown = 80;
constexpr uint8_t kScanPgUp = 73;
constexpr uint8_t kScanPgDn = 81;
constexpr uint8_t kScanDel = 83;
constexpr uint8_t kScanF1 = 59;
constexpr uint8_t kScanF2 = 60;

class SetupScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScreen();
    Cfg() = Config{};
    Program() = ProgramState{};
    Contest() = ContestSettings{};
    Clock() = ClockState{};
    Editor() = FieldEditorState{};
    Log() = LogStore{};
  }
  void TearDown() override {
    Cfg() = Config{};
    Program().monochrome = false;
    Editor() = FieldEditorState{};
    ComputeScreenAttributes();
  }

  // A fresh headless screen, detected as start-up does (colour adapter, two-button mouse).
  static void ResetScreen() {
    hl::Reset();
    MouseForget();
    DetectScreen(Params());
  }

  // Runs the screen until it leaves (true) or waits with the script used up (false).
  static bool RunScreen() {
    try {
      SetupScreen();
      return true;
    } catch (const hl::ScriptExhausted&) {
      return false;
    }
  }

  static std::string FileLine(int n) {
    std::string bytes = TempDir::Read(kConfigFileName);
    for (int i = 1; i < n; ++i) bytes.erase(0, bytes.find("\r\n") + 2);
    return bytes.substr(0, bytes.find("\r\n"));
  }

  TempDir dir_;
};

TEST_F(SetupScreenTest, ShowsEverySettingAtItsPlace) {
  EXPECT_FALSE(RunScreen());
  struct Case { int row, col; std::string text; };
  const Case cases[] = {
      {1, 1, " LOG-WBL Configuration Setup" + std::string(52, ' ')},
      {4, 4, "Callsign -\x10Q9WBL"},
      {5, 4, "This Station's Latitude (N = +)? 37.7"},
      {5, 49, "[Degrees as a decimal number]"},
      {6, 18, "Longitude (E = +)? -98.5"},
      {8, 4, "Logbook Name used most often -\x10SAMPLE"},
      {8, 55, "[BLANK = Yearly Rename]"},
      {10, 4, "Radio Interface Connected to Computer Serial Port -\x10" "0    [Enter 0 if none]"},
      {11, 4, "Terminal Node Controller (TNC) Connected to Port  -\x10" "0"},
      {12, 4, "TNC Baud -\x10" "1200"},
      {12, 21, "Parity -\x10N  Data Bits -\x10" "8  Stop Bits -\x10" "1"},
      {14, 4, "Hours to add to clock time for UTC -\x10" "0"},
      {14, 51, "[Enter 0 if computer = UTC]"},
      {16, 4, "First Program Name for SHELL -\x10RIG-WBL"},
      {17, 4, "Second Program Name for SHELL -\x10" "DX-WBL %C"},
      {19, 4, "<F1> = DATE FORMAT: mm-dd-yy"},
      {20, 4, "<F2> = PRINTER TYPE: Graphics"},
      {19, 48, "<Page Up> = PRINT COLOR: 7"},
      {20, 48, "<Page Dn> = SCREEN COLOR: 0"},
      {23, 17, "Select the configuration parameters listed above"},
      {24, 13, " and hit <Esc> key to save them in disk file LOG-WBL.CFG"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hl::Text(c.row, c.col, static_cast<int>(c.text.size())), c.text) << c.row;
  }
  EXPECT_EQ(hl::AttrAt(1, 1), Attrs().highlight);
  EXPECT_EQ(hl::AttrAt(4, 4), Attrs().normal);
  EXPECT_EQ(hl::AttrAt(23, 17), Attrs().highlight);
  EXPECT_EQ(Editor().FieldNo, 1);
}

TEST_F(SetupScreenTest, EscWritesTheDefaultFileWhenNothingChanged) {
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(TempDir::Read(kConfigFileName),
            TempDir::Read(LOGWBL_SOURCE_DIR "/tests/setup/fixtures/default-LOG-WBL.CFG"));
}

TEST_F(SetupScreenTest, TypedValuesAreStoredUpperCaseWhereAsked) {
  hl::PushText("k1abc");          // callsign, upper case
  hl::PushEnter();
  hl::PushText("42.1");           // latitude
  hl::PushEnter();
  hl::PushEnter();                // longitude unchanged
  hl::PushEnter();                // logbook name unchanged
  hl::PushText("3");              // radio port
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(FileLine(1), "K1ABC,SAMPLE");
  EXPECT_EQ(FileLine(2), "0,3           ,1200");
  EXPECT_EQ(FileLine(5), "42.1,-98.5");
  // Derived values follow the save.
  EXPECT_EQ(Cfg().radioPort, 3);
  EXPECT_TRUE(Cfg().radioPresent);
}

// A callsign of 25 typed into its field: the field takes 12 (a log record's CALLSIGN), the
// rest shows the field-full mark, and nothing reaches past column 27.
TEST_F(SetupScreenTest, FieldsTakeNoMoreThanTheirPlace) {
  hl::PushText("w1abcdefghijklmnopqrstuvw");
  hl::PushEnter();
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(Cfg().callsign, "W1ABCDEFGHIJ");
  EXPECT_EQ(FileLine(1), "W1ABCDEFGHIJ,SAMPLE");
  EXPECT_EQ(hl::Text(4, 15, 12), "W1ABCDEFGHIJ");
  EXPECT_EQ(hl::Text(4, 27, 1), "\x11");   // the field-full mark, right after the field
  EXPECT_EQ(hl::Text(4, 28, 52), std::string(52, ' '));
}

// In insert mode the text may grow past the field while it is typed: it is cut when the
// field is left, and the screen it ran over is drawn again.
TEST_F(SetupScreenTest, InsertModeCannotMakeAValueLonger) {
  hl::PushExtended(kScanDown);    // latitude
  hl::PushExtended(kScanDown);    // longitude
  hl::PushExtended(kScanDown);    // logbook name
  hl::PushExtended(kScanDown);    // radio port
  hl::PushExtended(0x52);         // Ins
  hl::PushText("1234567");        // before the "0"
  hl::PushEnter();
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(Cfg().radioPortText, "1234");   // column 56 to 59, before "    [Enter 0 if none]"
  EXPECT_EQ(hl::Text(10, 4, 77), "Radio Interface Connected to Computer Serial Port -\x10" +
                                     std::string("1234    [Enter 0 if none]"));
}

TEST_F(SetupScreenTest, HoursBeyondADayAreSetToADay) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"1000000", "24"}, {"-99", "-24"}, {"-10.5", "-10.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    for (int field = 1; field < 11; ++field) hl::PushExtended(kScanDown);
    hl::PushText(c.typed);
    hl::PushEnter();
    hl::PushEsc();
    ASSERT_TRUE(RunScreen());
    EXPECT_EQ(Cfg().utcHoursText, c.stored);
    EXPECT_EQ(FileLine(4), std::string("mm-dd-yy,") + c.stored);
    EXPECT_EQ(RightTrim(hl::Text(14, 41, 10)), c.stored);
    EXPECT_LE(std::abs(Cfg().utcOffsetDays), 1.0);
  }
}

TEST_F(SetupScreenTest, PgDnAndPgUpStepTheColoursAndRedraw) {
  hl::PushExtended(kScanPgDn);    // screen colour 0 -> 1
  EXPECT_FALSE(RunScreen());
  EXPECT_EQ(hl::Text(20, 48, 27), "<Page Dn> = SCREEN COLOR: 1");
  EXPECT_EQ(hl::AttrAt(10, 4), 0x17);   // the screen is drawn in the new colours
  EXPECT_EQ(hl::AttrAt(1, 1), 0x70);

  ResetScreen();
  Cfg() = Config{};
  Cfg().screenColour = 6;
  hl::PushExtended(kScanPgDn);    // 6 -> 8, passing the print colour 7
  hl::PushExtended(kScanPgUp);    // print colour 7 -> 9, passing the screen colour 8
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(Cfg().screenColour, 8);
  EXPECT_EQ(Cfg().printColour, 9);
  EXPECT_EQ(FileLine(3), " 8 , 9 ");
}

TEST_F(SetupScreenTest, F2TogglesThePrinterType) {
  hl::PushExtended(kScanF2);
  EXPECT_FALSE(RunScreen());
  EXPECT_EQ(hl::Text(20, 4, 29), "<F2> = PRINTER TYPE: Standard");

  ResetScreen();
  Cfg() = Config{};
  hl::PushExtended(kScanF2);
  hl::PushExtended(kScanF2);
  hl::PushExtended(kScanF2);
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_FALSE(Cfg().graphicsPrinter);
  EXPECT_EQ(FileLine(6), "RIG-WBL,DX-WBL %C, 0 ");
}

TEST_F(SetupScreenTest, F1ChoosesTheDateFormat) {
  hl::PushExtended(kScanF1);
  hl::PushExtended(kScanDown);
  hl::PushWaitMs(300);            // the chooser drops keys typed while it pauses
  hl::PushExtended(kScanDown);
  hl::PushWaitMs(300);
  hl::PushEnter();
  EXPECT_FALSE(RunScreen());
  EXPECT_EQ(Cfg().dateFormat, "ddmmmyy ");
  EXPECT_EQ(hl::Text(19, 4, 28), "<F1> = DATE FORMAT: ddmmmyy ");
  EXPECT_EQ(hl::Text(1, 1, 28), " LOG-WBL Configuration Setup");
}

TEST_F(SetupScreenTest, AShellProgramNameCannotBeBlanked) {
  hl::PushExtended(kScanUp);      // before field 1: the last field, the second program
  hl::PushExtended(kScanUp);      // the first program
  for (int i = 0; i < 7; ++i) hl::PushExtended(kScanDel);
  hl::PushEnter();
  for (int i = 0; i < 9; ++i) hl::PushExtended(kScanDel);
  hl::PushText("qrz %c");
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(Cfg().shellProgram1, "RIG-WBL");
  EXPECT_EQ(Cfg().shellProgram2, "QRZ %C");
  EXPECT_EQ(FileLine(6), "RIG-WBL,QRZ %C,-1 ");
}

TEST_F(SetupScreenTest, AClickOnRowTwelveSelectsTheBaud) {
  hl::PushMouse(50, 12, 1);       // on the stop bits, but row 12 belongs to field 7
  hl::PushWaitMs(300);            // the pause after a click
  hl::PushText("9600");
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(Cfg().tncBaudText, "9600");
  EXPECT_EQ(Cfg().stopBitsText, "1");
  EXPECT_EQ(Cfg().tncBaud, 9600);
}

TEST_F(SetupScreenTest, MonochromeHasNoColourLinesAndPgDnGoesToTheFirstField) {
  Program().monochrome = true;
  Cfg().screenColour = 1;
  Cfg().printColour = 14;
  hl::PushEnter();                // to field 2
  hl::PushExtended(kScanPgDn);    // back to field 1, colours unchanged
  hl::PushText("N0CALL");
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(hl::Text(19, 48, 10), std::string(10, ' '));
  EXPECT_EQ(hl::Text(20, 48, 10), std::string(10, ' '));
  EXPECT_EQ(FileLine(1), "N0CALL,SAMPLE");
  EXPECT_EQ(FileLine(3), " 0 , 7 ");
  EXPECT_EQ(Attrs().cursorEnd, 7);
}

TEST_F(SetupScreenTest, AFailedSaveShowsTheScreenAgain) {
  std::filesystem::create_directory(kConfigFileName);
  TempDir::Write(kConfigFileName + "/keep", "x");
  hl::PushText("W9XYZ");
  hl::PushEsc();
  EXPECT_FALSE(RunScreen());      // still on the screen, waiting for keys
  EXPECT_EQ(hl::Text(1, 1, 28), " LOG-WBL Configuration Setup");
  EXPECT_EQ(hl::Text(4, 4, 16), "Callsign -\x10W9XYZ");
  EXPECT_EQ(Editor().FieldNo, 1);
}

// A file that cannot be written does not hold the operator on the screen: the failure is
// shown, and the second Esc leaves with the values kept in memory.
TEST_F(SetupScreenTest, SecondEscAfterAFailedSaveLeavesWithTheValuesInMemory) {
  std::filesystem::create_directory(kConfigFileName);
  hl::PushText("W9XYZ");
  hl::PushEsc();
  hl::PushWaitMs(300);
  hl::PushEsc();
  EXPECT_TRUE(RunScreen());
  EXPECT_EQ(RightTrim(Cfg().callsign), "W9XYZ");
  EXPECT_TRUE(std::filesystem::is_directory(kConfigFileName));
  const std::string shown = "LOG-WBL.CFG NOT saved: Error Code 75 - <Esc> again to leave";
  EXPECT_EQ(hl::Text(24, 3, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(hl::Tones().back().hertz, 750);
}

// Types a new "Logbook Name used most often" (field 4) and saves.
void PushNewLogbookName(const std::string& name) {
  for (int i = 0; i < 3; ++i) hl::PushEnter();
  for (int i = 0; i < 6; ++i) hl::PushExtended(kScanDel);
  hl::PushText(name);
  hl::PushEsc();
}

TEST_F(SetupScreenTest, ANewUsualLogbookNameAsksForTheLogbookWhenQsosAreLoaded) {
  Log().count = 1;
  Program().logbookName = "OLDLOG";
  PushNewLogbookName("newlog");
  EXPECT_FALSE(RunScreen());      // waiting in the logbook prompt
  EXPECT_EQ(FileLine(1), "Q9WBL,NEWLOG");
  EXPECT_NE(hl::RowText(14).find("Enter logbook name: NEWLOG"), std::string::npos)
      << hl::RowText(14);
  Log().count = 0;
  Program().logbookName.clear();
}

TEST_F(SetupScreenTest, NoLogbookPromptWithoutLoadedQsosOrWithTheSameName) {
  PushNewLogbookName("newlog");   // no QSOs loaded
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(FileLine(1), "Q9WBL,NEWLOG");

  ResetScreen();
  Cfg() = Config{};
  Log().count = 5;
  Program().logbookName = "KEEP";
  PushNewLogbookName("SAMPLE");   // typed again, unchanged
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(Program().logbookName, "KEEP");
  Log().count = 0;
  Program().logbookName.clear();
}

TEST_F(SetupScreenTest, LoadOnlyWithACompleteFileShowsNothing) {
  TempDir::Write(kConfigFileName, "K2ABC,LOG1\r\n2,3,2400\r\n 1 , 14 \r\ndd-mm-yy,-5\r\n"
                                  "40,-75\r\nA,B,0\r\nE,7,2\r\n");
  LoadConfig(true);               // would throw ScriptExhausted if it waited for keys
  EXPECT_EQ(Cfg().callsign, "K2ABC");
  EXPECT_EQ(Cfg().radioPort, 3);
  EXPECT_EQ(Cfg().tncBaud, 2400);
  EXPECT_DOUBLE_EQ(Cfg().utcOffsetDays, -5.0 / 24);
  EXPECT_EQ(Attrs().normal, 0x1E);
  EXPECT_EQ(hl::Text(1, 1, 28), std::string(28, ' '));
}

TEST_F(SetupScreenTest, MissingOrShortFileOpensTheSetupScreenEvenWhenLoadOnly) {
  for (bool shortFile : {false, true}) {
    SCOPED_TRACE(shortFile ? "short file" : "no file");
    ResetScreen();
    Cfg() = Config{};
    if (shortFile) TempDir::Write(kConfigFileName, "K2ABC,LOG1\r\n");
    hl::PushEsc();
    LoadConfig(true);
    EXPECT_EQ(hl::Text(1, 1, 28), " LOG-WBL Configuration Setup");
    // The default file, with the short file's first line where it had one.
    const std::string expected =
        std::string(shortFile ? "K2ABC,LOG1" : "Q9WBL,SAMPLE") +
        "\r\n0,0           ,1200\r\n 0 , 7 \r\nmm-dd-yy,0\r\n37.7,-98.5\r\n"
        "RIG-WBL,DX-WBL %C,-1 \r\nN,8,1\r\n";
    EXPECT_EQ(TempDir::Read(kConfigFileName), expected);
    std::filesystem::remove(kConfigFileName);
  }
}

TEST_F(SetupScreenTest, LoadWithTheScreenReadsTheFileFirst) {
  TempDir::Write(kConfigFileName, "K2ABC,LOG1\r\n2,3,2400\r\n 1 , 14 \r\ndd-mm-yy,-5\r\n"
                                  "40,-75\r\nA,B,0\r\nE,7,2\r\n");
  EXPECT_THROW(LoadConfig(false), hl::ScriptExhausted);
  EXPECT_EQ(hl::Text(4, 4, 16), "Callsign -\x10K2ABC");
  EXPECT_EQ(hl::AttrAt(4, 4), 0x1E);
}

}  // namespace
