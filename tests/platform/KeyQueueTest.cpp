// SPDX-License-Identifier: MIT
// The keyboard buffer: the shift-only poll before Ctrl and Alt keys, flush, Scroll Lock.
#include <gtest/gtest.h>
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "platform/Keyboard.h"

using namespace platform;
namespace hl = platform::headless;

namespace {

// Checks how keys pass from the script through KeyPeek, which looks at the head of the queue, to
// KeyRead, which takes it off. A Ctrl or Alt key needs two peeks: the first reports no key but
// raises the modifier in ShiftFlags, and the second shows the key. The modifier stays up until the
// key is read. Queue and flags are shared state, so the fixture resets them before each test.
class KeyQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { hl::Reset(); }
};

TEST_F(KeyQueueTest, CtrlAndAltKeysShowTheModifierToOnePeekFirst) {
  struct Case {
    const char* what;
    void (*push)();
    uint8_t modifier;
    uint8_t ch;
    uint8_t scan;
  } cases[] = {
      {"Ctrl+N", [] { hl::PushCtrl('n'); }, kShiftCtrl, 14, 49},
      {"Alt+X", [] { hl::PushAlt('X'); }, kShiftAlt, 0, 45},
      {"Alt+1", [] { hl::PushAlt('1'); }, kShiftAlt, 0, 120},
  };
  for (const Case& c : cases) {
    hl::Reset();
    c.push();
    KeyEvent key;
    EXPECT_EQ(ShiftFlags() & 0x0F, 0) << c.what << ": nothing announced before the poll";
    EXPECT_FALSE(KeyPeek(key)) << c.what;
    EXPECT_EQ(ShiftFlags() & 0x0F, c.modifier) << c.what;
    ASSERT_TRUE(KeyPeek(key)) << c.what;
    // Ctrl with a letter gives its place in the alphabet, so N is 14; Alt keys give character 0
    // and are told apart by scan code alone.
    EXPECT_EQ(key.ch, c.ch) << c.what;
    EXPECT_EQ(key.scan, c.scan) << c.what;
    EXPECT_EQ(ShiftFlags() & 0x0F, c.modifier) << c.what << ": still held while waiting";
    ASSERT_TRUE(KeyRead(key)) << c.what;
    EXPECT_EQ(key.shift & c.modifier, c.modifier) << c.what;
    EXPECT_EQ(ShiftFlags() & 0x0F, 0) << c.what << ": released once taken";
  }
}

TEST_F(KeyQueueTest, PlainKeysAreSeenByTheFirstPeek) {
  hl::PushText("a");
  hl::PushExtended(kScanF1);
  KeyEvent key;
  ASSERT_TRUE(KeyPeek(key));
  EXPECT_EQ(key.ch, 'a');
  EXPECT_EQ(key.scan, 30);
  ASSERT_TRUE(KeyRead(key));
  ASSERT_TRUE(KeyPeek(key));
  EXPECT_EQ(key.ch, 0);
  EXPECT_EQ(key.scan, kScanF1);
  EXPECT_TRUE(KeyRead(key));
  EXPECT_FALSE(KeyPeek(key));
  EXPECT_FALSE(KeyRead(key));
}

TEST_F(KeyQueueTest, CapitalsCarryShiftButAreNotHidden) {
  hl::PushText("Q");
  KeyEvent key;
  ASSERT_TRUE(KeyPeek(key));
  EXPECT_EQ(key.ch, 'Q');
  EXPECT_EQ(key.scan, 16);
  EXPECT_EQ(key.shift, kShiftLeft);
}

TEST_F(KeyQueueTest, AnnouncementBelongsToTheKeyNotThePoll) {
  // The announcement is used up by the key at the head, so a second Ctrl key is announced
  // again in its turn.
  hl::PushCtrl('a');
  hl::PushCtrl('b');
  KeyEvent key;
  EXPECT_FALSE(KeyPeek(key));
  // After one announcing peek the read takes the key directly; no second peek is needed.
  ASSERT_TRUE(KeyRead(key));
  EXPECT_EQ(key.ch, 1);
  EXPECT_FALSE(KeyPeek(key));
  EXPECT_EQ(ShiftFlags() & kShiftCtrl, kShiftCtrl);
  ASSERT_TRUE(KeyPeek(key));
  EXPECT_EQ(key.ch, 2);
}

TEST_F(KeyQueueTest, FlushDropsTheWaitingKeyOnly) {
  hl::PushText("xy");
  KeyEvent key;
  ASSERT_TRUE(KeyPeek(key));
  KeyFlush();
  ASSERT_TRUE(KeyRead(key)) << "the next key is typed after the flush";
  EXPECT_EQ(key.ch, 'y');
}

TEST_F(KeyQueueTest, ScrollLockIsAToggleTheProgramNeverReads) {
  hl::PushScrollLock();
  hl::PushText("z");
  KeyEvent key;
  // The Scroll Lock step stands ahead of z in the script, yet the read returns z: the lock changes
  // a flag and is not handed out as a key.
  ASSERT_TRUE(KeyRead(key));
  EXPECT_EQ(key.ch, 'z');
  EXPECT_EQ(ShiftFlags() & kStateScrollLock, kStateScrollLock);
  hl::PushScrollLock();
  // No key follows the second press, so the read comes back empty while the flag is off again.
  EXPECT_FALSE(KeyRead(key));
  EXPECT_EQ(ShiftFlags() & kStateScrollLock, 0);
}

}  // namespace
