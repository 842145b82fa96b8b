// SPDX-License-Identifier: MIT
// The headless backend: script order, virtual clock, idle limit, mouse, tones, printer, shell.
#include <gtest/gtest.h>
#include <cstdlib>
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Keyboard.h"
#include "platform/Lifecycle.h"
#include "platform/Mouse.h"
#include "platform/Printer.h"
#include "platform/Process.h"
#include "platform/Sound.h"
#include "support/TempDir.h"
#include "platform/Video.h"

using namespace platform;
namespace hl = platform::headless;

namespace {

// Drives the platform calls for screen, keys, clock, mouse, tones, printer and shell against a
// scripted backend and checks what comes back or was recorded. A test first pushes its steps,
// which the key and mouse calls then take in order, while IdleWait, SleepMs and Tone move a
// virtual clock rather than wait in real time. The backend's state is shared by the whole process,
// so the fixture resets it before each test. Nothing is put back afterwards, so a test that sets
// LOGWBL_PRINTER unsets it itself.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { hl::Reset(); }
};

TEST_F(HeadlessTest, ResetBlanksTheScreen) {
  // The cell array counts from 0, while RowText and AttrAt count from 1, so cells[4][9] is read
  // back as row 5, column 10.
  Video().cells[4][9] = {'X', 0x1F};
  Video().cursorVisible = true;
  hl::Reset();
  EXPECT_EQ(hl::RowText(5), std::string(80, ' '));
  EXPECT_EQ(hl::AttrAt(5, 10), 0x07);
  EXPECT_FALSE(Video().cursorVisible);
  EXPECT_TRUE(VideoHasColour());
  EXPECT_EQ(MouseDetect(), 2);
}

TEST_F(HeadlessTest, CellsReadBackAsText) {
  Video().cells[0][78] = {'A', 0x70};
  Video().cells[0][79] = {'B', 0x70};
  Video().cells[1][0] = {0xC4, 0x1E};
  // Text runs on past the end of a row: from column 79 it takes A and B, and its third character
  // is the first cell of row 2.
  EXPECT_EQ(hl::Text(1, 79, 3), "AB\xC4");
  EXPECT_EQ(hl::Text(25, 79, 5), "  ") << "cut at the end of the screen";
  EXPECT_EQ(hl::AttrAt(2, 1), 0x1E);
}

TEST_F(HeadlessTest, WaitStepHoldsTheNextKeyBack) {
  hl::PushWaitMs(500);
  hl::PushText("k");
  KeyEvent key;
  int64_t start = MonotonicMs();
  int polls = 0;
  while (!KeyRead(key)) {
    IdleWait(20);
    ++polls;
  }
  EXPECT_EQ(key.ch, 'k');
  EXPECT_GE(MonotonicMs() - start, 500);
  EXPECT_LE(MonotonicMs() - start, 520);
  // The key is held for 500 ms, so 25 waits of 20 ms pass before the 26th KeyRead finds it.
  EXPECT_EQ(polls, 25);
}

TEST_F(HeadlessTest, IdleWithTheScriptUsedUpEndsTheRun) {
  hl::SetIdleLimitMs(1000);
  hl::PushText("a");
  KeyEvent key;
  ASSERT_TRUE(KeyRead(key));
  int waits = 0;
  try {
    for (;;) {
      IdleWait(20);
      ++waits;
    }
  } catch (const hl::ScriptExhausted&) {
  }
  // Fifty waits of 20 ms use up the 1000 ms; the next one throws before it is counted.
  EXPECT_EQ(waits, 50);
}

TEST_F(HeadlessTest, AKeyNeverTakenAlsoEndsTheRun) {
  hl::SetIdleLimitMs(200);
  hl::PushText("a");
  EXPECT_THROW(for (;;) IdleWait(20), hl::ScriptExhausted);
}

TEST_F(HeadlessTest, ALongWaitStepIsNoIdleTime) {
  hl::SetIdleLimitMs(1000);
  // The step is five times the idle limit, so time spent on a scripted wait must not count towards
  // it, or the loop below would throw.
  hl::PushWaitMs(5000);
  hl::PushEnter();
  KeyEvent key;
  while (!KeyRead(key)) IdleWait(100);
  EXPECT_EQ(key.scan, 28);
}

TEST_F(HeadlessTest, VirtualClockCrossesMidnightAndYearEnd) {
  hl::Reset({2026, 12, 31, 23, 59, 59, 50, 4});
  // The start is 23:59:59 and 50 hundredths, or 86399.5 s; 600 ms more gives 0.1 s into the new
  // day.
  EXPECT_NEAR(SecondsSinceMidnight(), 86399.5, 1e-9);
  IdleWait(600);
  LocalDateTime t = LocalNow();
  EXPECT_EQ(t.year, 2027);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.second, 0);
  EXPECT_EQ(t.hundredths, 10);
  EXPECT_EQ(t.weekday, 5);  // 1 January 2027 is a Friday
  EXPECT_NEAR(SecondsSinceMidnight(), 0.1, 1e-9);
  EXPECT_EQ(MonotonicMs(), 600);
}

TEST_F(HeadlessTest, LeapDayAndSetNow) {
  // The weekday handed in is 0, yet the 29th reads back as 2, so the weekday comes from the date
  // and not from this field.
  hl::SetNow({2028, 2, 28, 23, 0, 0, 0, 0});
  hl::AdvanceMs(3600 * 1000);
  LocalDateTime t = LocalNow();
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 29);
  EXPECT_EQ(t.weekday, 2);  // Tuesday
  SleepMs(250);
  EXPECT_EQ(hl::NowMs(), 3600 * 1000 + 250);
}

TEST_F(HeadlessTest, MouseStepIsReadOnceThenReleased) {
  hl::PushMouse(10, 5, 1);
  hl::PushText("a");
  KeyEvent key;
  EXPECT_FALSE(KeyPeek(key)) << "the key waits for the click to be read";
  MouseReading m = MouseRead();
  EXPECT_EQ(m.col, 10);
  EXPECT_EQ(m.row, 5);
  EXPECT_EQ(m.buttons, 1);
  m = MouseRead();
  EXPECT_EQ(m.col, 10);
  EXPECT_EQ(m.row, 5);
  EXPECT_EQ(m.buttons, 0);
  EXPECT_TRUE(KeyPeek(key));
}

TEST_F(HeadlessTest, MouseMotionCountsInMickeys) {
  int h, v;
  // Each call gives the movement since the call before, so this one clears the count before the
  // mouse is moved.
  MouseMotionCounts(h, v);
  hl::PushMouse(3, 4, 0);
  MouseRead();
  MouseMotionCounts(h, v);
  EXPECT_EQ(h, 16);
  EXPECT_EQ(v, 24);
  MouseMotionCounts(h, v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(v, 0);
}

TEST_F(HeadlessTest, NoMouse) {
  hl::SetMousePresent(false);
  hl::PushMouse(3, 4, 1);
  EXPECT_EQ(MouseDetect(), 0);
  EXPECT_EQ(MouseRead().buttons, 0);
}

TEST_F(HeadlessTest, TonesAreRecordedAndTakeTheirTime) {
  Tone(800, 18.2);
  Tone(1200, 1);
  ASSERT_EQ(hl::Tones().size(), 2u);
  EXPECT_EQ(hl::Tones()[0].hertz, 800);
  EXPECT_DOUBLE_EQ(hl::Tones()[1].ticks, 1);
  // At 18.2 ticks a second the first tone lasts 1000 ms, and the single tick of the second, 54.9
  // ms, is rounded to 55.
  EXPECT_EQ(MonotonicMs(), 1000 + 55);
  hl::ClearTones();
  EXPECT_TRUE(hl::Tones().empty());
}

TEST_F(HeadlessTest, PrinterCollectsOrFails) {
  // With the variable set, output would go to its file or command and not to the buffer read by
  // PrinterOutput.
  unsetenv("LOGWBL_PRINTER");
  ASSERT_TRUE(PrinterOpen());
  EXPECT_TRUE(PrinterWrite("line\r\n\x0c"));
  PrinterClose();
  EXPECT_EQ(hl::PrinterOutput(), "line\r\n\x0c");
  hl::SetPrinterFails(true);
  EXPECT_FALSE(PrinterOpen());
  EXPECT_FALSE(PrinterWrite("x"));
}

TEST_F(HeadlessTest, PrinterVariableSendsToAFileOrACommand) {
  TempDir dir;
  setenv("LOGWBL_PRINTER", (dir.Path() + "/printer.out").c_str(), 1);
  ASSERT_TRUE(PrinterOpen());
  EXPECT_TRUE(PrinterWrite("one\r\n"));
  PrinterClose();
  ASSERT_TRUE(PrinterOpen());
  EXPECT_TRUE(PrinterWrite("two\r\n"));
  PrinterClose();
  EXPECT_EQ(TempDir::Read("printer.out"), "one\r\ntwo\r\n") << "appended";
  // A leading bar makes the rest a shell command fed with the output. The file is read straight
  // after PrinterClose, which therefore has to wait for the command to end.
  setenv("LOGWBL_PRINTER", ("|cat > " + dir.Path() + "/piped.out").c_str(), 1);
  ASSERT_TRUE(PrinterOpen());
  EXPECT_TRUE(PrinterWrite("\x1b" "W1piped"));
  PrinterClose();
  EXPECT_EQ(TempDir::Read("piped.out"), "\x1bW1piped");
  setenv("LOGWBL_PRINTER", "/nonexistent-dir/lpt", 1);
  EXPECT_FALSE(PrinterOpen());
  unsetenv("LOGWBL_PRINTER");
  EXPECT_TRUE(hl::PrinterOutput().empty());
}

TEST_F(HeadlessTest, PrinterCommandThatFailsOrDiesIsAFault) {
  struct Case { const char* command; bool ok; };
  const Case cases[] = {
      {"|cat >/dev/null", true},
      {"|false", false},                      // ends with a failure status
      {"|exit 3", false},
      {"|kill -9 $$", false},                 // dies by a signal
      {"|/nonexistent-printer-command", false},
  };
  for (const Case& c : cases) {
    setenv("LOGWBL_PRINTER", c.command, 1);
    // The open succeeds even for a command that does not exist, because the shell itself starts;
    // the failure shows only in the status that PrinterClose collects.
    ASSERT_TRUE(PrinterOpen()) << c.command;
    // The result is not checked, as a command may have ended before it reads the line.
    PrinterWrite("line\r\n");
    EXPECT_EQ(PrinterClose(), c.ok) << c.command;
  }
  unsetenv("LOGWBL_PRINTER");
}

TEST_F(HeadlessTest, ShellCommandsAreRecorded) {
  hl::SetShellStatus(3);
  EXPECT_EQ(RunShellCommand("dupe-wbl"), 3);
  EXPECT_EQ(RunShellCommand(""), 3);
  EXPECT_EQ(hl::ShellCommands(), (std::vector<std::string>{"dupe-wbl", ""}));
}

TEST_F(HeadlessTest, FatalEndsWithAnException) {
  EXPECT_THROW(PlatformFatal("boom"), hl::FatalExit);
}

}  // namespace
