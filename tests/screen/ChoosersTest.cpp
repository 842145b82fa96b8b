// SPDX-License-Identifier: MIT
// The choice operations: grid menus, list keys, yes/no and any key.
#include <gtest/gtest.h>
#include <functional>
#include "screen/Choosers.h"
#include "ScreenTestSupport.h"

namespace {

// Feeds queued keys and mouse events to the choice operations and checks the position, result code
// and prompt they leave behind. Input must be queued before the call, since each operation reads
// it while it runs. The grid tests share col, row and result, which ChooseGrid updates in place,
// so one call can continue from where the last one stopped. The list and yes/no tests pass local
// variables instead, set to values that the call has to overwrite.
class ChoosersTest : public ScreenTest {
 protected:
  int col = 3, row = 7, result = -5;
  // The two-column grid of columns 3 and 43, rows 7 to 19 in steps of 2.
  void Grid() { ChooseGrid(3, 40, 43, 7, 2, 19, col, row, result); }
};

// A plain move returns 0, Esc 1 and Enter 2. Other keys return their character code or, for F1,
// the scan code 59.
TEST_F(ChoosersTest, GridKeysTable) {
  struct Case {
    const char* what;
    int col, row;
    std::function<void()> push;
    int toCol, toRow, result;
  };
  // Arrows stop at the edges, while Tab runs down a column, goes on at the top of the next one and
  // returns from the last cell, 43,19, to the first, 3,7. P acts as Down because its character
  // code, 80, equals the scan code of the Down key.
  const Case cases[] = {
      {"Right on 43 stays", 43, 9, [] { hl::PushExtended(platform::kScanRight); }, 43, 9, 0},
      {"Right", 3, 9, [] { hl::PushExtended(platform::kScanRight); }, 43, 9, 0},
      {"Left", 43, 9, [] { hl::PushExtended(platform::kScanLeft); }, 3, 9, 0},
      {"Down", 3, 9, [] { hl::PushExtended(platform::kScanDown); }, 3, 11, 0},
      {"Down on 19 stays", 3, 19, [] { hl::PushExtended(platform::kScanDown); }, 3, 19, 0},
      {"Up on 7 stays", 3, 7, [] { hl::PushExtended(platform::kScanUp); }, 3, 7, 0},
      {"P acts as Down", 3, 9, [] { hl::PushText("P"); }, 3, 11, 0},
      {"Tab", 3, 9, [] { hl::PushKey(9, platform::kScanTab); }, 3, 11, 0},
      {"Tab at the column end", 3, 19, [] { hl::PushKey(9, platform::kScanTab); }, 43, 7, 0},
      {"Tab wraps to the start", 43, 19, [] { hl::PushKey(9, platform::kScanTab); }, 3, 7, 0},
      {"Esc", 3, 9, [] { hl::PushEsc(); }, 3, 9, 1},
      {"Enter", 3, 9, [] { hl::PushEnter(); }, 3, 9, 2},
      {"letter", 3, 9, [] { hl::PushText("x"); }, 3, 9, 'x'},
      {"F1", 3, 9, [] { hl::PushExtended(platform::kScanF1); }, 3, 9, 59},
  };
  for (const Case& c : cases) {
    Fresh(true);
    col = c.col;
    row = c.row;
    c.push();
    Grid();
    EXPECT_EQ(col, c.toCol) << c.what;
    EXPECT_EQ(row, c.toRow) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
    // The mouse pointer must be hidden again on return, whichever key ended the call.
    EXPECT_FALSE(hl::MousePointerShown()) << c.what;
  }
}

TEST_F(ChoosersTest, ClickMovesThenASecondClickChooses) {
  hl::PushEnter();
  Grid();   // leaves the position at 3, 7
  // Column 45 lies in the zone of grid column 43, so the position snaps to 43. The result is 0
  // because this click only moved it.
  hl::PushMouse(45, 11, 1);
  Grid();
  EXPECT_EQ(col, 43);
  EXPECT_EQ(row, 11);
  EXPECT_EQ(result, 0);
  // Column 50 is a different screen cell but the same grid cell, and a click on the current grid
  // cell counts as Enter.
  hl::PushMouse(50, 11, 1);
  Grid();
  EXPECT_EQ(col, 43);
  EXPECT_EQ(row, 11);
  EXPECT_EQ(result, 2);
  // The click zone of a column starts one column left of it.
  hl::PushMouse(2, 11, 1);
  Grid();
  EXPECT_EQ(col, 3);
  EXPECT_EQ(result, 0);
}

// Row 24 is below the last grid row, 19, so the text under the pointer decides the result and the
// position must not change.
TEST_F(ChoosersTest, ClicksOutsideTheGridAndTheRightButton) {
  struct Case { const char* screen; int button, result; };
  // A label gives the result of its key: F3 is scan code 61 and F10 is 68, while Esc gives 1. PgUp
  // has no meaning for the grid and gives 0. The right button gives 1 whatever text it hits.
  const Case cases[] = {
      {"<F3> = Help", 1, 61}, {"<F10> = Done", 1, 68}, {"<Esc> = Quit", 1, 1},
      {"<PgUp> back", 1, 0},  {"anything", 2, 1},
  };
  for (const Case& c : cases) {
    Fresh(true);
    PrintAt(c.screen, 24, 1, 0x07);
    Editor().FieldNo = 1;
    col = 3;
    row = 9;
    hl::PushMouse(3, 24, c.button);
    Grid();
    EXPECT_EQ(result, c.result) << c.screen;
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 9);
  }
}

TEST_F(ChoosersTest, WaitNavKeyTable) {
  struct Case {
    const char* what;
    int current;
    std::function<void()> push;
    int toCurrent, key, wrap;
  };
  // The items run from 1 to 7. Extended keys come back as scan codes, such as 80 for Down, and the
  // others as character codes. PgDn and Tab advance like Down but keep their own key values. The
  // mouse buttons are reported as Enter, 13, and Esc, 27.
  const Case cases[] = {
      {"Down", 3, [] { hl::PushExtended(platform::kScanDown); }, 4, 80, 0},
      {"P is Down", 3, [] { hl::PushText("P"); }, 4, 80, 0},
      {"Tab", 3, [] { hl::PushKey(9, platform::kScanTab); }, 4, 9, 0},
      {"PgDn", 3, [] { hl::PushExtended(platform::kScanPgDn); }, 4, 81, 0},
      {"Up", 3, [] { hl::PushExtended(platform::kScanUp); }, 2, 72, 0},
      {"Up at first wraps", 1, [] { hl::PushExtended(platform::kScanUp); }, 7, 72, -1},
      {"Down at last wraps", 7, [] { hl::PushExtended(platform::kScanDown); }, 1, 80, 1},
      {"Home", 5, [] { hl::PushExtended(platform::kScanHome); }, 1, 71, 0},
      {"End", 2, [] { hl::PushExtended(platform::kScanEnd); }, 7, 79, 0},
      {"letter", 4, [] { hl::PushText("e"); }, 4, 'e', 0},
      {"Enter", 4, [] { hl::PushEnter(); }, 4, 13, 0},
      {"left click", 4, [] { hl::PushMouse(10, 10, 1); }, 4, 13, 0},
      {"right click", 4, [] { hl::PushMouse(10, 10, 2); }, 4, 27, 0},
  };
  for (const Case& c : cases) {
    Fresh(true);
    // Neither -1 nor 99 is an expected result, so the checks fail unless the call sets both key
    // and wrap.
    int current = c.current, key = -1, wrap = 99;
    c.push();
    // wrap tells the caller that the selection passed an end: Up from 1 lands on 7 with -1, and
    // Down from 7 lands on 1 with 1.
    WaitNavKey(1, 1, 7, current, key, wrap);
    EXPECT_EQ(current, c.toCurrent) << c.what;
    EXPECT_EQ(key, c.key) << c.what;
    EXPECT_EQ(wrap, c.wrap) << c.what;
  }
}

TEST_F(ChoosersTest, WaitNavKeyTurnsMouseMovesIntoUpAndDown) {
  int current = 4, key = 0, wrap = 0;
  MouseSetPos(Params());
  // Button 0 is a move with nothing pressed. The three moves through rows 3, 5 and 7 add up to one
  // Down, so current goes from 4 to 5.
  for (int r = 3; r <= 7; r += 2) hl::PushMouse(1, r, 0);
  WaitNavKey(1, 1, 7, current, key, wrap);
  EXPECT_EQ(key, 80);
  EXPECT_EQ(current, 5);

  // The same distance upwards gives one Up and brings current back to 4.
  for (int r = 5; r >= 1; r -= 2) hl::PushMouse(1, r, 0);
  WaitNavKey(1, 1, 7, current, key, wrap);
  EXPECT_EQ(key, 72);
  EXPECT_EQ(current, 4);
}

TEST_F(ChoosersTest, HitAnyKeyShowsItsPromptAndTakesOneKey) {
  Attrs().blinkHighlight = 0xF0;
  hl::PushText("q");
  hl::PushText("r");
  // The prompt has 13 characters, so starting at column 68 it ends exactly on column 80.
  HitAnyKey(25, 68);
  EXPECT_EQ(hl::Text(25, 68, 13), " HIT ANY KEY ");
  EXPECT_EQ(hl::AttrAt(25, 70), 0xF0);
  EXPECT_EQ(hl::StepsLeft(), 0u);   // "r" was typed during the closing pause and dropped
}

TEST_F(ChoosersTest, AskYesNoAnswers) {
  struct Case { const char* what; std::function<void()> push; bool answer; };
  const Case cases[] = {
      {"Y", [] { hl::PushText("Y"); }, true},
      {"y", [] { hl::PushText("y"); }, true},
      {"N", [] { hl::PushText("N"); }, false},
      {"Enter", [] { hl::PushEnter(); }, false},
      {"left click", [] { hl::PushMouse(5, 5, 1); }, true},
      {"right click", [] { hl::PushMouse(5, 5, 2); }, false},
  };
  for (const Case& c : cases) {
    Fresh(true);
    Attrs().highlight = 0x70;
    // Starting from the opposite answer proves that the call writes the variable, also where the
    // answer is no.
    bool answer = !c.answer;
    // The delay makes the answer arrive after the question is on the screen rather than wait in
    // the queue beforehand.
    hl::PushWaitMs(100);
    c.push();
    AskYesNo("More", 25, 59, answer);
    EXPECT_EQ(answer, c.answer) << c.what;
    // The question takes columns 59 to 69 and the answer is echoed at column 70 as Y or N, also
    // when it came from Enter or a mouse button.
    EXPECT_EQ(hl::Text(25, 59, 12), std::string("More (Y/N)?") + (c.answer ? "Y" : "N")) << c.what;
    EXPECT_EQ(hl::AttrAt(25, 70), 0x70);
    // This has to be an ASSERT, because the next lines index the first tone and would read past an
    // empty list.
    ASSERT_EQ(hl::Tones().size(), 1u);
    EXPECT_EQ(hl::Tones()[0].hertz, 2000);
    EXPECT_EQ(hl::Tones()[0].ticks, 1);
    EXPECT_FALSE(platform::Video().cursorVisible);
  }
}

}  // namespace
