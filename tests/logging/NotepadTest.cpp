// SPDX-License-Identifier: MIT
// The notepad: numbering of new notes, rewriting in place, Esc and blank saves, the line
// loop's wrap, notes that read as blank (past the end, negative, a short last record), and a
// new note killed part-way.
#include <filesystem>
#include <fstream>

#include "review/ReviewTestSupport.h"
#include "logging/Notepad.h"

namespace {

using platform::kScanDown;
using platform::kScanUp;
constexpr uint8_t kScanDel = platform::kScanDel;

class NotepadTest : public ReviewTest {
 protected:
  // The .NOT file as records of 480 bytes, "" when a record does not exist.
  static std::string NoteRecord(int number) {
    std::string bytes = FileBytes("TEST.NOT");
    size_t at = static_cast<size_t>(number - 1) * kNoteLength;
    return at < bytes.size() ? bytes.substr(at, kNoteLength) : std::string();
  }
  static std::string Note(const std::string& firstLine) { return FitField(firstLine, kNoteLength); }
  void WriteNotes(const std::string& bytes) { std::ofstream("TEST.NOT", std::ios::binary) << bytes; }
  void F1() {
    platform::headless::PushWaitMs(300);   // after the window's pause
    platform::headless::PushExtended(platform::kScanF1);
  }
  // Types the text into the open note window after its pause and keeps the note with F1.
  void SaveNote(const std::string& text, int32_t& number) {
    platform::headless::PushWaitMs(300);
    platform::headless::PushText(text);
    F1();
    NotepadWindow(true, number, 2);
  }
};

TEST_F(NotepadTest, NewNoteTakesTheNumberAfterTheHighestAndRewritesInPlace) {
  WriteLog(Calls(2));
  ASSERT_EQ(Log().highestNotepad, 1);   // a logbook without notes
  int32_t number = 0;
  SaveNote("HELLO", number);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(Log().highestNotepad, 2);
  EXPECT_EQ(NoteRecord(2), Note("HELLO"));

  SaveNote("J", number);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(Log().highestNotepad, 2);
  EXPECT_EQ(NoteRecord(2), Note("JELLO"));
  EXPECT_EQ(std::filesystem::file_size("TEST.NOT"), 2u * kNoteLength);
}

TEST_F(NotepadTest, NewNoteNeverLandsOnARecordAQsoStillUses) {
  auto records = Calls(2);
  records[0].notepad = 5;                // the highest note in use is beyond the QSO count
  WriteNotes(std::string(4 * kNoteLength, ' ') + Note("KEEP ME"));
  WriteLog(records);
  int32_t number = 0;
  SaveNote("NEW", number);
  EXPECT_EQ(number, 6);
  EXPECT_EQ(NoteRecord(5), Note("KEEP ME"));
  EXPECT_EQ(NoteRecord(6), Note("NEW"));
}

// The 4-byte field holds numbers above 32,767: a new note still gets one no QSO uses.
TEST_F(NotepadTest, NewNoteAfterANumberBeyondSixteenBits) {
  auto records = Calls(2);
  records[1].notepad = 40000;
  WriteLog(records);
  int32_t number = 0;
  SaveNote("NEW", number);
  EXPECT_EQ(number, 40001);
  EXPECT_EQ(Log().highestNotepad, 40001);
  EXPECT_EQ(NoteRecord(40001), Note("NEW"));
}

TEST_F(NotepadTest, DamagedNotepadNumberNeverWritesFarPastTheFile) {
  WriteNotes(std::string(kNoteLength, ' ') + Note("OLD"));
  WriteLog(Calls(1));
  int32_t number = 2000000000;
  SaveNote("TEXT", number);
  EXPECT_EQ(number, 2);                  // the record after the highest in use (1)
  EXPECT_EQ(NoteRecord(2), Note("TEXT"));
  EXPECT_EQ(std::filesystem::file_size("TEST.NOT"), 2u * kNoteLength);
}

// A record whose number lies far past the notepad file's end (damage) has no note, and the
// next note goes after the file's end instead of after that number.
TEST_F(NotepadTest, ANumberFarPastTheFileIsNoNoteAndNewNotesFollowTheFile) {
  auto records = Calls(3);
  records[0].notepad = 2;
  records[1].notepad = 0x7FFFFF00;
  WriteNotes(std::string(kNoteLength, ' ') + Note("KEEP") + Note("ORPHAN"));
  WriteLog(records);
  EXPECT_EQ(Log().highestNotepad, 3);
  int32_t damaged = records[1].notepad;
  NotepadWindow(false, damaged, 2);
  EXPECT_EQ(NotepadText(), std::string(kNoteLength, ' '));
  int32_t number = 0;
  SaveNote("NEW", number);
  EXPECT_EQ(number, 4);
  EXPECT_EQ(NoteRecord(2), Note("KEEP"));
  EXPECT_EQ(NoteRecord(4), Note("NEW"));
  EXPECT_EQ(std::filesystem::file_size("TEST.NOT"), 4u * kNoteLength);
}

// A note kept with F1 is on the disk before the window returns to the save that shows it.
TEST_F(NotepadTest, AKeptNoteIsSyncedBeforeTheWindowReturns) {
  WriteLog(Calls(1));
  const int64_t syncs = platform::FileSyncCount(kNotepadChannel);
  int32_t number = 0;
  SaveNote("SYNCED", number);
  EXPECT_EQ(platform::FileSyncCount(kNotepadChannel), syncs + 1);
  EXPECT_EQ(NoteRecord(number), Note("SYNCED"));
}

TEST_F(NotepadTest, EscAndBlankSavesWriteNothing) {
  WriteNotes(std::string(kNoteLength, ' ') + Note("OLD"));
  WriteLog(Calls(1));
  int32_t number = 0;
  platform::headless::PushWaitMs(300);
  platform::headless::PushText("TYPED");
  platform::headless::PushEsc();
  NotepadWindow(true, number, 2);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(Log().highestNotepad, 1);
  EXPECT_EQ(std::filesystem::file_size("TEST.NOT"), 2u * kNoteLength);

  number = 2;                            // blank every character of the old note, then F1
  platform::headless::PushWaitMs(300);
  for (int i = 0; i < 3; ++i) platform::headless::PushExtended(kScanDel);
  F1();
  NotepadWindow(true, number, 2);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(NoteRecord(2), Note("OLD"));
}

TEST_F(NotepadTest, LineLoopWrapsBetweenTheFirstAndSixthLine) {
  WriteLog(Calls(1));
  int32_t number = 0;
  platform::headless::PushWaitMs(300);
  platform::headless::PushExtended(kScanUp);     // line 1 -> line 6
  platform::headless::PushText("SIX");
  platform::headless::PushExtended(kScanDown);   // line 6 -> line 1
  platform::headless::PushText("ONE");
  F1();
  NotepadWindow(true, number, 2);
  std::string note = NoteRecord(number);
  ASSERT_EQ(note.size(), static_cast<size_t>(kNoteLength));
  EXPECT_EQ(note.substr(0, 3), "ONE");
  EXPECT_EQ(note.substr(400, 3), "SIX");
  const std::string title = "\xB5 NOTEPAD Entry... Hit <F1> to update \xC6";
  EXPECT_EQ(Row(1).substr(11, title.size()), title);
}

TEST_F(NotepadTest, ShowModeFillsSixRowsWithoutLineEnds) {
  std::string full;
  for (int i = 0; i < kNoteLength; ++i) full += static_cast<char>('A' + i % 26);
  WriteNotes(std::string(kNoteLength, ' ') + full);
  WriteLog(Calls(1));
  int32_t number = 2;
  NotepadWindow(false, number, 20);
  for (int line = 0; line < 6; ++line) EXPECT_EQ(Row(20 + line), full.substr(line * 80, 80));
  EXPECT_EQ(number, 2);
}

TEST_F(NotepadTest, NotesThatDoNotExistReadAsBlank) {
  // Record 1 in full, record 2 only 100 bytes long (a file of odd length).
  WriteNotes(Note("FIRST") + std::string("PART") + std::string(96, ' '));
  WriteLog(Calls(1));
  struct Case {
    int32_t number;
    std::string expected;
  };
  const Case cases[] = {
      {1, Note("FIRST")},
      {2, Note("PART")},          // what exists of a short last record; blank after it
      {3, Note("")},
      {0, Note("")},
      {-4, Note("")},
      {2147483647, Note("")},
  };
  for (const Case& c : cases) {
    NotepadText() = "junk";
    ReadNote(c.number);
    EXPECT_EQ(NotepadText(), c.expected) << c.number;
  }
}

// A logbook whose .NOT is missing: the first note creates it, as record 2.
TEST_F(NotepadTest, FirstNoteCreatesAMissingNotepadFile) {
  WriteLog(Calls(1));
  platform::FileClose(kNotepadChannel);
  std::filesystem::remove("TEST.NOT");
  int32_t number = 0;
  SaveNote("FIRST NOTE", number);
  EXPECT_EQ(number, 2);
  ASSERT_TRUE(std::filesystem::exists("TEST.NOT"));
  EXPECT_EQ(std::filesystem::file_size("TEST.NOT"), 2u * kNoteLength);
  EXPECT_EQ(NoteRecord(2), Note("FIRST NOTE"));
}

TEST_F(NotepadTest, MissingNotepadFileShowsAnEmptyNote) {
  WriteLog(Calls(1));
  platform::FileClose(kNotepadChannel);
  std::filesystem::remove("TEST.NOT");
  ReadNote(3);
  EXPECT_EQ(NotepadText(), Note(""));
}

// Killed at exact bytes of a new note, the note reaches no QSO and the next one takes its place.
TEST_F(NotepadTest, KilledNewNoteReachesNoQsoAndTheNextNoteTakesItsPlace) {
  auto records = Calls(5);
  records[1].notepad = 2;
  const std::string oldNotes = std::string(kNoteLength, ' ') + FitField("OLD NOTE", kNoteLength);
  std::vector<uint64_t> limits;
  for (uint64_t at : KillPointsAcross(kNoteLength, 8)) limits.push_back(oldNotes.size() + at);
  for (uint64_t limit : limits) {
    SetUp();
    TempDir::Write("TEST.NOT", oldNotes);
    WriteLog(records);
    const std::string logBytes = FileBytes("TEST.LOG");
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      platform::headless::PushWaitMs(300);
      platform::headless::PushText("LOST NOTE");
      platform::headless::PushWaitMs(300);
      platform::headless::PushExtended(platform::kScanF1);
      int32_t number = 0;
      NotepadWindow(true, number, 2);
      Log().buffers[kWorkBuffer].notepad = number;
      WriteRecord(kWorkBuffer, 5);
    });
    EXPECT_EQ(outcome, KillOutcome::Killed) << limit;
    // The kill landed in the new note: the notepad holds the old notes and the new one's
    // bytes up to the limit.
    EXPECT_EQ(FileBytes("TEST.NOT").size(), limit);
    EXPECT_EQ(FileBytes("TEST.NOT").substr(0, oldNotes.size()), oldNotes) << limit;
    EXPECT_EQ(FileBytes("TEST.LOG"), logBytes) << limit;

    // Loaded again, the next note is number 3, written whole over what the kill left.
    platform::FileCloseAll();
    Log() = LogStore();
    Log().lastLoadedName = "TEST";
    OpenLogFiles();
    RebuildIndex(false);
    platform::headless::PushWaitMs(300);
    platform::headless::PushText("NEXT NOTE");
    platform::headless::PushWaitMs(300);
    platform::headless::PushExtended(platform::kScanF1);
    int32_t number = 0;
    NotepadWindow(true, number, 2);
    EXPECT_EQ(number, 3) << limit;
    platform::FileCloseAll();
    EXPECT_EQ(FileBytes("TEST.NOT"), oldNotes + FitField("NEXT NOTE", kNoteLength)) << limit;
  }
}

}  // namespace
