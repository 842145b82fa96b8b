// SPDX-License-Identifier: MIT
// The main menu on the headless platform: drawing, moving the bar by keys and mouse, Esc,
// EXIT, the contest texts, the pending message and the go-to-edit request.
#include "core/CoreTestSupport.h"
#include "core/MainMenu.h"
#include "core/StartUp.h"

namespace {

using platform::headless::AttrAt;
using platform::headless::ScriptExhausted;

// Each test queues its keys or clicks first, then runs the program until the script is used up,
// which surfaces as ScriptExhausted, and only then looks at the screen and the program state left
// behind. Input has to be queued before the run, because the first wait without any ends it. The
// last tests but one call StartUp and MainMenuLoop separately, so that they can change Program()
// between the two. Positions are pairs of column and row: 3 or 43 for the left or right item, and
// an odd row from 7 to 19.
constexpr uint8_t kNormal = 0x07;
// The two hex digits of kNormal swapped, so foreground and background change places.
constexpr uint8_t kHighlight = 0x70;

class MainMenuTest : public CoreTest {
 protected:
  // Starts with MYLOG named (no title screen) and runs the menu until the script ends.
  static void RunUntilScriptEnds(const std::string& tail = "MYLOG") {
    // A normal return would fail here: the menu must still be waiting for input, not have ended.
    EXPECT_THROW(RunLogWbl(tail), ScriptExhausted);
  }
  // The bar is 36 cells wide and starts one cell left of col: for column 3 it covers 2 to 37, and
  // 38 must not be lit. Only the two ends and the cell after them are checked. AttrAt takes the
  // row first, this function the column.
  static bool BarAt(int col, int row) {
    return AttrAt(row, col - 1) == kHighlight && AttrAt(row, col + 34) == kHighlight &&
           AttrAt(row, col + 35) != kHighlight;
  }
};

struct ItemCase {
  int row;
  const char* left;
  const char* right;
};

// Seven rows of two items. Row 9 holds the logbook name, so this table fits only runs with MYLOG
// loaded.
const ItemCase kNormalItems[] = {
    {7, "VIEW in DETAIL entries in logbook", "LOAD new logbook entries from disk"},
    {9, "QUICK VIEW entries in MYLOG", "SORT logbook file by any field"},
    {11, "PRINT logbook record pages", "SEARCH log - Print/File/QSL options"},
    {13, "QSL LABELS output to printer", "NORMAL mode - switch for CONTEST"},
    {15, "LOG new entries - AUTOMATIC mode", "RUN another PROGRAM or DOS"},
    {17, "LOG new entries - MANUAL mode", "SETUP program configuration"},
    {19, "EDIT an entry - based on callsign", "EXIT from program"},
};

// In each of these rows at least one side differs from kNormalItems; in row 11, for example, only
// the left text changes.
const ItemCase kContestItems[] = {
    {9, "QUICK VIEW entries in MYLOG", "Run and print DUPE CHECKSHEET"},
    {11, "PRINT CONTEST entry logbook", "SEARCH log - Print/File/QSL options"},
    {13, "QSL LABELS output to printer", "CONTEST mode - switch for NORMAL"},
};

void ExpectItems(const ItemCase* items, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const ItemCase& item = items[i];
    SCOPED_TRACE(item.left);
    // The longest text fills all 35 places, so the two blanks after it are compared as well;
    // leftovers of an earlier, wider drawing would show up there.
    EXPECT_EQ(platform::headless::Text(item.row, 2, 37), FitField(item.left, 35) + "  ");
    EXPECT_EQ(platform::headless::Text(item.row, 42, 37), FitField(item.right, 35) + "  ");
  }
}

TEST_F(MainMenuTest, DrawsTheFourteenItemsInTheirBoxes) {
  RunUntilScriptEnds();
  ExpectItems(kNormalItems, std::size(kNormalItems));
  // In code page 437 these are the upper and lower T-junctions, where the line between the two
  // boxes meets the frame.
  EXPECT_EQ(At(6, 40, 1), "\xC2");
  EXPECT_EQ(At(20, 40, 1), "\xC1");
  EXPECT_EQ(At(25, 35, 13), "\xB5 MAIN MENU \xC6");
  // The bar starts on "LOG new entries - AUTOMATIC mode"; the key tests below count their moves
  // from here.
  EXPECT_TRUE(BarAt(3, 15));
  EXPECT_FALSE(ToneSounded(1500, 1)) << "a named logbook shows no title screen";
}

// The quick-view item names the logbook by the last 8 characters of its name.
TEST_F(MainMenuTest, QuickViewItemShowsTheLastEightCharactersOfALongName) {
  struct NameCase { const char* tail; const char* item; };
  // CONTEST2026 has 11 characters, so the first three are dropped. In LOGS/FIELDDAY the last eight
  // are just the file name, and AB is shorter than eight and stays whole.
  const NameCase cases[] = {
      {"CONTEST2026", "QUICK VIEW entries in TEST2026"},
      {"LOGS/FIELDDAY", "QUICK VIEW entries in FIELDDAY"},
      {"AB", "QUICK VIEW entries in AB"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.tail);
    // Repeating this on every pass does no harm: for a directory that exists it returns false and
    // does not throw.
    std::filesystem::create_directory("LOGS");
    Write(std::string(c.tail) + ".LOG", "");
    RunUntilScriptEnds(c.tail);
    EXPECT_EQ(platform::headless::Text(9, 2, 37), FitField(c.item, 35) + "  ");
  }
}

TEST_F(MainMenuTest, KeysMoveTheBarAndOtherKeysShowTheHint) {
  // Not a menu key, so it brings up the hint and leaves the bar at 3,15.
  Type("x");
  Down();    // 3,17
  Tab();   // 3,19
  // Tab on the last left item goes on to the top of the right column.
  Tab();   // 43,7
  RunUntilScriptEnds();
  // The hint is still there after the three moves that followed it. Its last three characters draw
  // the Enter key's arrow.
  EXPECT_EQ(At(5, 21, 41), " Use <Arrow> or <Tab> keys - THEN hit \x11\xC4\xD9");
  EXPECT_EQ(AttrAt(5, 21), kHighlight);
  EXPECT_TRUE(BarAt(43, 7));
  // Rows the bar started on or passed through must be back in the normal attribute.
  EXPECT_EQ(AttrAt(15, 2), kNormal);
  EXPECT_EQ(AttrAt(19, 2), kNormal);
}

TEST_F(MainMenuTest, EscOnlyMovesTheBarToExit) {
  Esc();
  RunUntilScriptEnds();
  EXPECT_TRUE(BarAt(43, 19));
  EXPECT_EQ(AttrAt(15, 2), kNormal);
  // The question would stand here if Esc had also chosen the item.
  EXPECT_NE(At(19, 61, 8), " (Y/N)? ");
}

TEST_F(MainMenuTest, ExitAsksYesNoAndNoComesBackToTheMenu) {
  Esc();
  Enter();
  // Answers the question; without it the run would stop there, as in the next test.
  Type("N");
  RunUntilScriptEnds();
  EXPECT_TRUE(ToneSounded(2000, 1));
  ExpectItems(kNormalItems, std::size(kNormalItems));
  EXPECT_TRUE(BarAt(43, 19)) << "the chosen position is remembered";
}

TEST_F(MainMenuTest, ExitQuestionStandsAfterTheItem) {
  Esc();
  Enter();
  RunUntilScriptEnds();
  EXPECT_EQ(At(19, 61, 8), " (Y/N)? ");
}

TEST_F(MainMenuTest, ExitWithYesEndsOnACleanScreen) {
  Esc();
  Enter();
  Type("Y");
  // The program really ends here, so it returns a status and RunUntilScriptEnds, which expects the
  // exception, cannot be used.
  EXPECT_EQ(RunLogWbl("MYLOG"), 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
}

TEST_F(MainMenuTest, ClickMovesTheBarAndASecondClickChooses) {
  // Click takes the column first, then the row.
  Click(5, 12);   // the row between two items: the bar goes there
  Click(5, 12);   // chosen: forced to the odd row 13, QSL labels
  RunUntilScriptEnds();
  EXPECT_EQ(Program().menuCol, 3);
  // Row 12 was clicked and 13 is stored: an even row is moved down to the item below it.
  EXPECT_EQ(Program().menuRow, 13);
  EXPECT_TRUE(BarAt(3, 13));
}

TEST_F(MainMenuTest, SingleClickOnlyMoves) {
  Click(50, 9);
  RunUntilScriptEnds();
  // Column 50 lies in the right half, so the bar snaps to column 43.
  EXPECT_TRUE(BarAt(43, 9));
  // The stored position changes when an item is chosen, not when the bar moves; 15 is the start
  // value.
  EXPECT_EQ(Program().menuRow, 15) << "nothing was chosen yet";
}

TEST_F(MainMenuTest, ContestModeShowsContestTextsAndSetsTheMultiplier) {
  Esc();   // leaves the contest setup screen
  RunUntilScriptEnds("MYLOG/C");
  ExpectItems(kContestItems, std::size(kContestItems));
  EXPECT_TRUE(Contest().multiplierInUse);
  // The Esc was used up by the setup screen; had it reached the menu, the bar would be at 43,19.
  EXPECT_TRUE(BarAt(3, 15));
}

TEST_F(MainMenuTest, NormalModeClearsTheContestFlags) {
  // Set before the run, so that the checks below show the values being cleared and not merely
  // untouched.
  Contest().printerOn = true;
  Contest().serialNumber = 57;
  Contest().multiplierInUse = true;
  RunUntilScriptEnds();
  EXPECT_FALSE(Contest().printerOn);
  EXPECT_EQ(Contest().serialNumber, 0);
  EXPECT_FALSE(Contest().multiplierInUse);
}

TEST_F(MainMenuTest, ContestSwitchTurnsContestModeOffAtOnce) {
  Esc();   // leaves the contest setup screen
  Right();   // 43,15
  Up();   // 43,13
  // No Esc follows: switching off goes straight back to the menu, without a setup screen.
  Enter();
  RunUntilScriptEnds("MYLOG/C");
  EXPECT_FALSE(Program().contestMode);
  ExpectItems(kNormalItems, std::size(kNormalItems));
}

// From normal mode the switch shows the contest setup; Esc keeps it in CONTEST.ID and the
// logbook prompt offers the contest's logbook.
TEST_F(MainMenuTest, ContestSwitchFromNormalModeOpensTheContestSetup) {
  Right();   // 43,15
  Up();      // 43,13
  Enter();
  Esc();     // leaves the contest setup screen, writing its file
  RunUntilScriptEnds();
  EXPECT_TRUE(Program().contestMode);
  EXPECT_TRUE(std::filesystem::exists("CONTEST.ID"));
  std::string prompt;
  // Joining the rows lets the search find the prompt wherever it stands on the screen.
  for (int row = 1; row <= 25; ++row) prompt += Row(row);
  EXPECT_NE(prompt.find("Enter logbook name: 160CW"), std::string::npos);
}

TEST_F(MainMenuTest, PendingMessageIsShownOnceWithItsTone) {
  ASSERT_TRUE(StartUp("MYLOG"));
  // Set after StartUp and before the loop, the point at which a finished screen would leave it.
  Program().pendingMessage = "NO LOG ENTRIES FOR W1";
  // Drops the tones of start-up, so that the one found below belongs to the message.
  platform::headless::ClearTones();
  EXPECT_THROW(MainMenuLoop(), ScriptExhausted);
  EXPECT_EQ(At(25, 3, 23), "\xB5NO LOG ENTRIES FOR W1\xC6");
  EXPECT_TRUE(ToneSounded(100, 10));
  EXPECT_TRUE(Program().pendingMessage.empty());

  Up();   // 3,13: QSL labels, back at once
  Enter();
  // Forgets the first message's tone; otherwise the last check would find it again.
  platform::headless::ClearTones();
  EXPECT_THROW(MainMenuLoop(), ScriptExhausted);
  EXPECT_EQ(Row(25).find("NO LOG ENTRIES"), std::string::npos);
  EXPECT_FALSE(ToneSounded(100, 10));
}

TEST_F(MainMenuTest, GoToEditRequestOpensTheCallsignPrompt) {
  ASSERT_TRUE(StartUp("MYLOG"));
  Program().goToEdit = true;
  EXPECT_THROW(MainMenuLoop(), ScriptExhausted);
  EXPECT_FALSE(Program().goToEdit);
  // The stored position becomes that of the EDIT item, as if the user had chosen it, although no
  // key was queued.
  EXPECT_EQ(Program().menuCol, 3);
  EXPECT_EQ(Program().menuRow, 19);
  EXPECT_EQ(At(22, 19, 36), "Enter a CALLSIGN pattern for EDIT -\x10");
}

TEST_F(MainMenuTest, EditPatternIsUpperCaseAndAMissLeavesTheMessage) {
  Down();
  Down();   // 3,19
  Enter();
  Type("w1");
  Enter();
  RunUntilScriptEnds();
  // The pattern typed as "w1" comes back as W1, in a message shown at the bottom of the menu
  // screen.
  EXPECT_NE(Row(25).find("NO LOG ENTRIES FOR W1"), std::string::npos);
}

}  // namespace
