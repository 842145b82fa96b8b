// SPDX-License-Identifier: MIT
// Shift-key tests, waiting for one key at a cursor position, and the timed pause.
#include <gtest/gtest.h>
#include "ScreenTestSupport.h"

namespace {

// Drives WaitKeyAt, Pause and ShiftKeyDown from scripted events and measures the waits with the
// headless clock, hl::NowMs(). Scripted events reach the program only as it looks for keys, so a
// test that asks for a shift state peeks first.
class KeysTest : public ScreenTest {};

TEST_F(KeysTest, WaitKeyAtReturnsCharacterMinusScanOrZeroForAClick) {
  struct Case {
    const char* what;
    void (*script)();
    int result;
  };
  // An extended key has character 0, so F1 with scan code 59 gives 0 - 59 = -59. A key with a
  // character gives just its code, 89 for Y.
  const Case cases[] = {
      {"F1", [] { hl::PushExtended(platform::kScanF1); }, -59},
      {"Y", [] { hl::PushText("Y"); }, 89},
      {"Enter", [] { hl::PushEnter(); }, 13},
      {"click", [] { hl::PushMouse(30, 12, 1); }, 0},
  };
  for (const Case& c : cases) {
    Fresh(true);
    hl::PushWaitMs(50);   // the answer comes after the cursor is shown
    c.script();
    ScreenParams sp = Params();
    sp.top = 7;
    sp.left = 33;
    EXPECT_EQ(WaitKeyAt(sp), c.result) << c.what;
    EXPECT_FALSE(platform::Video().cursorVisible) << c.what;
    EXPECT_EQ(platform::Video().cursorRow, 7);
    EXPECT_EQ(platform::Video().cursorCol, 33);
  }
}

TEST_F(KeysTest, WaitKeyAtStoresTheKeyAndDropsKeysAlreadyWaiting) {
  hl::PushText("X");
  // The peek makes X a key that is already waiting when WaitKeyAt starts, so it is dropped. F1 is
  // pushed after it and becomes the answer.
  ASSERT_TRUE([] { platform::KeyEvent k; return platform::KeyPeek(k); }());
  hl::PushExtended(platform::kScanF1);
  ScreenParams sp = Params();
  EXPECT_EQ(WaitKeyAt(sp), -59);
  EXPECT_EQ(sp.keyCode, 59);
  EXPECT_EQ(sp.character, 0);
}

TEST_F(KeysTest, WaitKeyAtWaitsForTheButtonToBeReleasedFirst) {
  // The button down when the question comes up is not the answer; the key after it is.
  hl::PushMouse(10, 10, 1);
  hl::PushWaitMs(100);
  hl::PushText("n");
  ScreenParams sp = Params();
  EXPECT_EQ(WaitKeyAt(sp), 'n');
}

TEST_F(KeysTest, PauseWaitsItsTimeDropsKeysAndNotesEsc) {
  hl::PushText("abc");
  int64_t start = hl::NowMs();
  Pause(0.25);
  EXPECT_GE(hl::NowMs() - start, 250);
  EXPECT_LT(hl::NowMs() - start, 300);
  EXPECT_FALSE(Program().abortFlag);
  // The pause takes the keys itself: none is left in the script or waiting for the next prompt.
  EXPECT_EQ(hl::StepsLeft(), 0u);
  platform::KeyEvent k;
  EXPECT_FALSE(platform::KeyPeek(k));

  hl::PushText("a");
  // Esc stands between two other keys, so the pause has to look at each key it drops, not just at
  // the first or the last.
  hl::PushEsc();
  hl::PushText("b");
  Pause(0.3);
  EXPECT_TRUE(Program().abortFlag);
}

TEST_F(KeysTest, PauseEndsAcrossMidnight) {
  // The clock starts in the last second of the year, so the time of day starts again from zero
  // during the pause.
  hl::Reset({2026, 12, 31, 23, 59, 59, 80, 4});
  int64_t start = hl::NowMs();
  Pause(0.5);
  EXPECT_GE(hl::NowMs() - start, 500);
  EXPECT_LT(hl::NowMs() - start, 600);
}

TEST_F(KeysTest, ShiftKeyDownFromThePlatformFlags) {
  EXPECT_EQ(ShiftKeyDown(ShiftKey::ScrollLock), 0);
  hl::PushScrollLock();
  platform::KeyEvent k;
  platform::KeyPeek(k);
  EXPECT_EQ(ShiftKeyDown(ShiftKey::ScrollLock), -1);
  // The lock being on and its key being held down are separate states.
  EXPECT_EQ(ShiftKeyDown(ShiftKey::ScrollLockHeld), 0);

  hl::PushCtrl('N');
  EXPECT_FALSE(platform::KeyPeek(k));   // only the modifier shows at first
  EXPECT_EQ(ShiftKeyDown(ShiftKey::Ctrl), -1);
  EXPECT_EQ(ShiftKeyDown(ShiftKey::Alt), 0);
  EXPECT_EQ(ShiftKeyDown(ShiftKey::EitherShift), 0);
  // Takes Ctrl+N away, so that the next peek sees the A.
  platform::KeyRead(k);

  hl::PushText("A");   // typed with the left Shift
  platform::KeyPeek(k);
  EXPECT_EQ(ShiftKeyDown(ShiftKey::EitherShift), -1);
  EXPECT_EQ(ShiftKeyDown(ShiftKey::LeftShift), -1);
  EXPECT_EQ(ShiftKeyDown(ShiftKey::RightShift), 0);
}

}  // namespace
