// SPDX-License-Identifier: MIT
// The file selector on real directories: listing, paging, choosing, typing, changing the
// directory and cancelling.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include "screen/FileSelector.h"
#include "ScreenTestSupport.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Runs the file selector on a temporary directory that holds real files and checks the chosen
// name, the editor's exit code and the panel. Each test creates its files first, then queues the
// keys, then calls Select, which lists the directory and reads the keys. The directory must be the
// current one, since files are created and listed by relative name. The name member goes in as the
// proposal and comes back as the choice, without its extension.
class FileSelectorTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    temp_.emplace("fs");
    dir_ = temp_->Path();
    Attrs().normal = 0x07;
    Attrs().highlight = 0x70;
  }
  void TearDown() override { temp_.reset(); }
  static void Touch(const std::string& name) { std::ofstream(name) << "x"; }

  void Select(bool wide = true) {
    // The field number is an output here as well. Starting from 0 keeps an exit code of an earlier
    // call from passing for the new one.
    Editor().FieldNo = 0;
    SelectFile("*.LOG", wide, name, "Logbook");
  }
  // Queues the reply to the question about more pages. Without the pauses, keys could arrive too
  // early and be dropped instead of reaching the list.
  static void Answer(const std::string& keys) {
    hl::PushWaitMs(100);   // the answer comes after the question is shown
    hl::PushText(keys);
    hl::PushWaitMs(300);   // and the next key after its closing pause
  }

  std::optional<TempDir> temp_;
  fs::path dir_;
  std::string name = "SAMPLE";
};

TEST_F(FileSelectorTest, DrawsThePanelAndChoosesTheNameUnderTheBar) {
  Touch("LOG92.LOG");
  Touch("mylog.log");
  Touch("NOTES.TXT");
  hl::PushEnter();
  Select();
  EXPECT_EQ(name, "LOG92");
  // Codes from 100 up stand for a cancelled selection, so a choice must stay below that.
  EXPECT_LT(Editor().FieldNo, 100);
  EXPECT_EQ(hl::Text(1, 4, 24), " Select a Logbook file: ");
  EXPECT_EQ(hl::Text(1, 62, 6), " <\x18\x19> ");
  EXPECT_EQ(hl::Text(25, 4, dir_.string().size() + 2), " " + dir_.string() + " ");
  EXPECT_EQ(hl::Text(25, 27, 29), " <F1> = New Disk / Directory ");
  EXPECT_EQ(hl::Text(3, 6, 9), "LOG92.LOG");
  // The pattern is matched without regard to case: mylog.log is listed for *.LOG, while NOTES.TXT
  // is left out and the third place stays blank.
  EXPECT_EQ(hl::Text(3, 25, 9), "mylog.log");
  EXPECT_EQ(hl::Text(3, 44, 9), std::string(9, ' '));
  EXPECT_EQ(hl::Text(1, 80, 1), Ch(0xBF));
  // The bar is 15 cells wide, columns 4 to 18, and shows in the normal attribute on a highlighted
  // panel.
  EXPECT_EQ(hl::AttrAt(3, 4), 0x07);    // the bar
  EXPECT_EQ(hl::AttrAt(3, 18), 0x07);
  EXPECT_EQ(hl::AttrAt(3, 19), 0x70);
}

TEST_F(FileSelectorTest, MovesByKeysAndByMouse) {
  Touch("A.LOG");
  Touch("B.LOG");
  Touch("C.LOG");
  Touch("D.LOG");
  Touch("E.LOG");
  // Four names fit on a row, so the fifth, E.LOG, is alone on row 4.
  hl::PushExtended(platform::kScanDown);     // to row 4, column 5: E.LOG
  hl::PushEnter();
  Select();
  EXPECT_EQ(name, "E");

  Fresh(true);
  hl::PushExtended(platform::kScanRight);
  hl::PushExtended(platform::kScanLeft);
  // Right and Left have brought the bar back to A.LOG. Column 30 belongs to the second name, which
  // starts at column 25.
  hl::PushMouse(30, 3, 1);   // moves the bar to B.LOG
  hl::PushMouse(30, 3, 1);   // and chooses it
  Select();
  EXPECT_EQ(name, "B");
  EXPECT_EQ(hl::AttrAt(3, 23), 0x07);
  EXPECT_EQ(hl::AttrAt(3, 4), 0x70);
}

TEST_F(FileSelectorTest, EmptyDirectoryGoesToTypingAName) {
  // The bar stands on an empty place, so this Enter opens the name entry instead of choosing a
  // file.
  hl::PushEnter();
  hl::PushText("mylog.log");
  hl::PushEnter();
  Select();
  // The typed name is returned in upper case and without its extension, while the screen keeps it
  // as typed.
  EXPECT_EQ(name, "MYLOG");
  EXPECT_EQ(Editor().FieldNo, 2);
  EXPECT_EQ(hl::Text(25, 27, 30), " Enter Logbook name: mylog.log");
  EXPECT_FALSE(Editor().freeLength);
}

TEST_F(FileSelectorTest, ALetterAlsoGoesToTypingAName) {
  Touch("LOG92.LOG");
  // The x only opens the entry and is not typed itself. The proposal SAMPLE stays, and End puts
  // the 2 behind it.
  hl::PushText("x");
  hl::PushExtended(platform::kScanEnd);
  hl::PushText("2");
  hl::PushEnter();
  Select();
  EXPECT_EQ(name, "SAMPLE2");
}

TEST_F(FileSelectorTest, TwelveCharacterAndLongerNames) {
  Touch("ABCDEFGH.LOG");
  Touch("averyverylongname.log");
  hl::PushEnter();
  Select();
  EXPECT_EQ(name, "ABCDEFGH");

  Fresh(true);
  hl::PushExtended(platform::kScanRight);
  hl::PushEnter();
  Select();
  // The panel shows twelve characters at most, but the choice returns the full name, so it does
  // not depend on the text on the screen.
  EXPECT_EQ(hl::Text(3, 25, 14), "averyverylon  ");
  EXPECT_EQ(name, "AVERYVERYLONGNAME");
}

TEST_F(FileSelectorTest, MorePagesAreWrittenOverTheFirst) {
  // A page holds 4 names on each of the rows 3 to 23, which is 84. The 90 files therefore need a
  // second page with six names.
  for (int i = 1; i <= 90; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "N%03d.LOG", i);
    Touch(buf);
  }
  Answer("Y");
  hl::PushExtended(platform::kScanDown);
  hl::PushEnter();
  Select();
  // The second page puts N085 to N088 on row 3, so one Down leads to N089. Places it does not fill
  // still show names of the first page.
  EXPECT_EQ(name, "N089");
  EXPECT_EQ(hl::Text(3, 6, 8), "N085.LOG");
  EXPECT_EQ(hl::Text(4, 25, 8), "N090.LOG");
  EXPECT_EQ(hl::Text(4, 44, 8), "N007.LOG");    // left from the first page
  EXPECT_EQ(hl::Text(23, 63, 8), "N084.LOG");
  EXPECT_EQ(hl::Text(25, 59, 12), std::string(12, '\xC4'));
  ASSERT_EQ(hl::Tones().size(), 1u);

  // No: the listing stops at the first page; the grid still reaches its last row.
  Fresh(true);
  Answer("N");
  // Twenty Downs go from row 3 to row 23, and three Rights go to the fourth column, where the 84th
  // name stands.
  for (int i = 0; i < 20; ++i) hl::PushExtended(platform::kScanDown);
  hl::PushExtended(platform::kScanRight);
  hl::PushExtended(platform::kScanRight);
  hl::PushExtended(platform::kScanRight);
  hl::PushEnter();
  Select();
  EXPECT_EQ(name, "N084");
  EXPECT_EQ(hl::Text(3, 6, 8), "N001.LOG");
}

TEST_F(FileSelectorTest, NarrowPanelForMemories) {
  for (const char* n : {"A.LOG", "B.LOG", "C.LOG", "D.LOG"}) Touch(n);
  // The narrow panel has three names on a row, so Down from A.LOG reaches the fourth name.
  hl::PushExtended(platform::kScanDown);
  hl::PushEnter();
  Select(false);
  EXPECT_EQ(name, "D");
  EXPECT_EQ(hl::Text(3, 44, 5), "C.LOG");
  EXPECT_EQ(hl::Text(4, 6, 5), "D.LOG");
  EXPECT_EQ(hl::Text(1, 58, 1), Ch(0xBF));
  EXPECT_EQ(hl::Text(1, 43, 6), " <\x18\x19> ");
}

TEST_F(FileSelectorTest, NewDirectoryOrTheOldOneAgain) {
  fs::create_directory("sub");
  Touch("sub/IN.LOG");
  Touch("OUT.LOG");
  // A directory that does not exist: the same directory is listed again.
  hl::PushExtended(platform::kScanF1);
  // The field opens with a text of its own, which must be deleted before the new directory is
  // typed.
  for (int i = 0; i < 40; ++i) hl::PushExtended(platform::kScanDel);
  hl::PushText("missing");
  hl::PushEnter();
  // This Esc is read by the list that is shown again after the failed change, which is why the
  // code is 101 and not the editor's 9001.
  hl::PushEsc();
  Select();
  EXPECT_EQ(Editor().FieldNo, 101);
  EXPECT_EQ(name, "SAMPLE");
  EXPECT_EQ(fs::current_path(), dir_);
  EXPECT_EQ(hl::Text(3, 6, 7), "OUT.LOG");
  EXPECT_EQ(hl::Text(25, 27, 7), " <F1> =");

  Fresh(true);
  hl::PushExtended(platform::kScanF1);
  for (int i = 0; i < 40; ++i) hl::PushExtended(platform::kScanDel);
  hl::PushText("sub");
  hl::PushEnter();
  hl::PushEnter();
  Select();
  EXPECT_EQ(name, "IN");
  // The change of directory outlasts the call, so a caller finds itself in the directory the file
  // was chosen from.
  EXPECT_EQ(fs::current_path(), dir_ / "sub");
}

TEST_F(FileSelectorTest, EscLeavesTheNameUnchanged) {
  Touch("LOG92.LOG");
  struct Case { const char* what; void (*push)(); int fieldNo; };
  // Cancelling in the list gives 101. While typing, the editor's own code comes through: 9000 for
  // Esc plus field 1, and the letters typed so far are discarded.
  const Case cases[] = {
      {"Esc in the list", [] { hl::PushEsc(); }, 101},
      {"right click", [] { hl::PushMouse(10, 10, 2); }, 101},
      {"Esc while typing", [] { hl::PushText("x"); hl::PushText("zz"); hl::PushEsc(); }, 9001},
  };
  for (const Case& c : cases) {
    Fresh(true);
    name = "SAMPLE";
    c.push();
    Select();
    EXPECT_EQ(Editor().FieldNo, c.fieldNo) << c.what;
    EXPECT_EQ(name, "SAMPLE") << c.what;
  }
}

}  // namespace
