// SPDX-License-Identifier: MIT
// The search: the matching rules as a table, disk-file output with its notepad copies
// (new, appended, overwritten, refused), all logbooks with a damaged one, screen output, and
// every output, F1 and the labels' QSL status update in a view sorted by the sort itself.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <functional>

#include "platform/Errors.h"
#include "print/PrintTestSupport.h"
#include "logging/Notepad.h"
#include "review/Search.h"
#include "review/SortedLogSupport.h"
#include "support/KillPoint.h"

namespace {

using platform::kScanDown;
using platform::kScanF1;
using platform::kScanF2;
using platform::kScanUp;

LogRecord Rec(const std::string& call, const std::string& mode, const std::string& state,
              const std::string& name) {
  LogRecord rec;
  rec.callsign = FitField(call, 12);
  rec.mode = FitField(mode, 4);
  rec.state = FitField(state, 3);
  rec.name = FitField(name, 10);
  rec.startTime = DateSerial(1992, 12, 20) + TimeSerial(14, 0, 0);
  rec.endTime = rec.startTime;
  return rec;
}

std::vector<LogRecord> MixedLog() {
  return {Rec("Q9ABC", "CW", "PA", "SMITH"), Rec("QQ9X", "SSB", "", "Smith"),
          Rec("K1AB", "CW", "NY", "JONES"), Rec("Q9ZZ", "SSB", "", "smithers")};
}

class SearchTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    SearchOpts() = SearchOptions();
  }

  // Output menu: from "Screen", `moves` Down (negative: Up), with the option keys first.
  static void ChooseOutput(int moves, const std::vector<uint8_t>& optionKeys = {}) {
    for (uint8_t key : optionKeys) Slow(key);
    for (int i = 0; i < moves; ++i) Slow(kScanDown);
    for (int i = 0; i > moves; --i) Slow(kScanUp);
    SlowEnter();
  }
  static void NameFile(const std::string& name) {
    SlowText(name);
    platform::headless::PushEnter();
  }
  // Field menu: item 1 of `kind`, then item 2 (`kind2` 0: the same field, one item).
  static void ChooseFields(int kind, int kind2 = 0) {
    for (int i = 1; i < kind; ++i) Slow(kScanDown);
    SlowEnter();
    if (kind2 != 0) {
      for (int i = kind; i < kind2; ++i) Slow(kScanDown);
      for (int i = kind; i > kind2; --i) Slow(kScanUp);
    }
    SlowEnter();
  }
  static void Pattern(const std::string& text) {
    SlowText(text);
    platform::headless::PushEnter();
  }

  static std::vector<std::string> Calls(const std::vector<LogRecord>& records) {
    std::vector<std::string> calls;
    for (const LogRecord& rec : records) calls.push_back(RightTrim(rec.callsign));
    return calls;
  }
};

TEST_F(SearchTest, MatchingRules) {
  struct Case {
    const char* name;
    std::vector<uint8_t> optionKeys;
    int kind;
    std::string pattern;
    int kind2;
    std::string pattern2;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"an empty STATE finds the blank states", {}, 7, "", 0, "", {"QQ9X", "Q9ZZ"}},
      {"Q9 anywhere in the callsign", {}, 1, "Q9", 0, "", {"Q9ABC", "QQ9X", "Q9ZZ"}},
      {"capital and small letters told apart", {}, 2, "smith", 0, "", {"Q9ZZ"}},
      {"capital and small letters alike", {kScanF1}, 2, "smith", 0, "",
       {"Q9ABC", "QQ9X", "Q9ZZ"}},
      {"two items: callsign Q9 and mode CW", {}, 1, "Q9", 5, "CW", {"Q9ABC"}},
      {"two items, the second one empty", {}, 1, "Q9", 7, "", {"QQ9X", "Q9ZZ"}},
      {"mode is typed in upper case", {}, 5, "cw", 0, "", {"Q9ABC", "K1AB"}},
      {"a pattern longer than its field", {}, 7, "PAXX", 0, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteLog(MixedLog());
    ChooseOutput(-1, c.optionKeys);
    NameFile("OUT");
    ChooseFields(c.kind, c.kind2);
    Pattern(c.pattern);
    if (c.kind2 != 0) Pattern(c.pattern2);
    SlowText("x");   // the end line
    Search();
    EXPECT_EQ(Calls(FileRecords("OUT.LOG")), c.found);
    std::string endLine = "End of search ( " + std::to_string(c.found.size()) + " entries matched )";
    EXPECT_EQ(platform::headless::Text(25, 2, static_cast<int>(endLine.size())), endLine);
    TearDown();
  }
}

TEST_F(SearchTest, DiskFileCopiesNotepadsAndAppendsAfterExistingRecords) {
  auto records = MixedLog();
  records[0].notepad = 2;
  std::string note(480, ' ');
  note.replace(0, 9, "BEAM WEST");
  std::ofstream("TEST.NOT", std::ios::binary) << std::string(480, 'x') << note;
  WriteLog(records);
  // OUT.LOG: ten records, the highest notepad number among them 7.
  std::vector<LogRecord> existing;
  for (int n = 1; n <= 10; ++n) {
    existing.push_back(Rec("OLD" + std::to_string(n), "CW", "", ""));
    existing.back().notepad = n == 4 ? 7 : (n == 9 ? 3 : 0);
  }
  TempDir::Write("OUT.LOG", Bytes(existing));

  ChooseOutput(-1);
  NameFile("out.log");
  SlowText("2");
  ChooseFields(1);
  Pattern("Q9A");
  SlowText("x");
  Search();

  auto out = FileRecords("OUT.LOG");
  ASSERT_EQ(out.size(), 11u);
  EXPECT_EQ(RightTrim(out[10].callsign), "Q9ABC");
  EXPECT_EQ(out[10].notepad, 8);
  EXPECT_EQ(RightTrim(out[3].callsign), "OLD4");
  std::string notes = FileBytes("OUT.NOT");
  ASSERT_EQ(notes.size(), 8u * 480);
  EXPECT_EQ(notes.substr(7 * 480), note);
  EXPECT_EQ(platform::headless::Text(25, 2, 36), "End of search ( 11 entries matched )");
  EXPECT_EQ(FileRecords("TEST.LOG")[0].notepad, 2);   // the logbook searched is unchanged
}

TEST_F(SearchTest, AppendingAfterARecordWithTheLastNotepadNumberCopiesNoNote) {
  auto records = MixedLog();
  records[0].notepad = 1;
  std::ofstream("TEST.NOT", std::ios::binary) << std::string(480, 'n');
  WriteLog(records);
  std::vector<LogRecord> existing{Rec("OLD1", "CW", "", "")};
  existing[0].notepad = 2147483647;   // damaged
  TempDir::Write("OUT.LOG", Bytes(existing));

  ChooseOutput(-1);
  NameFile("out");
  SlowText("2");
  ChooseFields(1);
  Pattern("Q9A");
  SlowText("x");
  Search();

  auto out = FileRecords("OUT.LOG");
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(RightTrim(out[1].callsign), "Q9ABC");
  EXPECT_EQ(out[1].notepad, 0);
  EXPECT_EQ(out[0].notepad, 2147483647);
  EXPECT_EQ(platform::headless::Text(25, 2, 35), "End of search ( 2 entries matched )");
}

// A search appending to a disk file, killed at exact bytes of what it writes: the records the
// file held stay, every whole record after them is the next match, and a match's note is
// whole before the record that refers to it.
TEST_F(SearchTest, KilledDiskSearchKeepsTheOldRecordsAndWholeMatches) {
  constexpr int kMatches = 30;
  std::vector<LogRecord> records;
  std::string notes(kNoteLength, ' ');
  for (int n = 1; n <= kMatches; ++n) {
    records.push_back(Rec("Q9A" + std::to_string(n), "CW", "", ""));
    if (n % 3 != 0) continue;
    records.back().notepad = static_cast<int32_t>(notes.size() / kNoteLength) + 1;
    notes += FitField("NOTE OF " + std::to_string(n), kNoteLength);
  }
  const std::string existing = Bytes({Rec("OLD1", "", "", ""), Rec("OLD2", "", "", "")});
  const size_t finalSize = existing.size() + kMatches * kRecordLength;
  std::vector<uint64_t> limits = KillPointsAcross(finalSize, 16);
  limits.push_back(kNoKillPoint);
  for (uint64_t limit : limits) {
    SetUp();
    TempDir::Write("TEST.NOT", notes);
    WriteLog(records);
    TempDir::Write("OUT.LOG", existing);
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      ChooseOutput(-1);
      NameFile("OUT");
      SlowText("2");
      ChooseFields(1);
      Pattern("Q9A");
      SlowText("x");
      Search();
    });
    EXPECT_EQ(outcome, limit == kNoKillPoint ? KillOutcome::Finished : KillOutcome::Killed) << limit;
    const std::string out = FileBytes("OUT.LOG");
    const std::string outNotes = FileBytes("OUT.NOT");
    ASSERT_GE(out.size(), existing.size()) << limit;
    EXPECT_EQ(out.substr(0, existing.size()), existing) << limit;
    const std::vector<LogRecord> found = FileRecords("OUT.LOG");
    if (limit == kNoKillPoint) {
      EXPECT_EQ(found.size(), 2u + kMatches);
    }
    for (size_t i = 2; i < found.size(); ++i) {
      const int n = static_cast<int>(i) - 1;
      EXPECT_EQ(RightTrim(found[i].callsign), "Q9A" + std::to_string(n)) << limit;
      if (n % 3 != 0) continue;
      const size_t at = static_cast<size_t>(found[i].notepad - 1) * kNoteLength;
      ASSERT_LE(at + kNoteLength, outNotes.size()) << "match " << n << ", kill at " << limit;
      EXPECT_EQ(outNotes.substr(at, kNoteLength), FitField("NOTE OF " + std::to_string(n), kNoteLength));
    }
  }
}

TEST_F(SearchTest, OverwriteDestroysTheOldFileAfterTheQuestion) {
  auto records = MixedLog();
  records[2].notepad = 1;
  std::ofstream("TEST.NOT", std::ios::binary) << std::string(480, 'n');
  WriteLog(records);
  TempDir::Write("OUT.LOG", Bytes({Rec("OLD1", "", "", ""), Rec("OLD2", "", "", "")}));
  ChooseOutput(-1);
  NameFile("OUT");
  SlowText("1");
  SlowText("Y");
  ChooseFields(1);
  Pattern("K1");
  SlowText("x");
  Search();
  auto out = FileRecords("OUT.LOG");
  EXPECT_EQ(Calls(out), std::vector<std::string>{"K1AB"});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].notepad, 1);
  EXPECT_EQ(FileBytes("OUT.NOT"), std::string(480, 'n'));

  // "No" to the question and "3" leave the old file as it was.
  for (const std::string answer : {"1N", "3"}) {
    SetUp();
    WriteLog(MixedLog());
    TempDir::Write("OUT.LOG", Bytes({Rec("OLD1", "", "", "")}));
    ChooseOutput(-1);
    NameFile("OUT");
    for (char key : answer) SlowText(std::string(1, key));
    Search();
    EXPECT_EQ(Calls(FileRecords("OUT.LOG")), std::vector<std::string>{"OLD1"}) << answer;
    TearDown();
  }
}

TEST_F(SearchTest, OutputNamedLikeTheLoadedLogbookIsRefused) {
  for (const std::string name : {"TEST", "test.log", "Test.xyz"}) {
    SetUp();
    WriteLog(MixedLog());
    std::string before = FileBytes("TEST.LOG");
    ChooseOutput(-1);
    NameFile(name);
    Search();   // back to the menu at once: no field menu is waiting for keys
    EXPECT_EQ(FileBytes("TEST.LOG"), before) << name;
    EXPECT_EQ(platform::headless::StepsLeft(), 0u) << name;
    TearDown();
  }
}

TEST_F(SearchTest, OutputIntoALogbookAnotherProgramHoldsIsRefused) {
  WriteLog(MixedLog());
  const std::string other = Bytes({Rec("KA1", "CW", "", "")});
  TempDir::Write("OTHER.LOG", other);
  const int holder = open("OTHER.LOG", O_RDONLY);   // another copy has it loaded
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  ChooseOutput(-1);
  NameFile("other");
  SlowText("x");   // the key after the message
  Search();
  const std::string told = " File OTHER.LOG in use by process " + std::to_string(getpid()) + " ";
  EXPECT_EQ(platform::headless::Text(22, 23, static_cast<int>(told.size())), told);
  EXPECT_EQ(platform::headless::StepsLeft(), 0u);   // no field menu came up
  EXPECT_EQ(FileBytes("OTHER.LOG"), other);
  close(holder);
}

TEST_F(SearchTest, AllLogbooksSkipDamagedFilesAndCopyNotesFromEachSource) {
  auto a = std::vector<LogRecord>{Rec("KA1", "CW", "", ""), Rec("WA1", "CW", "", "")};
  a[0].notepad = 1;
  std::string noteA(480, ' ');
  noteA.replace(0, 6, "FROM A");
  TempDir::Write("A.LOG", Bytes(a));
  TempDir::Write("A.NOT", noteA);
  TempDir::Write("B.LOG", std::string(100, 'x'));   // not a whole number of records
  auto mine = MixedLog();
  mine[2].notepad = 1;
  std::string noteT(480, ' ');
  noteT.replace(0, 9, "FROM TEST");
  TempDir::Write("TEST.NOT", noteT);
  WriteLog(mine);

  ChooseOutput(-1, {kScanF2});
  NameFile("OUT");
  ChooseFields(1);
  Pattern("K");
  SlowText("x");
  Search();

  auto out = FileRecords("OUT.LOG");
  EXPECT_EQ(Calls(out), (std::vector<std::string>{"KA1", "K1AB"}));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].notepad, 1);
  EXPECT_EQ(out[1].notepad, 2);
  EXPECT_EQ(FileBytes("OUT.NOT"), noteA + noteT);
  EXPECT_EQ(platform::headless::Text(25, 43, 37),
            std::string(11, ' ') + "   ...Hit any key for menu");
  EXPECT_FALSE(std::filesystem::exists("B.NOT"));
  EXPECT_EQ(Log().count, 4);   // the loaded logbook's count is back
  EXPECT_TRUE(SearchOpts().allLogbooks);
}

TEST_F(SearchTest, APrinterFaultInASearchOfAllLogbooksKeepsTheLoadedLogbooksCount) {
  // The printer stops while the second logbook is printed, or reports at the end that it
  // lost the output: either is the printer fault, and the loaded logbook keeps its count of
  // four and its sorted view (not the other logbook's two records).
  struct Case { const char* what; long long takes; bool closeFails; };
  const Case cases[] = {{"stops mid-run", 200, false}, {"fails at the end", -1, true}};
  for (const Case& c : cases) {
    SetUp();
    TempDir::Write("A.LOG", Bytes({Rec("KA1", "CW", "", ""), Rec("KA2", "CW", "", "")}));
    WriteLog(MixedLog());
    Log().sorted = true;
    platform::headless::SetPrinterTakes(c.takes);
    platform::headless::SetPrinterCloseFails(c.closeFails);
    ChooseOutput(1, {kScanF2});
    ChooseFields(1);
    Pattern("K");
    SlowText("ZZ");   // the page text
    platform::headless::PushEnter();
    SlowText("x");
    try {
      Search();
      ADD_FAILURE() << c.what << ": no printer fault";
    } catch (const platform::ProgramError& error) {
      EXPECT_EQ(error.number, platform::kErrPrinterFault) << c.what;
    }
    EXPECT_EQ(Log().count, 4) << c.what;
    EXPECT_TRUE(Log().sorted) << c.what;
    EXPECT_FALSE(Paging().searchAllLogbooks) << c.what;
  }
}

TEST_F(SearchTest, ScreenShowsTheHeaderAndTheMatchesInDetail) {
  WriteLog(MixedLog());
  ChooseOutput(0);
  ChooseFields(1);
  Pattern("Q9");
  SlowText("x");
  Search();
  EXPECT_EQ(RightTrim(Row(1)), " Logbook SEARCH for {Q9} in CALLSIGN Field");
  EXPECT_EQ(Row(3).substr(0, 10), "NO.  CALL/");
  EXPECT_EQ(platform::headless::Text(5, 6, 12), "Q9ABC       ");
  EXPECT_EQ(platform::headless::Text(7, 1, 1), "1");
  EXPECT_EQ(platform::headless::Text(9, 6, 12), "QQ9X        ");
  EXPECT_EQ(platform::headless::Text(13, 6, 12), "Q9ZZ        ");
  EXPECT_EQ(platform::headless::Text(15, 1, 1), "4");
  EXPECT_EQ(platform::headless::Text(25, 2, 35), "End of search ( 3 entries matched )");
  EXPECT_EQ(platform::headless::Text(25, 43, 37), "<F1> = Edit   ...Hit any key for menu");
}

TEST_F(SearchTest, EndOnAPageOfResultsGoesOnFromTheLastPage) {
  WriteLog(ReviewTest::Calls(40));   // K1AB .. K40AB: every one matches "K"
  ChooseOutput(0);
  ChooseFields(1);
  Pattern("K");
  Slow(platform::kScanEnd);   // the first page holds entries 1 to 5
  SlowText("x");
  Search();
  // <End>: position 40 - 2, limited to 40 - 5; the scan goes on with entry 36.
  EXPECT_EQ(platform::headless::Text(5, 6, 12), "K36AB       ");
  EXPECT_EQ(platform::headless::Text(7, 1, 3), "36 ");
  EXPECT_EQ(platform::headless::Text(21, 6, 12), "K40AB       ");
  EXPECT_EQ(platform::headless::Text(25, 2, 36), "End of search ( 10 entries matched )");
}

TEST_F(SearchTest, PrinterGetsTheHeaderLineAndThePages) {
  WriteLog(MixedLog());
  ChooseOutput(1);
  ChooseFields(1, 5);
  Pattern("Q9");
  Pattern("SSB");
  SlowText("ZZ");   // the page text
  platform::headless::PushEnter();
  SlowText("x");
  Search();
  const std::string header =
      " Logbook SEARCH for {Q9} in CALLSIGN Field AND {SSB} in MODE Field\r\n";
  ASSERT_GE(Printed().size(), header.size());
  EXPECT_EQ(Printed().substr(0, header.size()), header);
  EXPECT_EQ(Printed().substr(header.size(), 43), std::string(39, ' ') + "ZZ\r\n");
  EXPECT_EQ(Occurrences(Printed(), std::string(80, '\xC4')), 2u);
  EXPECT_NE(Printed().find("QQ9X"), std::string::npos);
  EXPECT_EQ(Printed().find("Q9ABC"), std::string::npos);
}

TEST_F(SearchTest, CallsignSearchAfterASortSendsTheEntriesShownToEveryOutput) {
  const std::vector<std::string> matches = {"Q9ABC", "Q9ZZ", "QQ9X"};
  struct Case {
    const char* name;
    int moves;                                 // on the output menu, from "Screen"
    std::function<void()> keysBeforeFields;
    std::function<void()> keysAfterPattern;
    std::function<std::vector<std::string>()> output;
    std::vector<std::string> qslAfter;         // QSL STATUS of records 1 to 7 afterwards
  };
  const std::vector<std::string> unchanged(7, "R");
  const Case cases[] = {
      {"disk file", -1, [] { NameFile("OUT"); }, [] {},
       [] { return Calls(FileRecords("OUT.LOG")); }, unchanged},
      {"printer", 1, [] {},
       [] {
         SlowText("ZZ");   // the page text
         platform::headless::PushEnter();
       },
       [] { return PrintedCalls(Printed()); }, unchanged},
      {"labels with the status update", 2, [] {},
       [] {
         Slow(kScanUp);    // label type 1
         SlowEnter();
         SlowText("Y");    // update the QSL status
         SlowEnter();      // keep the bottom line
       },
       [] { return PrintedCalls(Printed()); },
       {"X", "R", "R", "X", "R", "R", "X"}},
      {"screen", 0, [] {}, [] {},
       [] {
         std::vector<std::string> shown;
         for (int row : {5, 9, 13})
           shown.push_back(RightTrim(platform::headless::Text(row, 6, 12)));
         return shown;
       },
       unchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteSortedSevenQsos();
    ASSERT_TRUE(Log().sorted);
    ChooseOutput(c.moves);
    c.keysBeforeFields();
    ChooseFields(1);
    Pattern("Q9");
    c.keysAfterPattern();
    SlowText("x");   // the end line
    Search();
    EXPECT_EQ(platform::headless::Text(25, 2, 35), "End of search ( 3 entries matched )");
    EXPECT_EQ(c.output(), matches);
    std::vector<std::string> qsl;
    for (const LogRecord& rec : FileRecords("TEST.LOG")) qsl.push_back(rec.qslStatus);
    EXPECT_EQ(qsl, c.qslAfter);
    // Only the QSOs whose status changed are marked changed, at their sorted positions.
    EXPECT_EQ(EditMarks(), c.qslAfter == unchanged ? "       " : "  ++ + ");
    EXPECT_TRUE(Log().sorted);
    TearDown();
  }
}

TEST_F(SearchTest, F1AtTheEndOfASearchAfterASortEditsTheEntryMatched) {
  struct Case {
    const char* pattern;
    bool asks;            // several matches: the entry number prompt offers the last one
    const char* title;
    const char* call;
  };
  const Case cases[] = {
      {"Q9", true, "EDIT Entry # 6", "QQ9X"},
      {"W1", false, "EDIT Entry # 7", "W1AW"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    SetUp();
    WriteSortedSevenQsos();
    ASSERT_TRUE(Log().sorted);
    ChooseOutput(0);
    ChooseFields(1);
    Pattern(c.pattern);
    Slow(kScanF1);
    if (c.asks) SlowEnter();
    SlowEsc();
    Search();
    EXPECT_EQ(RightTrim(platform::headless::Text(1, 2, 20)), c.title);
    EXPECT_EQ(RightTrim(platform::headless::Text(9, 17, 12)), c.call);   // the CALLSIGN field
    TearDown();
  }
}

TEST_F(SearchTest, LabelsUpdateTheRecordsTheyWereReadFromInASortedView) {
  auto records = MixedLog();
  records[0].qslStatus = "R";
  records[2].qslStatus = "R";
  WriteLog(records);
  Log().sorted = true;
  Log().sortIndex = {3, 4, 1, 2};   // K1AB, Q9ZZ, Q9ABC, QQ9X
  ChooseOutput(2);
  ChooseFields(2);
  Pattern("SMITH");                 // entry 3 in the sorted view: record 1
  Slow(kScanUp);                    // label type 1
  SlowEnter();
  SlowText("Y");                    // update the QSL status
  SlowEnter();                      // keep the bottom line
  SlowText("x");
  Search();
  auto out = FileRecords("TEST.LOG");
  EXPECT_EQ(out[0].qslStatus, "X");
  EXPECT_EQ(out[1].qslStatus, " ");
  EXPECT_EQ(out[2].qslStatus, "R");
  EXPECT_EQ(out[3].qslStatus, " ");
  EXPECT_EQ(Printed().substr(0, 36), "------ Confirming QSO With -------\r\n");
  EXPECT_EQ(Printed().substr(36, 23), "Q9ABC           MODE:CW");
  EXPECT_TRUE(Log().sorted);
}

}  // namespace

namespace {

// A link to the loaded logbook is the loaded logbook, whatever its name.
TEST_F(SearchTest, OutputIntoALinkToTheLoadedLogbookIsRefused) {
  for (const bool symbolic : {true, false}) {
    SetUp();
    WriteLog(MixedLog());
    const std::string before = FileBytes("TEST.LOG");
    ASSERT_EQ(symbolic ? symlink("TEST.LOG", "LINK.LOG") : link("TEST.LOG", "LINK.LOG"), 0);
    ChooseOutput(-1);
    NameFile("link");
    Search();
    EXPECT_EQ(FileBytes("TEST.LOG"), before) << symbolic;
    EXPECT_EQ(platform::headless::StepsLeft(), 0u) << symbolic;
    TearDown();
  }
}

// The name asked about is the name written: "A B" is AB.LOG for both.
TEST_F(SearchTest, ANameWithABlankIsCheckedAndWrittenUnderOneName) {
  WriteLog(MixedLog());
  TempDir::Write("AB.LOG", Bytes({Rec("OLD1", "", "", "")}));
  ChooseOutput(-1);
  NameFile("A B");
  SlowText("2");   // append: the question is about AB.LOG, which exists
  ChooseFields(1);
  Pattern("K1");
  SlowText("x");
  Search();
  EXPECT_EQ(Calls(FileRecords("AB.LOG")), (std::vector<std::string>{"OLD1", "K1AB"}));
  EXPECT_FALSE(TempDir::Exists("A B.LOG"));
}

// The file is locked from the moment it is chosen; an error that ends the search leaves it
// as it was and free, with no temporary file behind.
TEST_F(SearchTest, AnErrorDuringTheSearchLeavesTheFileAsItWasAndUnlocked) {
  WriteLog(MixedLog());
  const std::string old = Bytes({Rec("OLD1", "", "", ""), Rec("OLD2", "", "", "")});
  TempDir::Write("OUT.LOG", old);
  ChooseOutput(-1);
  NameFile("OUT");
  SlowText("1");
  SlowText("Y");   // overwrite; then the script ends at the field menu
  EXPECT_THROW(Search(), platform::headless::ScriptExhausted);
  EXPECT_EQ(FileBytes("OUT.LOG"), old);
  EXPECT_EQ(platform::WriterLockHolder("OUT.LOG"), 0);
  EXPECT_TRUE(platform::FindFiles(".OUT*").empty());
  for (const auto& entry : std::filesystem::directory_iterator("."))
    EXPECT_EQ(entry.path().filename().string().rfind(".OUT.", 0), std::string::npos) << entry.path();
}

TEST_F(SearchTest, AppendingToAReadOnlyLogbookIsRefusedAndLeavesIt) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only files";
  WriteLog(MixedLog());
  const std::string old = Bytes({Rec("OLD1", "", "", "")});
  TempDir::Write("RO.LOG", old);
  chmod("RO.LOG", 0444);
  ChooseOutput(-1);
  NameFile("RO");
  SlowText("x");   // the key after the message
  Search();
  EXPECT_EQ(platform::headless::Text(22, 23, 27), " READ-ONLY: saving refused ");
  EXPECT_EQ(FileBytes("RO.LOG"), old);
}

}  // namespace
