// SPDX-License-Identifier: MIT
// The combined keyboard-and-mouse poll and the mouse layer.
#include <gtest/gtest.h>
#include "ScreenTestSupport.h"

namespace {

// Scripts keys and mouse events into the headless platform, polls once or more for them and checks
// the record that InputPoll fills. sp refers to the shared record behind Params(), so a Fresh()
// inside a test resets the same object that the next Poll() fills. For a key, keyCode and
// character hold the scan code and the character; for a button they hold the pointer's column and
// row.
class InputPollTest : public ScreenTest {
 protected:
  std::string keys;
  ScreenParams& sp = Params();
  void Poll() { InputPoll(sp, keys); }
};

TEST_F(InputPollTest, KeysAsTheKeyboardGivesThem) {
  struct Case {
    uint8_t ch, scan;
    std::string keys;
    int keyCode, character;
  };
  // The scan code is not simply passed through: keypad Enter comes with 224 and is reported as 28,
  // and the 0/0 of Ctrl-Break becomes 0x46. The strings that start with a zero byte need their
  // length given, or they would be empty.
  const Case cases[] = {
      {'a', 30, "a", 30, 'a'},
      {0, 59, std::string("\0;", 2), 59, 0},          // F1
      {0xE0, 72, std::string("\0H", 2), 72, 0},       // grey Up arrow
      {13, 224, "\r", 28, 13},                         // keypad Enter
      {0, 0, std::string("\0F", 2), 0x46, 0},          // Ctrl-Break
      {0xE0, 0, "\xE0", 0, 0xE0},                      // the character alpha typed as text
  };
  for (const Case& c : cases) {
    Fresh(true);
    hl::PushKey(c.ch, c.scan);
    Poll();
    EXPECT_EQ(keys, c.keys) << int(c.ch) << "/" << int(c.scan);
    EXPECT_EQ(sp.keyCode, c.keyCode) << int(c.ch) << "/" << int(c.scan);
    EXPECT_EQ(sp.character, c.character);
    EXPECT_EQ(sp.leftButton, 0);
    platform::KeyEvent k;
    EXPECT_FALSE(platform::KeyPeek(k)) << "the key is taken";
  }
}

TEST_F(InputPollTest, ShiftStateHoldsTheLowFourBitsOfAKeyEvent) {
  hl::PushScrollLock();
  // Scroll Lock is on as well, yet shiftState must equal kShiftCtrl alone, so the lock's bit may
  // not show in it.
  hl::PushCtrl('N');
  Poll();   // only the modifier shows first: no key to report
  EXPECT_TRUE(keys.empty());
  Poll();
  EXPECT_EQ(keys, "\x0E");
  EXPECT_EQ(sp.keyCode, 49);
  EXPECT_EQ(sp.shiftState, platform::kShiftCtrl);
}

TEST_F(InputPollTest, ButtonReportsThePointerCell) {
  hl::PushMouse(33, 7, 1);
  hl::PushMouse(5, 20, 2);
  Poll();
  EXPECT_TRUE(keys.empty());
  EXPECT_NE(sp.leftButton, 0);
  EXPECT_EQ(sp.rightButton, 0);
  EXPECT_EQ(sp.keyCode, 33);
  EXPECT_EQ(sp.character, 7);
  Poll();
  EXPECT_EQ(sp.leftButton, 0);
  EXPECT_NE(sp.rightButton, 0);
  EXPECT_EQ(sp.keyCode, 5);
  EXPECT_EQ(sp.character, 20);
  // With the script used up the poll reports nothing, but LastClickPosition still gives the last
  // press, column 5 and row 20.
  Poll();
  EXPECT_EQ(sp.rightButton, 0);
  EXPECT_EQ(sp.keyCode, 0);
  int col = 0, row = 0;
  LastClickPosition(col, row);
  EXPECT_EQ(col, 5);
  EXPECT_EQ(row, 20);
}

TEST_F(InputPollTest, AWaitingKeyIsReportedBeforeTheMouseIsRead) {
  hl::PushText("k");
  hl::PushMouse(40, 10, 1);
  Poll();
  EXPECT_EQ(keys, "k");
  EXPECT_EQ(sp.leftButton, 0);
  Poll();
  EXPECT_TRUE(keys.empty());
  EXPECT_NE(sp.leftButton, 0);
  EXPECT_EQ(sp.keyCode, 40);
}

TEST_F(InputPollTest, WithoutAMouseOnlyKeysAreReported) {
  Fresh(false);
  EXPECT_EQ(MouseButtons(), 0);
  EXPECT_EQ(Params().mouseButtons, 0);
  hl::PushText("z");
  Poll();
  EXPECT_EQ(keys, "z");
  EXPECT_FALSE(MouseMotion(sp));
  EXPECT_EQ(sp.readMode, 0);
  EXPECT_EQ(sp.horizontalMotion, 0);
  EXPECT_EQ(MouseState(sp), 0);
  MouseShow();
  EXPECT_FALSE(hl::MousePointerShown());
}

TEST_F(InputPollTest, MouseLayerShowsWithoutNestingAndCountsMotion) {
  EXPECT_EQ(MouseButtons(), 2);
  MouseShow();
  MouseShow();
  EXPECT_TRUE(hl::MousePointerShown());
  MouseHide();
  EXPECT_FALSE(hl::MousePointerShown());

  // A copy sets the pointer to column 10, row 5. The move to 12, 8 then counts 8 units a cell: 2
  // columns give 16, and 3 rows give 24, which comes back in readMode.
  ScreenParams pos = sp;
  pos.keyCode = 10;
  pos.character = 5;
  MouseSetPos(pos);
  hl::PushMouse(12, 8, 0);
  EXPECT_TRUE(MouseMotion(sp));
  EXPECT_EQ(sp.horizontalMotion, 16);
  EXPECT_EQ(sp.readMode, 24);
  EXPECT_EQ(MouseState(sp), 0);
  EXPECT_EQ(sp.keyCode, 12);
  EXPECT_EQ(sp.character, 8);
  // Reading the motion uses it up, so a second read without a move finds none.
  EXPECT_FALSE(MouseMotion(sp));

  MouseForget();
  hl::SetMousePresent(false);
  EXPECT_EQ(MouseReset(), 0);
  hl::SetMousePresent(true);
  EXPECT_EQ(MouseReset(), 2);
}

}  // namespace
