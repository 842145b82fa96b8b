// SPDX-License-Identifier: MIT
// The <Ctrl> Commands menu and the hot-letter jump of the logging screens.
#include <gtest/gtest.h>
#include "screen/Choosers.h"
#include "ScreenTestSupport.h"

namespace {

// Checks the two screens that take over after a Ctrl or Alt key: the command menu, which turns a
// letter into a request number or runs a program, and the letter jump, which sets the editor's
// field number. Letters are queued first, and the call then reads them. Screen cells, the recorded
// shell commands and the radio flags show what else the call did.
class CommandMenusTest : public ScreenTest {};

TEST_F(CommandMenusTest, CtrlMenuDrawsItsLines) {
  Cfg().shellProgram1 = "RIG-WBL";
  Cfg().shellProgram2 = "A-VERY-LONG-PROGRAM-NAME-THAT-IS-CUT";
  Attrs().normal = 0x17;
  Attrs().highlight = 0x70;
  // A letter is queued so that the call ends with a known request after drawing the menu.
  hl::PushCtrl('N');
  int request = 1;
  CtrlCommandMenu(request);
  EXPECT_EQ(request, 5);
  // ╞══════ <Ctrl> Commands ══════╡
  EXPECT_EQ(hl::Text(11, 50, 31),
            "\xC6\xCD\xCD\xCD\xCD\xCD\xCD <Ctrl> Commands \xCD\xCD\xCD\xCD\xCD\xCD\xB5");
  EXPECT_EQ(hl::AttrAt(11, 50), 0x17);
  // The text area is 28 cells wide, columns 52 to 79. The ^S line has 5 characters before the
  // name, which leaves room for 23 characters of the program name.
  const std::string lines[] = {"^D = DOS", "^N = Note Pad", "^P = PacketCluster (tm)",
                               "^R = RIG-WBL", "^S = A-VERY-LONG-PROGRAM-NAM", "^T = TNC Control",
                               "^V = View if Worked Before"};
  for (int i = 0; i < 7; ++i) {
    std::string row = hl::Text(12 + i, 52, 28);
    EXPECT_EQ(row.substr(0, lines[i].size()), lines[i]) << i;
    // The rest of each line must be blank up to the frame. For the cut name that remainder is 28 -
    // 28 = 0 cells.
    EXPECT_EQ(row.substr(lines[i].size()), std::string(28 - lines[i].size(), ' ')) << i;
  }
  EXPECT_EQ(hl::AttrAt(13, 60), 0x70);
  EXPECT_EQ(hl::Text(19, 50, 2), Ch(0xCF) + Ch(0xCD));
  EXPECT_EQ(hl::Text(19, 80, 1), Ch(0xBE));
}

TEST_F(CommandMenusTest, CtrlMenuRequestsByLetter) {
  struct Case { char letter; int request; };
  // N and V return their own numbers for the caller to act on. T and P appear in the menu but
  // return 0 here, the same as the unknown X.
  const Case cases[] = {{'N', 5}, {'V', 6}, {'T', 0}, {'P', 0}, {'X', 0}};
  for (const Case& c : cases) {
    Fresh(true);
    Cfg().radioPresent = true;
    hl::PushCtrl(c.letter);
    int request = 1;
    CtrlCommandMenu(request);
    EXPECT_EQ(request, c.request) << c.letter;
    EXPECT_TRUE(hl::ShellCommands().empty()) << c.letter;
    // After the call radio polling must not be left suspended, and with a radio present its panel
    // is marked for redrawing.
    EXPECT_FALSE(Radio().pollingSuspended);
    EXPECT_TRUE(Radio().panelDue);
  }
}

TEST_F(CommandMenusTest, CtrlMenuRunsTheShellPrograms) {
  struct Case { char letter; std::string command; };
  // R and S take the program names from the configuration.
  const Case cases[] = {{'R', "RIG-WBL"}, {'S', "DX-WBL"}, {'D', ""}};
  for (const Case& c : cases) {
    Fresh(true);
    Cfg().shellProgram1 = "RIG-WBL";
    Cfg().shellProgram2 = "DX-WBL";
    hl::PushCtrl(c.letter);
    hl::PushWaitMs(100);
    hl::PushText(" ");   // the key after the program
    int request = 1;
    CtrlCommandMenu(request);
    // -1 tells the caller that a program has run, as opposed to 0 for nothing done.
    EXPECT_EQ(request, -1) << c.letter;
    ASSERT_EQ(hl::ShellCommands().size(), 1u) << c.letter;
    EXPECT_EQ(hl::ShellCommands()[0], c.command) << c.letter;
    EXPECT_FALSE(Radio().panelDue) << "no radio configured";
  }
}

TEST_F(CommandMenusTest, CtrlMenuWithoutALetterAndItsRedrawRate) {
  int request = 1;
  CtrlCommandMenu(request);   // nothing comes within the polls
  EXPECT_EQ(request, 0);
  EXPECT_EQ(hl::Text(12, 52, 8), "^D = DOS");

  hl::PushCtrl('N');
  request = 1;
  CtrlCommandMenu(request);
  // The redraw limit concerns only the drawing. Letters are still read at once, as the V below
  // shows.
  EXPECT_EQ(request, 5);
  // Called again at once: not drawn again before a second has passed.
  ClearScreen(0x07);
  hl::PushCtrl('V');
  request = 0;
  CtrlCommandMenu(request);
  EXPECT_EQ(request, 6);
  EXPECT_EQ(hl::Text(12, 52, 8), std::string(8, ' '));

  // A full second later the same call draws the menu on the cleared screen again.
  hl::AdvanceMs(1000);
  hl::PushCtrl('V');
  CtrlCommandMenu(request);
  EXPECT_EQ(hl::Text(12, 52, 8), "^D = DOS");
}

// Row and column of the label letters that are highlighted in both entry modes.
const int kLabelCells[][2] = {{2, 3},  {4, 10}, {5, 10}, {7, 3},  {8, 6},  {9, 5},
                              {10, 5}, {12, 3}, {13, 3}, {14, 3}, {17, 3}, {18, 3}};
// These three letters are highlighted only when autoEntry is off.
const int kDateTimeCells[][2] = {{12, 28}, {13, 28}, {14, 28}};

TEST_F(CommandMenusTest, HotLettersHighlightedByEntryMode) {
  for (bool automatic : {false, true}) {
    Fresh(true);
    Program().autoEntry = automatic;
    Attrs().highlight = 0x70;
    EXPECT_EQ(HotLetterJump(), 0);
    for (const auto& c : kLabelCells) EXPECT_EQ(hl::AttrAt(c[0], c[1]), 0x70) << c[0] << "," << c[1];
    for (const auto& c : kDateTimeCells)
      EXPECT_EQ(hl::AttrAt(c[0], c[1]), automatic ? 0x07 : 0x70) << c[0] << "," << c[1];
    // The test prints nothing, so the K on row 16 must be written by HotLetterJump itself.
    EXPECT_EQ(hl::Text(16, 2, 1), "K");
    EXPECT_EQ(hl::AttrAt(16, 2), 0x70);
    // The highlight covers a single cell: column 3 is lit and its neighbour, column 4, is not.
    EXPECT_EQ(hl::AttrAt(2, 4), 0x07);
  }
}

TEST_F(CommandMenusTest, HotLettersSelectTheirFields) {
  // The order of the letters is the field order, so the letter at index i selects field i + 1. F
  // at index 7 selects field 8. All sixteen work with autoEntry on, although three of them are
  // then not highlighted.
  const char letters[] = "CSRNYAUFMPKQIDTO";
  for (int i = 0; i < 16; ++i) {
    Fresh(true);
    Program().autoEntry = true;
    // 401 is what the field editor leaves when Alt is pressed in field 1: 400 plus the field
    // number.
    Editor().FieldNo = 401;
    hl::PushAlt(letters[i]);
    HotLetterJump();
    EXPECT_EQ(Editor().FieldNo, i + 1) << letters[i];
  }
  Fresh(true);
  Editor().FieldNo = 401;
  hl::PushAlt('Z');
  // A letter without a field returns its scan code, 44 for Z, and leaves the field number alone so
  // the caller can still see how the editor ended.
  EXPECT_EQ(HotLetterJump(), 44);
  EXPECT_EQ(Editor().FieldNo, 401);
}

}  // namespace
