// SPDX-License-Identifier: MIT
// The field editor: widths, the field-full mark, navigation codes, key-label clicks, the
// date and time modes, the first-position exits, insert mode and upper case.
#include <gtest/gtest.h>
#include <functional>
#include "screen/Choosers.h"
#include "ScreenTestSupport.h"

namespace {

// Runs the field editor on queued input and checks the text, the screen and the exit code. Edit
// sets the text and the current field, and EditField changes both in place: the exit code is added
// to the field number, so one value tells the caller which field was left and how. Mode flags and
// input must be set before Edit. The modifier and click tests then pass the result on to the menu,
// the letter jump or FieldAtPointer, as a screen would.
class FieldEditorTest : public ScreenTest {
 protected:
  static constexpr int kRow = 5;
  int col = 10;
  std::string text;

  void Edit(const std::string& initial, int field = 1) {
    text = initial;
    Editor().FieldNo = field;
    EditField(kRow, col, text);
  }
};

// Trailing blanks set the width on entry, here five characters. End goes behind ABC, D and E fill
// the field, and F finds no room in the text. The sixth cell holds the mark.
TEST_F(FieldEditorTest, FieldIsOneWiderThanTheTextAndMarksWhenFull) {
  hl::PushExtended(platform::kScanEnd);
  hl::PushText("DEF");
  hl::PushEnter();
  Edit("ABC  ");
  EXPECT_EQ(text, "ABCDE");
  EXPECT_EQ(hl::Text(kRow, 10, 7), "ABCDE\x11 ");
  EXPECT_EQ(Editor().FieldNo, 2);
  EXPECT_EQ(hl::AttrAt(kRow, 10), Attrs().normal);
}

TEST_F(FieldEditorTest, FreeLengthFieldLeavesAtThe80thPosition) {
  Editor().freeLength = true;
  // No Enter is queued: filling the 80th position ends the edit by itself, and 79 characters are
  // kept. The freeLength flag stays set, so the caller has to clear it.
  hl::PushText(std::string(80, 'Q'));
  Edit("");
  EXPECT_EQ(text, std::string(79, 'Q'));
  EXPECT_EQ(Editor().FieldNo, 2);
  EXPECT_EQ(hl::StepsLeft(), 0u);
  EXPECT_TRUE(Editor().freeLength);
}

TEST_F(FieldEditorTest, NavigationKeysAddTheirCodes) {
  struct Case { const char* what; std::function<void()> push; int delta; };
  // A function key Fn adds 2000 - 100 * n, so F1 gives 1900 and F12 gives 800. Enter, Tab and the
  // arrows step by one field, and Home stays on the same one.
  const Case cases[] = {
      {"Esc", [] { hl::PushEsc(); }, 9000},
      {"Enter", [] { hl::PushEnter(); }, 1},
      {"Tab", [] { hl::PushKey(9, platform::kScanTab); }, 1},
      {"Down", [] { hl::PushExtended(platform::kScanDown); }, 1},
      {"Up", [] { hl::PushExtended(platform::kScanUp); }, -1},
      {"F1", [] { hl::PushExtended(59); }, 1900},
      {"F3", [] { hl::PushExtended(61); }, 1700},
      {"F10", [] { hl::PushExtended(68); }, 1000},
      {"F11", [] { hl::PushExtended(platform::kScanF11); }, 900},
      {"F12", [] { hl::PushExtended(platform::kScanF12); }, 800},
      {"PgUp", [] { hl::PushExtended(platform::kScanPgUp); }, 500},
      {"PgDn", [] { hl::PushExtended(platform::kScanPgDn); }, 600},
      {"Home", [] { hl::PushExtended(platform::kScanHome); }, 0},
      {"Ctrl", [] { hl::PushCtrl('N'); }, 300},
      {"Alt", [] { hl::PushAlt('C'); }, 400},
  };
  for (const Case& c : cases) {
    Fresh(true);
    // The typed x replaces the H, which shows that the text is kept on every one of these exits,
    // Esc included.
    hl::PushText("x");
    c.push();
    Edit("HELLO", 4);
    EXPECT_EQ(Editor().FieldNo, 4 + c.delta) << c.what;
    EXPECT_EQ(text, "xELLO") << c.what;
  }
}

TEST_F(FieldEditorTest, ModifierLeavesTheKeyForTheNextScreen) {
  // Alt leaves the letter waiting, for the hot-letter jump to read.
  hl::PushAlt('F');
  Edit("W1AW", 1);
  EXPECT_EQ(Editor().FieldNo, 401);
  EXPECT_EQ(text, "W1AW");
  // The jump returns 33, the scan code of F, and replaces 401 with field 8.
  EXPECT_EQ(HotLetterJump(), 33);
  EXPECT_EQ(Editor().FieldNo, 8);

  // Ctrl leaves the letter for the <Ctrl> Commands menu.
  hl::PushCtrl('V');
  Edit("W1AW", 1);
  EXPECT_EQ(Editor().FieldNo, 301);
  int request = 1;
  CtrlCommandMenu(request);
  EXPECT_EQ(request, 6);

  // A screen that does not read the letter calls the editor again: the letter still leaves
  // with the modifier's code and is not typed into the field.
  for (bool alt : {true, false}) {
    if (alt)
      hl::PushAlt('C');
    else
      hl::PushCtrl('A');
    hl::PushText("z");
    hl::PushEnter();
    Edit("W1AW", 1);
    EXPECT_EQ(Editor().FieldNo, alt ? 401 : 301);
    // The second call finds the same letter still waiting and leaves with the same code. That uses
    // the letter up, so the third call gets the z and the Enter.
    Edit("W1AW", 1);
    EXPECT_EQ(Editor().FieldNo, alt ? 401 : 301);
    Edit("W1AW", 1);
    EXPECT_EQ(Editor().FieldNo, 2);
    EXPECT_EQ(text, "z1AW");
  }
}

TEST_F(FieldEditorTest, ClicksOnKeyLabelsAndElsewhere) {
  struct Case { const char* screen; int col, button, delta; };
  // The text around the click decides. F3 is recognised without brackets, and the up in Setup
  // counts as PgUp, 500. Text without a key name gives 2000, and the right button gives 9000 even
  // on a label.
  const Case cases[] = {
      {"<F2> = Save", 3, 1, 1800},   {"<F10> = Exit", 3, 1, 1000},
      {"<Esc> = Quit", 3, 1, 9000},  {"<PgDn> next", 4, 1, 600},
      {"<PgUp> back", 4, 1, 500},    {"<Ctl> menu", 3, 1, 300},
      {"Setup", 3, 1, 500},          {"Band F3 here", 7, 1, 1700},
      {"plain text", 5, 1, 2000},    {"<F2> = Save", 3, 2, 9000},
  };
  for (const Case& c : cases) {
    Fresh(true);
    PrintAt(c.screen, 24, 1, 0x07);
    hl::PushMouse(c.col, 24, c.button);
    Edit("HELLO", 4);
    EXPECT_EQ(Editor().FieldNo, 4 + c.delta) << c.screen << " button " << c.button;
    EXPECT_EQ(text, "HELLO");
    // The position of the click is kept, so that the caller can look it up later.
    EXPECT_EQ(Editor().parkCol, c.col);
    EXPECT_EQ(Editor().parkRow, 24);
    EXPECT_FALSE(hl::MousePointerShown());
  }
}

TEST_F(FieldEditorTest, FieldAtPointerMovesToTheClickedZoneOrBack) {
  // A zone is two rows and then the first and last column, all included, and its place in the list
  // is the field number. The rows may come in either order, as in the second zone. The all-zero
  // zone ends the list: a click on row 12 does not reach the zone behind it.
  const FieldZones zones = {{5, 5, 10, 20}, {7, 6, 10, 20}, {9, 9, 30, 40}, {0, 0, 0, 0},
                            {12, 12, 1, 80}};
  struct Case { int col, row, field; };
  const Case cases[] = {{15, 5, 1}, {10, 7, 2}, {20, 6, 2}, {40, 9, 3}, {41, 9, 4}, {5, 12, 4}};
  for (const Case& c : cases) {
    Fresh(true);
    hl::PushMouse(c.col, c.row, 1);
    Edit("HELLO", 4);
    // 2004 is 2000 for a click plus field 4. A click outside the zones drops the 2000 and goes
    // back to field 4.
    ASSERT_EQ(Editor().FieldNo, 2004);
    FieldAtPointer(zones);
    EXPECT_EQ(Editor().FieldNo, c.field) << c.col << "," << c.row;
  }
  // Without a click in FieldNo nothing changes.
  Editor().FieldNo = 1704;
  FieldAtPointer(zones);
  EXPECT_EQ(Editor().FieldNo, 1704);
}

TEST_F(FieldEditorTest, TimeModeClearsTheSecondsWhenTheMinutesChange) {
  Editor().timeMode = true;
  hl::PushExtended(platform::kScanRight);
  hl::PushExtended(platform::kScanRight);   // onto the separator: moved on to position 4
  hl::PushExtended(platform::kScanRight);
  // The cursor is on position 5, the second digit of the minutes, so 34 becomes 37 and the seconds
  // are set to 00.
  hl::PushText("7");
  hl::PushEnter();
  Edit("12:34:56");
  EXPECT_EQ(text, "12:37:00");
  EXPECT_FALSE(Editor().timeMode);
}

TEST_F(FieldEditorTest, DateModeNeverRestsOnASeparator) {
  Editor().dateMode = true;
  // After two digits the cursor would be on the separator at position 3 and moves on to 4. Left
  // from there returns to 4, so the 9 replaces the first digit of the day.
  hl::PushText("01");
  hl::PushExtended(platform::kScanLeft);    // to position 3, moved on to 4
  hl::PushText("9");
  hl::PushText("5");
  hl::PushText("3");                        // position 6 skipped: lands on 7
  hl::PushEnter();
  Edit("12/20/26");
  // The slashes become dashes and the untouched last digit, 6, remains. The digits are not checked
  // as a date: 95 is accepted as typed.
  EXPECT_EQ(text, "01-95-36");
  EXPECT_FALSE(Editor().dateMode);
}

TEST_F(FieldEditorTest, DateModeIsIgnoredWithoutDashesInTheDateFormat) {
  Cfg().dateFormat = "dd.mm.yy";
  Editor().dateMode = true;
  hl::PushText("123");
  hl::PushEnter();
  Edit("20.12.26");
  // Without the date rules the 3 simply replaces the dot at position 3.
  EXPECT_EQ(text, "12312.26");
}

TEST_F(FieldEditorTest, ShortDateFieldIsEditedAtFullLength) {
  Editor().dateMode = true;
  // Six digits are enough, because the editor supplies the dashes at positions 3 and 6 and the
  // cursor passes over them.
  hl::PushText("122026");
  hl::PushEnter();
  Edit("");
  EXPECT_EQ(text, "12-20-26");
  EXPECT_EQ(Editor().FieldNo, 2);
}

TEST_F(FieldEditorTest, FirstPositionExitsKeepTheText) {
  struct Case { const char* what; std::function<void()> push; };
  // After AB the cursor is on position 3. Two Lefts bring it to position 1, and only one more Left
  // or a Backspace there leaves the field. Home leaves at once.
  const Case cases[] = {
      {"Home", [] { hl::PushExtended(platform::kScanHome); }},
      {"Left", [] { hl::PushExtended(platform::kScanLeft); hl::PushExtended(platform::kScanLeft);
                    hl::PushExtended(platform::kScanLeft); }},
      {"Backspace", [] { hl::PushExtended(platform::kScanLeft); hl::PushExtended(platform::kScanLeft);
                         hl::PushKey(8, platform::kScanBackspace); }},
  };
  for (const Case& c : cases) {
    Fresh(true);
    hl::PushText("AB");
    c.push();
    Edit("    ", 3);
    EXPECT_EQ(Editor().FieldNo, 3) << c.what;
    EXPECT_EQ(text, "AB") << c.what;
  }
  // Backspace on the first position itself.
  Fresh(true);
  // On the first position there is nothing to the left to delete, so Backspace ends the edit and
  // the text stays whole.
  hl::PushKey(8, platform::kScanBackspace);
  Edit("KEEP", 3);
  EXPECT_EQ(Editor().FieldNo, 3);
  EXPECT_EQ(text, "KEEP");
}

TEST_F(FieldEditorTest, DeleteAndBackspaceInsideTheText) {
  hl::PushExtended(platform::kScanDel);         // "BCDE "
  hl::PushExtended(platform::kScanRight);
  hl::PushExtended(platform::kScanRight);
  hl::PushKey(8, platform::kScanBackspace);     // removes C: "BDE  "
  hl::PushEnter();
  Edit("ABCDE");
  EXPECT_EQ(text, "BDE");
  EXPECT_EQ(hl::Text(kRow, 10, 6), "BDE   ");
}

TEST_F(FieldEditorTest, NegativeColumnStartsAfterTheText) {
  // The minus sign is a request to start behind the existing text. The editor turns col positive
  // again, so it has to be passed as a variable, and a second edit would start at the first
  // position.
  col = -10;
  hl::PushText("C");
  hl::PushEnter();
  Edit("AB   ");
  EXPECT_EQ(col, 10);
  EXPECT_EQ(text, "ABC");
  EXPECT_EQ(hl::Text(kRow, 10, 3), "ABC");
}

TEST_F(FieldEditorTest, InsertModeAndTheCursorShapes) {
  Attrs().cursorStart = 0;
  Attrs().cursorEnd = 13;
  hl::PushExtended(platform::kScanRight);
  // With insert mode on, B pushes CD to the right. The mode and the cursor shape are put back on
  // exit, so the next field starts in overwrite mode.
  hl::PushExtended(platform::kScanIns);
  hl::PushText("B");
  hl::PushEnter();
  Edit("ACD  ");
  EXPECT_EQ(text, "ABCD");
  EXPECT_FALSE(Editor().insertMode);
  EXPECT_EQ(platform::Video().cursorStart, 0);
  EXPECT_EQ(platform::Video().cursorEnd, 13);

  Fresh(true);
  Program().monochrome = true;
  // Two presses of Ins cancel each other, so Z replaces the A.
  hl::PushExtended(platform::kScanIns);
  hl::PushExtended(platform::kScanIns);
  hl::PushText("Z");
  hl::PushEnter();
  Edit("ACD");
  EXPECT_EQ(text, "ZCD");
  EXPECT_EQ(platform::Video().cursorEnd, 7);
}

TEST_F(FieldEditorTest, UpperCaseAndHighlightAfterAKeystroke) {
  Editor().upperCase = true;
  Editor().highlight = true;
  Attrs().highlight = 0x4F;
  // Six cells are painted, one more than the text has. The last check relies on this: the
  // highlight must not reach the sixth cell at column 15.
  PaintCells(0, kRow, 10, 0x1E, 6);
  hl::PushText("w1aw");
  hl::PushEnter();
  Edit("     ");
  EXPECT_EQ(text, "W1AW");
  // upperCase applies to one edit and has to be set again for the next, while highlight stays set.
  EXPECT_FALSE(Editor().upperCase);
  EXPECT_TRUE(Editor().highlight);
  EXPECT_EQ(hl::AttrAt(kRow, 10), 0x4F);
  EXPECT_EQ(hl::AttrAt(kRow, 15), 0x1E);
}

TEST_F(FieldEditorTest, UnhandledExtendedKeyIsInsertedAsItsKeyString) {
  hl::PushExtended(84);   // Shift+F1
  hl::PushEnter();
  Edit("    ");
  // The key string is a zero character followed by the scan code, and 84 is also the letter T. The
  // length must be given, since a string built from the literal alone would end at the zero.
  EXPECT_EQ(text, std::string("\0T", 2));
}

}  // namespace
