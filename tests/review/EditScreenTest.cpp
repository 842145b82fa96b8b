// SPDX-License-Identifier: MIT
// The edit entry screen: deleting and compacting, saving with F1 (and not without it), the
// entry-number prompt, the key table, the save counter's backups and the pattern listing.
#include <cmath>
#include <filesystem>

#include "ReviewTestSupport.h"
#include "SortedLogSupport.h"
#include "screen/Mouse.h"

namespace {

using platform::kScanDown;
using platform::kScanF1;
using platform::kScanPgDn;
using platform::kScanPgUp;
using platform::kScanUp;
using platform::kScanF2;
using platform::kScanF3;
using platform::kScanF4;
using platform::kScanF7;

// Runs the edit screen over a small logbook in TEST.LOG with scripted keys, then checks the file's
// bytes, the index in memory and the text left on the headless screen. The keys must be queued
// before EditEntry, ChooseAndEdit or EditByPattern is called, because that call plays them back
// until a key ends the visit. A test therefore writes the log, queues keys, makes the call and
// only then checks. Entry numbers and Log().index count from 1, while the vectors of records count
// from 0, so entry 2 is records[1].
class EditScreenTest : public ReviewTest {
 protected:
  // Only queues F2 and its Y answer. They act on whichever entry is on show when the script
  // reaches them, so the place of this call among the other queued keys decides what is deleted.
  void Delete() {
    Later(kScanF2);
    LaterText("Y");
    platform::headless::PushWaitMs(400);   // the answer's pause would take an early key
  }
  // Entry number shown in the title "EDIT Entry # n".
  static std::string Shown() { return RightTrim(platform::headless::Text(1, 2, 20)); }
  // Reads the calls from disk, not from the index. Free slots are listed too, as empty strings, so
  // the list stays as long as the file.
  static std::vector<std::string> FileCalls() {
    std::vector<std::string> calls;
    for (const LogRecord& rec : FileRecords("TEST.LOG")) calls.push_back(RightTrim(rec.callsign));
    return calls;
  }
  // A free slot as the compaction writes it: the last record read, blank callsign, no note.
  static std::string FreeSlot(LogRecord last) {
    // The blanks fill the whole 12-character field, so the encoded slot can be compared byte for
    // byte with the file.
    last.callsign = std::string(12, ' ');
    last.notepad = 0;
    return EncodeRecord(last);
  }
};

TEST_F(EditScreenTest, TwoDeletionsCompactTheLogOnEsc) {
  auto records = Calls(5);
  WriteLog(records);
  const std::string before = FileBytes("TEST.LOG");
  Delete();              // entry 2
  // A deletion only marks the entry until the compaction, so the numbers have not shifted yet: one
  // PgDn from entry 2 reaches the original third record.
  Later(kScanPgDn);
  Delete();              // entry 3
  LaterEsc();
  EditEntry(2);
  EXPECT_EQ(FileCalls(), (std::vector<std::string>{"K1AB", "K4AB", "K5AB", "", ""}));
  const std::string after = FileBytes("TEST.LOG");
  ASSERT_EQ(after.size(), before.size());
  // The three kept records fill the first 3 * 166 = 498 bytes. The other two slots keep the file
  // at its old 830 bytes, and both are made from K5AB, the last record.
  EXPECT_EQ(after.substr(3 * kRecordLength), FreeSlot(records[4]) + FreeSlot(records[4]));
  EXPECT_EQ(Log().count, 3);
  // The first deletion of the visit made a backup of the log as it was.
  EXPECT_EQ(FileBytes("TEST.BAK"), before);
  // An index rebuilt after the compaction must come to the same count, so the two blank slots at
  // the end do not return as entries.
  RebuildIndex(false);
  EXPECT_EQ(Log().count, 3);
}

TEST_F(EditScreenTest, DeletingTheFirstEntryMovesEveryRecordDown) {
  WriteLog(Calls(4));
  Delete();
  LaterEsc();
  EditEntry(1);
  EXPECT_EQ(FileCalls(), (std::vector<std::string>{"K2AB", "K3AB", "K4AB", ""}));
  EXPECT_EQ(Log().count, 3);
  // The index has to move along with the file, or entry 1 would still carry the deleted call.
  EXPECT_EQ(Log().index[1].callsign, FitField("K2AB", 12));
}

TEST_F(EditScreenTest, DeletionMarksSurviveAnF4DepartureUntilTheNextCompaction) {
  WriteLog(Calls(5));
  const std::string before = FileBytes("TEST.LOG");
  Delete();
  // F4 ends the visit by itself, so no Esc is queued here.
  Later(kScanF4);
  EditEntry(1);
  EXPECT_TRUE(Program().goToEdit);
  EXPECT_EQ(FileBytes("TEST.LOG"), before);   // no save, no compaction
  EXPECT_EQ(Log().index[1].editMark, '*');

  // The flag outlives the visit that set it, so it is cleared before the next one.
  Program().goToEdit = false;
  Delete();
  LaterEsc();
  EditEntry(4);
  // The Esc compacts both marks at once: entry 1 from the first visit and entry 4 from this one.
  EXPECT_EQ(FileCalls(), (std::vector<std::string>{"K2AB", "K3AB", "K5AB", "", ""}));
  EXPECT_EQ(Log().count, 3);
}

TEST_F(EditScreenTest, FieldTitlesAndValuesStandAtTheirRowsAndColumns) {
  struct Field {
    int row;
    std::string title;
    int valueCol;
    std::string value;
  };
  auto check = [](const std::vector<Field>& fields) {
    for (const Field& f : fields) {
      // The title starts at column 6 and is followed by a blank, a dash and the arrow character,
      // hence the 3 extra columns. The value comes straight after: for CALLSIGN, 6 + 8 + 3 =
      // column 17.
      EXPECT_EQ(platform::headless::Text(f.row, 6, static_cast<int>(f.title.size()) + 3),
                f.title + " -\x10")
          << f.title;
      EXPECT_EQ(platform::headless::Text(f.row, f.valueCol, static_cast<int>(f.value.size())),
                f.value)
          << f.title;
    }
  };
  auto records = Calls(1);
  records[0].custom = FitField("GRID", 12);
  records[0].info = FitField("SOME INFO", 36);
  WriteLog(records);
  Log().customTitle = "LOCATOR";
  LaterEsc();
  EditEntry(1);
  check({{9, "CALLSIGN", 17, "K1AB"},       {10, "DATE", 13, "12-20-92"},
         {11, "START TIME", 19, "14:01:00"}, {12, "END TIME", 17, "14:06:00"},
         {13, "REPORT RCVD", 20, "579"},     {14, "REPORT SENT", 20, "599"},
         {15, "NAME", 13, "NAME1"},          {16, "CITY", 13, "CITY1"},
         {17, "STATE", 14, "PA"},            {18, "COUNTRY", 16, "USA"},
         {19, "FREQUENCY", 18, "14.025"},    {20, "MODE", 13, "CW"},
         {21, "POWER", 14, "100"},           {22, "LOCATOR", 16, "GRID"},
         {23, "QSL STATUS", 19, "S    QSL Sent "}, {24, "INFO", 13, "SOME INFO"}});

  Program().contestMode = true;
  Contest().serialNumber = -1;
  LaterEsc();
  EditEntry(1);
  // Contest mode changes the titles of rows 15 and 16, but the values are still those of the name
  // and city fields.
  check({{15, "SER#", 13, "NAME1"}, {16, "MULT", 13, "CITY1"}});
}

TEST_F(EditScreenTest, ChangesWithoutF1LeaveTheDiskUnchanged) {
  WriteLog(Calls(3));
  const std::string before = FileBytes("TEST.LOG");
  // The text goes into entry 2's callsign, and PgDn then leaves the entry without F1, which must
  // drop the change.
  LaterText("ZZ");
  Later(kScanPgDn);
  LaterEsc();
  EditEntry(2);
  EXPECT_EQ(FileBytes("TEST.LOG"), before);
  EXPECT_NE(Log().index[2].editMark, '+');
  EXPECT_EQ(Shown(), "EDIT Entry # 3");
}

TEST_F(EditScreenTest, F1SavesTheFieldsAndMarksTheEntryChanged) {
  auto records = Calls(3);
  WriteLog(records);
  LaterText("W1AW");     // callsign
  LaterEnter();
  LaterText("010593");   // date, typed past its separators
  Later(kScanF1);
  LaterEsc();
  EditEntry(2);
  LogRecord saved = FileRecords("TEST.LOG")[1];
  EXPECT_EQ(saved.callsign, FitField("W1AW", 12));
  // A time is a day number with the time of day as its fraction, so floor gives the date. The one
  // date typed must replace the day of both the start and the end.
  EXPECT_DOUBLE_EQ(std::floor(saved.startTime), DateSerial(1993, 1, 5));
  EXPECT_DOUBLE_EQ(std::floor(saved.endTime), DateSerial(1993, 1, 5));
  // The time of day must survive the new date: record 2 runs from 14:02 to 14:07. The tolerance of
  // 1e-6 day is about 0.09 seconds.
  EXPECT_NEAR(saved.startTime - std::floor(saved.startTime), TimeSerial(14, 2, 0), 1e-6);
  EXPECT_NEAR(saved.endTime - std::floor(saved.endTime), TimeSerial(14, 7, 0), 1e-6);
  EXPECT_EQ(saved.reportRcvd, records[1].reportRcvd);
  EXPECT_EQ(Log().index[2].editMark, '+');
  EXPECT_EQ(Log().index[2].callsign, FitField("W1AW", 12));
  EXPECT_EQ(SaveCounter(), 1);
  EXPECT_EQ(platform::headless::Text(25, 67, 11), " (Changed) ");
}

TEST_F(EditScreenTest, SavingAFrequencyOutsideEveryBandAsksForTheBand) {
  auto records = Calls(2);
  records[1].frequency = FitField("99.5", 9);
  WriteLog(records);
  Later(kScanF1);
  LaterEnter();          // the band menu starts on 17 metres
  LaterEsc();
  EditEntry(2);
  // Enter takes the band the menu offers, and the saved entry gets 18.1 in place of 99.5.
  EXPECT_EQ(RightTrim(FileRecords("TEST.LOG")[1].frequency), "18.1");
}

TEST_F(EditScreenTest, QslStatusOfQKeepsTheCursorOnTheField) {
  WriteLog(Calls(2));
  // Up on the first field wraps round to the last of the 16, so two presses reach QSL STATUS.
  Later(kScanUp);        // field 16
  Later(kScanUp);        // field 15, QSL STATUS
  LaterText("q");
  LaterEnter();          // refused: stays on QSL STATUS
  LaterText("x");
  LaterEnter();          // accepted: on to INFO
  LaterText("NEW INFO");
  Later(kScanF1);
  LaterEsc();
  EditEntry(1);
  LogRecord saved = FileRecords("TEST.LOG")[0];
  // Had the refused Enter moved on, the x would have landed in INFO. It was typed in lower case
  // and is stored as a capital.
  EXPECT_EQ(saved.qslStatus, "X");
  EXPECT_EQ(RightTrim(saved.info), "NEW INFO");
}

TEST_F(EditScreenTest, ClickOnAFieldRowMakesItTheCurrentField) {
  platform::headless::SetMousePresent(true);
  MouseReset();
  WriteLog(Calls(2));
  platform::headless::PushWaitMs(30);
  // The column comes before the row here, the reverse of Text. Column 8 lies within the title,
  // which covers columns 6 to 16 of row 13.
  platform::headless::PushMouse(8, 13, 1);   // the REPORT RCVD row, on its title
  platform::headless::PushWaitMs(400);       // the click's pause
  platform::headless::PushText("111");
  Later(kScanF1);
  LaterEsc();
  EditEntry(1);
  LogRecord saved = FileRecords("TEST.LOG")[0];
  EXPECT_EQ(RightTrim(saved.reportRcvd), "111");
  // The typed digits would have gone into the callsign, the field a visit starts on, if the click
  // had not moved the cursor.
  EXPECT_EQ(RightTrim(saved.callsign), "K1AB");
}

TEST_F(EditScreenTest, F6DropsTheNotepadNumberAndSavesTheEntry) {
  auto records = Calls(2);
  records[0].notepad = 2;
  WriteLog(records);
  const std::string before = FileBytes("TEST.LOG");
  // The scan codes of F1 to F10 are consecutive, so F1 + 5 is F6.
  Later(platform::kScanF1 + 5);   // F6, answered no: nothing changes
  LaterText("N");
  platform::headless::PushWaitMs(400);
  LaterEsc();
  EditEntry(1);
  EXPECT_EQ(FileBytes("TEST.LOG"), before);
  EXPECT_EQ(platform::headless::Text(18, 47, 21), "<F6> = DELETE Notepad");

  Later(platform::kScanF1 + 5);
  LaterText("Y");
  platform::headless::PushWaitMs(400);
  LaterEsc();
  EditEntry(1);
  // The change reaches the file although F1 is never pressed.
  EXPECT_EQ(FileRecords("TEST.LOG")[0].notepad, 0);
  EXPECT_EQ(platform::headless::Text(17, 47, 21), "<F5> = Make NotePad  ");
  EXPECT_EQ(RightTrim(platform::headless::Text(18, 47, 21)), "");
}

TEST_F(EditScreenTest, PositionKeysStopAtTheEndsOfTheLog) {
  struct Case {
    int start;
    std::vector<uint8_t> keys;
    std::string shown;
  };
  const Case cases[] = {
      {1, {kScanPgUp}, "EDIT Entry # 1"},
      {5, {kScanPgDn}, "EDIT Entry # 5"},
      {1, {kScanF7, platform::kScanF12}, "EDIT Entry # 3"},
      {4, {kScanPgUp, kScanPgUp}, "EDIT Entry # 2"},
  };
  for (const Case& c : cases) {
    // The framework has already called SetUp before the body and calls TearDown again after it, so
    // both must stand being run twice in a row.
    SetUp();
    WriteLog(Calls(5));
    for (uint8_t key : c.keys) Later(key);
    LaterEsc();
    EditEntry(c.start);
    EXPECT_EQ(Shown(), c.shown) << c.start;
    TearDown();
  }
}

TEST_F(EditScreenTest, F3GoesToTheNextQsoWithTheSameCallAndBeepsAfterTheLast) {
  auto records = Calls(4);
  records[2].callsign = FitField("K1AB", 12);
  WriteLog(records);
  Later(kScanF3);
  // The first F3 goes from entry 1 to entry 3. The second finds no further K1AB, so it stays there
  // and beeps.
  Later(kScanF3);
  LaterEsc();
  EditEntry(1);
  EXPECT_EQ(Shown(), "EDIT Entry # 3");
  EXPECT_EQ(platform::headless::Text(15, 47, 16), "<F3> = Next K1AB");
  const auto& tones = platform::headless::Tones();
  ASSERT_FALSE(tones.empty());
  EXPECT_EQ(tones.back().hertz, 1000);
}

TEST_F(EditScreenTest, EntryNumberPromptTakesTheRoundedValueWithinTheLog) {
  struct Case {
    std::string typed;
    std::string shown;
  };
  const Case cases[] = {
      {"", "EDIT Entry # 2"},        // the offered number
      {"4", "EDIT Entry # 4"},
      {"3.6", "EDIT Entry # 4"},
      {"abc", "EDIT Entry # 1"},
      {"0", "EDIT Entry # 1"},
      {"-5", "EDIT Entry # 1"},
      {"99999", "EDIT Entry # 5"},
      // The program's numeric value of a text: the leading decimal number, halves to even.
      {"2.5", "EDIT Entry # 2"},
      {"3.5", "EDIT Entry # 4"},
      {"0x1A", "EDIT Entry # 1"},
      {"3abc", "EDIT Entry # 3"},
      {"4e-1", "EDIT Entry # 1"},
  };
  // The number is rounded and kept within 1 to 5: 4e-1 is 0.4, which rounds to 0 and gives entry
  // 1, while 99999 gives entry 5.
  for (const Case& c : cases) {
    SetUp();
    WriteLog(Calls(5));
    if (!c.typed.empty()) LaterText(c.typed);
    LaterEnter();
    // Enter answers the prompt, and this Esc then leaves the edit screen.
    LaterEsc();
    ChooseAndEdit(2);
    EXPECT_EQ(Shown(), c.shown) << c.typed;
    TearDown();
  }
}

TEST_F(EditScreenTest, EscAtTheEntryNumberPromptEditsNothing) {
  WriteLog(Calls(5));
  LaterEsc();
  ChooseAndEdit(3);
  EXPECT_EQ(Row(25).substr(9, 37), "What is the ENTRY NUMBER to Edit [3] ");
  EXPECT_EQ(Row(1).find("EDIT Entry"), std::string::npos);
}

TEST_F(EditScreenTest, SaveCounterMakesABackupAfterTheTenthSave) {
  WriteLog(Calls(2));
  for (int i = 0; i < 10; ++i) Later(kScanF1);
  LaterEsc();
  EditEntry(1);
  EXPECT_EQ(SaveCounter(), 10);
  EXPECT_FALSE(std::filesystem::exists("TEST.BAK"));

  Later(kScanF1);
  LaterEsc();
  EditEntry(1);
  // The count carries over from one visit to the next. The eleventh save brings the backup and is
  // itself counted as 1.
  EXPECT_EQ(SaveCounter(), 1);
  EXPECT_TRUE(std::filesystem::exists("TEST.BAK"));
}

TEST_F(EditScreenTest, RefusedBackupDoesNotStopTheEdit) {
  WriteLog(Calls(3));
  // A directory of that name blocks the backup made at the first deletion of a visit.
  std::filesystem::create_directory("TEST.BAK");
  Delete();
  platform::headless::PushWaitMs(300);   // the failure stays shown until a key
  platform::headless::PushText("x");
  platform::headless::PushWaitMs(1500);  // the screen is drawn again after its pause
  platform::headless::PushEsc();
  EditEntry(2);
  EXPECT_EQ(FileCalls(), (std::vector<std::string>{"K1AB", "K3AB", ""}));
  EXPECT_TRUE(std::filesystem::is_directory("TEST.BAK"));
}

TEST_F(EditScreenTest, PatternWithoutMatchLeavesTheMessage) {
  WriteLog(Calls(3));
  // No key is queued, because a pattern without a match returns before any prompt.
  EditByPattern("K9");
  EXPECT_EQ(Program().pendingMessage, "NO LOG ENTRIES FOR K9");
}

TEST_F(EditScreenTest, PatternWithOneMatchEditsItAtOnce) {
  WriteLog(Calls(12));
  // This Esc is meant for the edit screen. A prompt would swallow it, and entry 1 would never be
  // shown.
  LaterEsc();
  EditByPattern("K1AB ");   // blanks count: K10AB .. K12AB do not match
  EXPECT_EQ(Shown(), "EDIT Entry # 1");
}

TEST_F(EditScreenTest, PatternWithSeveralMatchesListsThemAndAsks) {
  WriteLog(Calls(12));
  LaterText("11");
  LaterEnter();
  LaterEsc();
  EditByPattern("K1");      // K1AB, K10AB, K11AB, K12AB
  EXPECT_EQ(Shown(), "EDIT Entry # 11");
}

TEST_F(EditScreenTest, PatternListingShowsTheMatchesAndOffersTheLast) {
  WriteLog(Calls(12));
  LaterEsc();
  EditByPattern("K1");
  EXPECT_EQ(RightTrim(platform::headless::Text(5, 6, 12)), "K1AB");
  // Each match takes four rows from row 5 on, so the fourth stands at 5 + 3 * 4 = 17, with its
  // entry number two rows below.
  EXPECT_EQ(RightTrim(platform::headless::Text(17, 6, 12)), "K12AB");
  EXPECT_EQ(platform::headless::Text(19, 1, 5), "12   ");
  // The number offered is the last match's entry number, 12, not the count of 4 matches. Its
  // second digit makes the prompt 38 characters long instead of 37.
  EXPECT_EQ(Row(25).substr(9, 38), "What is the ENTRY NUMBER to Edit [12] ");
}

TEST_F(EditScreenTest, EscWhileThePatternListingReadsAbortsTheEdit) {
  WriteLog(Calls(12));
  // No wait is queued ahead of this Esc, so it is met while the matches are still being read, not
  // at the prompt.
  platform::headless::PushEsc();
  EditByPattern("K1");
  EXPECT_TRUE(Program().abortFlag);
  EXPECT_EQ(Row(1).find("EDIT Entry"), std::string::npos);
}

TEST_F(EditScreenTest, PatternAfterASortListsAndEditsTheEntriesShown) {
  WriteSortedSevenQsos();
  ASSERT_TRUE(Log().sorted);
  LaterEsc();   // at the entry number prompt
  EditByPattern("Q9");
  std::vector<std::string> listed;
  for (int row : {5, 9, 13}) listed.push_back(RightTrim(platform::headless::Text(row, 6, 12)));
  // QQ9X is listed because the pattern may match inside a call, not just at its start.
  EXPECT_EQ(listed, (std::vector<std::string>{"Q9ABC", "Q9ZZ", "QQ9X"}));
  EXPECT_EQ(Row(25).substr(9, 37), "What is the ENTRY NUMBER to Edit [6] ");

  struct Case {
    const char* pattern;
    const char* typed;     // at the entry number prompt; nullptr: one match, no prompt
    const char* shown;
    const char* call;
  };
  const Case cases[] = {
      {"Q9", "4", "EDIT Entry # 4", "Q9ZZ"},
      {"W1", nullptr, "EDIT Entry # 7", "W1AW"},
  };
  // The cases share one sorted log with no SetUp between them, so none of them may save or delete.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    if (c.typed) {
      LaterText(c.typed);
      LaterEnter();
    }
    LaterEsc();
    EditByPattern(c.pattern);
    EXPECT_EQ(Shown(), c.shown);
    // The call is checked as well as the number, since a number looked up in the unsorted order
    // could show the right title over the wrong record.
    EXPECT_EQ(RightTrim(platform::headless::Text(9, 17, 12)), c.call);   // the CALLSIGN field
  }
}

}  // namespace
