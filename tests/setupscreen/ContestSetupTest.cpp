// SPDX-License-Identifier: MIT
// The contest setup screen driven by scripted keys: what it shows, how answers are stored and
// what Esc writes to CONTEST.ID.
#include <gtest/gtest.h>

#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "screen/Attributes.h"
#include "screen/Mouse.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "setup/ContestFile.h"
#include "setup/ContestSettings.h"
#include "setupscreen/ContestSetup.h"
#include "setupscreen/LoadConfig.h"
#include "support/TempDir.h"

#include <filesystem>

namespace {

namespace hl = platform::headless;

// Runs the contest setup screen against a scripted keyboard and checks three results: the text on
// the headless screen, the settings in Contest(), and the bytes of CONTEST.ID. A test queues its
// keys first, then calls RunScreen, because the screen takes its input from that script. Contest()
// and Editor() are program-wide, so they are reset both before and after each test.
class ContestSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::Reset();
    MouseForget();
    DetectScreen(Params());
    Cfg() = Config{};
    Contest() = ContestSettings{};
    Editor() = FieldEditorState{};
    ComputeScreenAttributes();
  }
  void TearDown() override {
    Contest() = ContestSettings{};
    Editor() = FieldEditorState{};
  }
  // True means the screen returned by itself; false means it still wanted a key when the script
  // ran out. Tests of the drawing alone queue nothing and expect false.
  static bool RunScreen() {
    try {
      ContestSetup();
      return true;
    } catch (const hl::ScriptExhausted&) {
      return false;
    }
  }
  static void Enters(int n) {
    for (int i = 0; i < n; ++i) hl::PushEnter();
  }
  // Each test gets its own fixture object, so a CONTEST.ID written by one test is not there for
  // the next.
  TempDir dir_{"contestsetup-"};
};

TEST_F(ContestSetupTest, ShowsTheSettingsAtTheirPlaces) {
  EXPECT_FALSE(RunScreen());
  struct Case { int row, col; std::string text; };
  // The literals are split after \x10 because a hex escape swallows every hex digit that follows,
  // and the 5 of "50" or the A of "ARRL" would join it. The escape fills one column: "Contest NAME
  // -" takes columns 4 to 17, the mark 18, and the name starts at 19.
  const Case cases[] = {
      {2, 3, "LOG-WBL CONTEST SETUP MENU"},
      {2, 74, "Q9WBL"},
      {6, 4, "Contest NAME -\x10" "ARRL 160-Meter Contest"},
      {8, 4, "Contest LOGBOOK NAME used most often -\x10" "160CW"},
      {10, 4, "Number of QSO's PER PAGE on printed results -\x10" "50"},
      {11, 4, "POINTS for each CW or FSK QSO -\x10" "2"},
      {12, 4, "POINTS for each Phone QSO -\x10" "0"},
      {13, 4, "Does each band worked require a SEPARATE DUPE SHEET? Y"},
      {15, 4, "Enter the default REPORT to be SENT for exchange -\x10" "599-WPA"},
      {16, 4, "Is there a SERIAL NUMBER sent as part of exchange? N"},
      {18, 4, "Enter the default REPORT to be RCVD for exchange -\x10" "599"},
      {19, 4, "Enter MULTIPLIER FIELD title for RCVD exchange, if any -\x10" "SECTION"},
      {23, 17, "Select the configuration parameters listed above"},
      {24, 14, "and hit <Esc> key to save them in disk file CONTEST.ID"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hl::Text(c.row, c.col, static_cast<int>(c.text.size())), c.text) << c.row;
  // The rows between the groups of questions must be blank from column 4 to 77.
  for (int row : {9, 14, 17}) EXPECT_EQ(hl::Text(row, 4, 74), std::string(74, ' ')) << row;
}

TEST_F(ContestSetupTest, EscWithoutAFileWritesTheDefaults) {
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  // Yes is written as -1 and no as 0, here for the dupe sheets and the serial number. The file has
  // the received report before the serial number, while the screen asks for them the other way
  // round.
  EXPECT_EQ(TempDir::Read("CONTEST.ID"),
            "ARRL 160-Meter Contest,160CW, 50 , 2 , 0 ,-1 ,599-WPA,599, 0 ,SECTION\r\n");
}

TEST_F(ContestSetupTest, AnswersAreStoredAsTheFieldsSay) {
  // The fields count from 1, so one Enter leads to field 2. The later groups of Enters lead to
  // field 6 (dupe sheets), field 8 (serial number) and field 10 (multiplier title).
  Enters(1);
  hl::PushText("cqww");       // logbook name, upper case
  hl::PushExtended(platform::kScanDel);   // the old name was longer
  hl::PushEnter();
  hl::PushText("25.4");       // per page, rounded
  Enters(3);
  hl::PushText("YES");        // separate dupe sheets: Y
  Enters(2);
  hl::PushText("n");          // serial number: N
  Enters(2);
  // Typing replaces characters in place: five letters over "SECTION" leave "ON", which the two Del
  // keys remove.
  hl::PushText("STATE");
  hl::PushExtended(platform::kScanDel);
  hl::PushExtended(platform::kScanDel);
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(TempDir::Read("CONTEST.ID"),
            "ARRL 160-Meter Contest,CQWW, 25 , 2 , 0 ,-1 ,599-WPA,599, 0 ,STATE\r\n");
  // Columns 58 and 59 must be blank again, with nothing left of the typed "ES".
  EXPECT_EQ(hl::Text(13, 57, 3), "Y  ") << "YES is shown as the Y it stands for";
}

TEST_F(ContestSetupTest, NextSerialNumberIsKeptWhenTheAnswerStaysYes) {
  // The -1 in the file only says yes, while the number itself is in memory. An unchanged answer
  // must write 57 and not fall back to -1.
  TempDir::Write("CONTEST.ID", "X,LOG, 50 , 2 , 0 ,-1 ,599,599,-1 ,SECTION\r\n");
  Contest().serialNumber = 57;   // as the logbook loader left it
  Enters(7);                  // through field 8 without a change
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(hl::Text(16, 55, 1), "Y");
  EXPECT_EQ(TempDir::Read("CONTEST.ID"), "X,LOG, 50 , 2 , 0 ,-1 ,599,599, 57 ,SECTION\r\n");

  // In this second run the file says 0, so field 8 starts as no and the typed Y is a real change.
  hl::Reset();
  Enters(7);
  hl::PushText("Y");          // typed yes over a "no": -1, the loader asks for the number
  Contest().serialNumber = 0;
  TempDir::Write("CONTEST.ID", "X,LOG, 50 , 2 , 0 ,-1 ,599,599, 0 ,SECTION\r\n");
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  EXPECT_EQ(Contest().serialNumber, -1);
}

TEST_F(ContestSetupTest, TextsWithACommaAreTheSameInUseAndInTheFile) {
  TempDir::Write("CONTEST.ID", "X,LOG, 50 , 2 , 0 ,-1 ,599,599, 0 ,SECTION\r\n");
  hl::PushText("A,B");        // contest name over "X"
  Enters(6);                  // to field 7
  hl::PushText("5,9");        // report sent over "599"
  Enters(3);                  // to field 10
  hl::PushText("S,T");        // multiplier title over "SECTION"
  // "S,T" covers "SEC", and four Del keys take away the remaining "TION".
  for (int i = 0; i < 4; ++i) hl::PushExtended(platform::kScanDel);
  hl::PushEsc();
  ASSERT_TRUE(RunScreen());
  // The comma separates the values in the file, so one inside a text would shift all values after
  // it; it is kept as a semicolon.
  EXPECT_EQ(TempDir::Read("CONTEST.ID"), "A;B,LOG, 50 , 2 , 0 ,-1 ,5;9,599, 0 ,S;T\r\n");
  const ContestSettings inUse = Contest();
  EXPECT_EQ(inUse.name, "A;B");
  EXPECT_EQ(inUse.reportSent, "5;9");
  EXPECT_EQ(inUse.multiplierTitle, "S;T");
  EXPECT_EQ(hl::Text(6, 19, 3), "A;B") << "the screen shows the text kept";
  // Reading into a separate object makes the comparison test the file and not the settings in
  // memory.
  ContestSettings read;
  ASSERT_TRUE(ReadContestFile(read));
  EXPECT_EQ(read.name, inUse.name);
  EXPECT_EQ(read.reportSent, inUse.reportSent);
  EXPECT_EQ(read.multiplierTitle, inUse.multiplierTitle);
}

TEST_F(ContestSetupTest, QsosPerPageBelowOneIsTheDefault) {
  struct Case { const char* typed; int perPage; };
  for (const Case c : {Case{"0", 50}, Case{"-5", 50}, Case{"abc", 50}, Case{"1", 1},
                       Case{"25.4", 25}}) {
    SCOPED_TRACE(c.typed);
    hl::Reset();
    Contest() = ContestSettings{};
    Enters(2);
    hl::PushText(c.typed);
    // Without Del, "1" typed over "50" would read as "10". Two are enough for the shortest inputs.
    hl::PushExtended(platform::kScanDel);
    hl::PushExtended(platform::kScanDel);
    hl::PushEsc();
    ASSERT_TRUE(RunScreen());
    EXPECT_EQ(Contest().qsosPerPage, c.perPage);
    const std::string line = TempDir::Read("CONTEST.ID");
    // Cutting at the CW points leaves the line up to the count, such as "ARRL 160-Meter
    // Contest,160CW, 25".
    EXPECT_EQ(line.substr(0, line.find(" , 2 ,")),
              "ARRL 160-Meter Contest,160CW, " + std::to_string(c.perPage));
  }
}

TEST_F(ContestSetupTest, UnwritableFileIsShownAndTheSecondEscLeaves) {
  // A directory that holds a file stands where CONTEST.ID would be written.
  std::filesystem::create_directory("CONTEST.ID");
  // The file inside keeps the directory from being removed as an empty one.
  TempDir::Write("CONTEST.ID/keep", "x");
  hl::PushText("CQ WW");
  // The first Esc tries to save and shows the failure, and the second leaves without a saved file.
  hl::PushEsc();
  hl::PushEsc();
  ASSERT_TRUE(RunScreen()) << "the screen could not be left";
  EXPECT_NE(hl::Text(24, 3, 76).find("CONTEST.ID NOT saved: Error Code "), std::string::npos)
      << hl::Text(24, 3, 76);
  EXPECT_NE(hl::Text(24, 3, 76).find(" - <Esc> again to leave"), std::string::npos);
  // Only five characters are compared, because the rest of the longer default name still follows
  // the typed text.
  EXPECT_EQ(Contest().name.substr(0, 5), "CQ WW") << "the values stay in memory";
  ASSERT_FALSE(hl::Tones().empty());
}

}  // namespace
