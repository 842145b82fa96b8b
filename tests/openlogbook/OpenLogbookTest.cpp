// SPDX-License-Identifier: MIT
// The logbook prompt driven by scripted keys: creating, loading, refusing, Esc, the
// function keys, the memory boundary, the serial-number question and the logbook frame.
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "logstore/LogstoreTestSupport.h"
#include "logstore/Bands.h"
#include "state/Clock.h"
#include "openlogbook/LogbookFrame.h"
#include "openlogbook/OpenLogbook.h"
#include "openlogbook/OpenSteps.h"
#include "platform/Errors.h"
#include "platform/Headless.h"
#include "platform/KeyCodes.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/Mouse.h"
#include "setup/Config.h"
#include "setup/ContestSettings.h"

namespace hl = platform::headless;

namespace {

constexpr uint8_t kScanF1 = 59;
constexpr uint8_t kScanF2 = 60;
constexpr uint8_t kScanF3 = 61;
constexpr uint8_t kScanF4 = 62;

class OpenLogbookTest : public LogstoreDirTest {
 protected:
  void SetUp() override {
    LogstoreDirTest::SetUp();
    hl::Reset();
    Editor() = FieldEditorState{};
    Params() = ScreenParams{};
    Attrs() = ScreenAttributes{};
    MouseForget();
    Cfg() = Config{};
    Contest() = ContestSettings{};
    Clock() = ClockState{};
    Program().logbookName.clear();
  }
  static bool RowHas(int row, const std::string& text) {
    return hl::RowText(row).find(text) != std::string::npos;
  }
  static std::vector<LogRecord> Qsos(std::initializer_list<const char*> calls) {
    std::vector<LogRecord> recs;
    for (const char* c : calls) recs.push_back(Qso(c));
    return recs;
  }
  // A file of n records with real callsigns, written in one piece.
  static void WriteBigLog(const std::string& file, int n) {
    std::string rec = EncodeRecord(Qso("W1AW"));
    std::string bytes;
    bytes.reserve(static_cast<size_t>(n) * 166);
    for (int i = 0; i < n; ++i) bytes += rec;
    std::ofstream(file, std::ios::binary) << bytes;
  }
};

TEST_F(OpenLogbookTest, EnterOnTheDefaultCreatesTheLogbook) {
  hl::PushEnter();
  hl::PushText("Y");
  EXPECT_EQ(OpenOrLoad(false), 0);
  EXPECT_TRUE(std::filesystem::exists("SAMPLE.LOG"));
  EXPECT_EQ(std::filesystem::file_size("SAMPLE.LOG"), 0u);
  EXPECT_EQ(Log().lastLoadedName, "SAMPLE");
  EXPECT_EQ(Program().logbookName, "SAMPLE");
  EXPECT_TRUE(platform::FileIsOpen(kLogChannel));
  EXPECT_TRUE(RowHas(13, "Create NEW file SAMPLE.LOG (Y/N)?Y"));
  EXPECT_TRUE(RowHas(2, "Entries In Log = 0"));
  EXPECT_EQ(Clock().displayMode, kClockLoading);
}

TEST_F(OpenLogbookTest, PromptScreenTexts) {
  Log().customTitle = "X";
  EXPECT_THROW(OpenOrLoad(false), hl::ScriptExhausted);
  EXPECT_EQ(hl::Text(7, 23, 36), "-- LOAD LOGBOOK ENTRIES FROM DISK --");
  EXPECT_EQ(hl::Text(9, 14, 51), "Enter an existing or new log name below, or hit \x11\xC4\xD9");
  EXPECT_EQ(hl::Text(10, 14, 51), "to load the file shown.   Hit a Function Key listed");
  EXPECT_EQ(hl::Text(11, 14, 27), "below for other features...");
  EXPECT_EQ(hl::Text(14, 28, 26), "Enter logbook name: SAMPLE");
  EXPECT_EQ(hl::Text(20, 5, 14), "<F1> = CONTEST");
  EXPECT_EQ(hl::Text(21, 5, 20), "<F2> = CONFIGURATION");
  EXPECT_EQ(hl::Text(22, 5, 30), "<F3> = SHOW AVAILABLE LOGBOOKS");
  EXPECT_EQ(hl::Text(23, 5, 25), "<F4> = RENAME TRACK FIELD");   // no .TRK file: "TRACK"
  EXPECT_EQ(hl::Text(25, 40, 41), "\xB5 Memory enough for 32767 more QSOs \xC6\xCD\xCD\xCD\xCD");
  EXPECT_EQ(hl::AttrAt(7, 23), Attrs().highlight);
}

TEST_F(OpenLogbookTest, TypedNamesLoadTheRightFile) {
  struct Case { const char* typed; const char* disk; const char* loaded; };
  const Case cases[] = {
      {"MYLOG.DAT", "MYLOG.LOG", "MYLOG"},
      {"lower", "lower.log", "LOWER"},          // typed in upper case, found whatever the case
      {"MY LOG2", "MYLOG2.LOG", "MYLOG2"},       // blanks removed from the file name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    hl::Reset();
    Log() = LogStore{};
    Program().logbookName.clear();
    Cfg().logbookName = "A";   // typing overwrites the default: keep it shorter
    WriteLog(c.disk, Qsos({"DL1AA", "G4BBB", "JA1CCC"}));
    hl::PushText(c.typed);
    hl::PushEnter();
    EXPECT_EQ(OpenOrLoad(false), 3);
    EXPECT_EQ(Log().lastLoadedName, c.loaded);
    EXPECT_EQ(Log().index[3].callsign, "JA1CCC      ");
    EXPECT_TRUE(RowHas(14, std::string(" Loading ") + c.loaded + ".LOG..."));
    EXPECT_EQ(hl::Text(9, 15, 51), std::string(51, '\xB2'));   // the full progress bar
    EXPECT_TRUE(RowHas(2, "Entries In Log = 3"));
    EXPECT_EQ(hl::Text(25, 59, 22), " 32764 more QSOs \xC6\xCD\xCD\xCD\xCD");
    platform::FileCloseAll();
  }
}

TEST_F(OpenLogbookTest, MissingDirectoryIsOfferedThenTheFile) {
  hl::PushText("NEWDIR/LOG1");
  hl::PushEnter();
  hl::PushText("Y");        // create the directory: back to the prompt with the same name
  hl::PushWaitMs(300);      // keys during the answer's pause are thrown away
  hl::PushEnter();
  hl::PushText("Y");        // create the file
  EXPECT_EQ(OpenOrLoad(false), 0);
  EXPECT_TRUE(std::filesystem::is_directory("NEWDIR"));
  EXPECT_TRUE(std::filesystem::exists("NEWDIR/LOG1.LOG"));
  EXPECT_EQ(Log().lastLoadedName, "NEWDIR/LOG1");
}

TEST_F(OpenLogbookTest, NestedDirectoryIsMadeWithItsParents) {
  hl::PushText("TOP/MID/LOG1");
  hl::PushEnter();
  hl::PushText("Y");
  hl::PushWaitMs(300);
  hl::PushEnter();
  hl::PushText("Y");
  EXPECT_EQ(OpenOrLoad(false), 0);
  EXPECT_TRUE(std::filesystem::exists("TOP/MID/LOG1.LOG"));
  EXPECT_EQ(Log().lastLoadedName, "TOP/MID/LOG1");
}

TEST_F(OpenLogbookTest, DirectoryThatCannotBeMadeSaysWhy) {
  TempDir::Write("PLAIN", "a file where a directory should be");
  hl::PushText("PLAIN/SUB/LOG1");
  hl::PushEnter();
  hl::PushText("Y");
  EXPECT_THROW(OpenOrLoad(false), hl::ScriptExhausted);
  EXPECT_TRUE(RowHas(13, "Directory NOT created: Error Code 76"));
  EXPECT_EQ(hl::Tones().back().hertz, 750);
}

// A name whose file part is empty is refused as a blank one: no hidden ".LOG" or ".NOT".
TEST_F(OpenLogbookTest, NameEndingInASeparatorOpensNothing) {
  std::filesystem::create_directory("NEWDIR");
  for (bool given : {false, true}) {
    SCOPED_TRACE(given ? "on the command line" : "typed");
    hl::Reset();
    Program().logbookName = "NEWDIR/";
    if (!given) {
      hl::PushText("NEWDIR/");
      hl::PushEnter();
      hl::PushText("Y");
    }
    EXPECT_THROW(OpenOrLoad(given), hl::ScriptExhausted);
    EXPECT_FALSE(RowHas(13, "Create NEW"));
    EXPECT_TRUE(std::filesystem::is_empty("NEWDIR"));
    EXPECT_TRUE(Log().lastLoadedName.empty());
  }
}

TEST_F(OpenLogbookTest, DeclinedQuestionsReturnToThePromptWithTheName) {
  hl::PushText("NODIR/LOG1");
  hl::PushEnter();
  hl::PushText("N");
  EXPECT_THROW(OpenOrLoad(false), hl::ScriptExhausted);
  EXPECT_FALSE(std::filesystem::exists("NODIR"));
  EXPECT_TRUE(RowHas(14, "Enter logbook name: NODIR/LOG1"));

  hl::Reset();
  Program().logbookName.clear();
  Cfg().logbookName = "A";
  hl::PushText("NOFILE");
  hl::PushEnter();
  hl::PushText("N");
  EXPECT_THROW(OpenOrLoad(false), hl::ScriptExhausted);
  EXPECT_FALSE(std::filesystem::exists("NOFILE.LOG"));
  EXPECT_TRUE(Log().lastLoadedName.empty());
}

TEST_F(OpenLogbookTest, EscAtTheFirstPromptStaysOnTheScreen) {
  hl::PushEsc();
  hl::PushEnter();
  hl::PushText("Y");
  EXPECT_EQ(OpenOrLoad(false), 0);   // the Esc only redrew; the Enter after it loaded
  EXPECT_EQ(Log().lastLoadedName, "SAMPLE");
}

TEST_F(OpenLogbookTest, EscWithALoadedLogbookKeepsIt) {
  WriteLog("FIRST.LOG", Qsos({"K1A", "K1B"}));
  Program().logbookName = "FIRST";
  EXPECT_EQ(OpenOrLoad(true), 2);

  WriteLog("BAD.LOG", {}, "short");
  hl::PushText("BAD");
  hl::PushExtended(platform::kScanDel);   // the rest of "FIRST"
  hl::PushExtended(platform::kScanDel);
  hl::PushEnter();           // not whole records: the cut is offered
  hl::PushText("N");         // declined: refused
  hl::PushWaitMs(300);       // keys during the answer's pause are thrown away
  hl::PushEsc();
  EXPECT_EQ(OpenOrLoad(false), 2);
  EXPECT_EQ(Log().lastLoadedName, "FIRST");
  EXPECT_EQ(Program().logbookName, "FIRST");
  EXPECT_EQ(Log().index[2].callsign, "K1B         ");
  EXPECT_EQ(platform::FileLength(kLogChannel), 2 * 166);   // channel 1 is the kept logbook
}

TEST_F(OpenLogbookTest, RefusedFilesShowTheReadError) {
  struct Case { const char* name; int records; const char* tail; };
  const Case cases[] = {
      {"ODD", 2, "x"},             // not a multiple of 166, and the cut declined
      {"FULL", 32767, ""},         // as many records as the count can hold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hl::Reset();
    hl::ClearTones();
    Log() = LogStore{};
    WriteBigLog(std::string(c.name) + ".LOG", c.records);
    if (*c.tail) std::ofstream(std::string(c.name) + ".LOG", std::ios::app) << c.tail;
    Program().logbookName = c.name;
    if (*c.tail) hl::PushText("N");
    EXPECT_THROW(OpenOrLoad(true), hl::ScriptExhausted);   // the prompt came back
    EXPECT_TRUE(RowHas(13, std::string("Error Reading File ") + c.name + "..."));
    EXPECT_FALSE(Program().nameGiven);
    EXPECT_EQ(Log().count, 0);
    EXPECT_TRUE(Log().lastLoadedName.empty());
    ASSERT_FALSE(hl::Tones().empty());
    EXPECT_EQ(hl::Tones().back().hertz, 750);
  }
  EXPECT_FALSE(std::filesystem::exists("ODD.CUT"));
  EXPECT_EQ(std::filesystem::file_size("ODD.LOG"), 2u * 166 + 1);   // never cut unasked
}

TEST_F(OpenLogbookTest, MemoryBoundaryAcceptsOneFewerThanFits) {
  EXPECT_EQ(FreeQsoRoom(), 32767);
  EXPECT_TRUE(LogFitsInMemory(32766LL * 166));
  EXPECT_FALSE(LogFitsInMemory(32767LL * 166));
  EXPECT_FALSE(LogFitsInMemory(10LL * 166 + 1));
  Log().count = 100;                      // the figure shrinks, the bound stays
  EXPECT_EQ(FreeQsoRoom(), 32667);
  EXPECT_TRUE(LogFitsInMemory(32766LL * 166));
  EXPECT_FALSE(LogFitsInMemory(32767LL * 166));
  Log().count = 0;

  WriteBigLog("BIG.LOG", 32766);
  Program().logbookName = "BIG";
  EXPECT_EQ(OpenOrLoad(true), 32766);
  EXPECT_EQ(FreeQsoRoom(), 1);
}

TEST_F(OpenLogbookTest, FreeSlotsAreLeftOutAndLastEntryShowsTheLastCall) {
  WriteLog("SLOTS.LOG", Qsos({"K1A", "VE3XYZ", "", ""}));
  Program().logbookName = "SLOTS";
  EXPECT_EQ(OpenOrLoad(true), 2);
  LogbookFrame(true);
  EXPECT_EQ(hl::Text(2, 3, 18), "Entries In Log = 2");
  EXPECT_EQ(hl::Text(2, 60, 19), "Last Entry = VE3XYZ");   // ends at column 78
  EXPECT_EQ(hl::Text(2, 79, 1), " ");
}

TEST_F(OpenLogbookTest, HighestNotepadOfTheLoadedLogbook) {
  WriteLog("NOTES.LOG", {Qso("K1A", 0), Qso("K1B", 12), Qso("K1C", 5)});
  Program().logbookName = "NOTES";
  OpenOrLoad(true);
  EXPECT_EQ(Log().highestNotepad, 12);
}

TEST_F(OpenLogbookTest, YearlyNameWhenTheConfiguredNameIsBlank) {
  hl::Reset({1999, 7, 4, 10, 0, 0, 0, 0});
  Cfg().logbookName = "";
  hl::PushEnter();
  hl::PushText("Y");
  EXPECT_EQ(OpenOrLoad(false), 0);
  EXPECT_TRUE(std::filesystem::exists("1999LOG.LOG"));
}

TEST_F(OpenLogbookTest, F1SwitchesToContestModeAndItsLogbook) {
  hl::PushExtended(kScanF1);
  hl::PushEsc();   // leaves the contest setup screen
  EXPECT_THROW(OpenOrLoad(false), hl::ScriptExhausted);
  EXPECT_TRUE(Program().contestMode);
  EXPECT_TRUE(RowHas(14, "Enter logbook name: 160CW"));
  EXPECT_EQ(hl::Text(25, 3, 16), "\xB1 CONTEST MODE \xB1");
}

TEST_F(OpenLogbookTest, F4RenamesTheCustomFieldOfTheDefaultLogbook) {
  hl::PushExtended(kScanF4);
  hl::PushText("iota");
  hl::PushExtended(platform::kScanDel);   // the old title was longer
  hl::PushEnter();
  EXPECT_THROW(OpenOrLoad(false), hl::ScriptExhausted);
  EXPECT_EQ(FileBytes("SAMPLE.TRK"), "IOTA\r\n");
  EXPECT_EQ(Log().customTitle, "IOTA");
  EXPECT_EQ(hl::Text(23, 5, 25), "<F4> = RENAME IOTA FIELD ");
  EXPECT_EQ(ReadCustomTitle("SAMPLE"), "IOTA");
  EXPECT_EQ(ReadCustomTitle("OTHER"), "TRACK");
}

TEST_F(OpenLogbookTest, ACustomTitleFileIsReadAsOneLineOfAtMostTenCharacters) {
  struct Case { const char* bytes; const char* title; };
  const Case cases[] = {
      {"DOK\r\n", "DOK"},
      {"IOTA", "IOTA"},                                  // no line end
      {"ONE\nTWO\r\n", "ONE"},                          // only the first line
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n", "ABCDEFGHIJ"},  // cut to what F4 can type
      {"\r\n", ""},
  };
  for (const Case& c : cases) {
    std::ofstream("SAMPLE.TRK", std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(ReadCustomTitle("SAMPLE"), c.title) << c.bytes;
  }
}

TEST_F(OpenLogbookTest, SerialNumberQuestionInContestMode) {
  struct Case { const char* typed; int expected; };
  const Case cases[] = {
      {"", 3},        // Enter takes the count + 1 shown
      {"17", 17},
      {"4.6", 5},     // rounded
      {"abc", 3},     // no number: keep the one offered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    hl::Reset();
    Log() = LogStore{};
    WriteLog("160CW.LOG", Qsos({"K1A", "K1B"}));
    Program().contestMode = true;
    Contest().serialNumber = -1;
    Program().logbookName = "160CW";
    hl::PushText(c.typed);
    hl::PushEnter();
    EXPECT_EQ(OpenOrLoad(true), 2);
    EXPECT_EQ(Contest().serialNumber, c.expected);
    EXPECT_EQ(hl::Text(14, 15, 42), "What is the next SERIAL NUMBER to be sent?");
  }
}

TEST_F(OpenLogbookTest, FrameTexts) {
  Cfg().callsign = "W9XYZ";
  Log().count = 0;
  Clock().boxOn = true;
  LogbookFrame(true);
  const std::string title = " W9XYZ Amateur Radio Logbook ";
  EXPECT_EQ(hl::Text(1, 41 - static_cast<int>(title.size()) / 2, title.size()), title);
  EXPECT_EQ(hl::AttrAt(1, 30), Attrs().highlight);
  EXPECT_EQ(hl::Text(2, 3, 18), "Entries In Log = 0");
  EXPECT_FALSE(RowHas(2, "Last Entry"));
  EXPECT_EQ(hl::Text(25, 1, 67), std::string(67, '\xCD'));
  EXPECT_NE(hl::Text(1, 1, 1), " ");       // the box of rows 1 to 3
  EXPECT_NE(hl::Text(24, 68, 1), " ");     // the clock box
  EXPECT_FALSE(RowHas(25, "CONTEST MODE"));

  // Not full: only the title line is drawn over what is there.
  hl::Reset();
  Clock().boxOn = false;
  LogbookFrame(false);
  EXPECT_EQ(hl::RowText(2), std::string(80, ' '));
  EXPECT_TRUE(RowHas(1, title));
}

TEST_F(OpenLogbookTest, F3ChoosesALogbookFromTheList) {
  WriteLog("ALPHA.LOG", Qsos({"K1A", "K1B"}));
  WriteLog("BETA.LOG", Qsos({"K2A"}));
  hl::PushExtended(kScanF3);
  hl::PushEsc();                 // leaving the list changes nothing
  hl::PushWaitMs(300);
  hl::PushExtended(kScanF3);
  hl::PushEnter();               // the first name in the list
  EXPECT_EQ(OpenOrLoad(false), 2);
  EXPECT_EQ(Log().lastLoadedName, "ALPHA");
  EXPECT_FALSE(Program().nameGiven);
}

// A logbook another program holds is refused in the prompt's own style, with the holder's
// process id, and nothing is written into its files.
TEST_F(OpenLogbookTest, HeldLogbookIsRefusedWithTheHoldersProcessId) {
  WriteLog("HELD.LOG", Qsos({"K1A", "K1B"}));
  const std::string before = FileBytes("HELD.LOG");
  int holder = open("HELD.LOG", O_RDONLY);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  Program().logbookName = "HELD";
  EXPECT_THROW(OpenOrLoad(true), hl::ScriptExhausted);
  const std::string refusal = "File HELD.LOG in use by process " + std::to_string(getpid());
  EXPECT_EQ(hl::Text(13, 28, static_cast<int>(refusal.size()) + 1), refusal + " ");
  EXPECT_EQ(hl::Tones().back().hertz, 750);
  EXPECT_TRUE(Log().lastLoadedName.empty());
  EXPECT_EQ(FileBytes("HELD.LOG"), before);
  EXPECT_FALSE(std::filesystem::exists("HELD.NOT"));
  EXPECT_TRUE(RowHas(14, "Enter logbook name: "));

  close(holder);                 // the other program has ended
  hl::Reset();
  Program().logbookName = "HELD";
  EXPECT_EQ(OpenOrLoad(true), 2);
  holder = open("HELD.LOG", O_RDONLY);
  EXPECT_NE(flock(holder, LOCK_EX | LOCK_NB), 0) << "now this program holds it";
  close(holder);
  platform::UnlockWriting();
}

// The file selector may change the directory; the loaded logbook stays the file it was
// loaded from, and the next QSO goes there.
TEST_F(OpenLogbookTest, LoadedLogbookStaysBoundToItsDirectory) {
  WriteLog("BOUND.LOG", Qsos({"K1A"}));
  std::filesystem::create_directory("ELSEWHERE");
  Program().logbookName = "BOUND";
  ASSERT_EQ(OpenOrLoad(true), 1);
  ASSERT_TRUE(platform::ChangeDirectory("ELSEWHERE"));
  platform::FileCloseAll();
  OpenLogFiles();                // as each pass of the main menu does
  Log().buffers[kEntryBuffer] = Qso("G3XYZ");
  AppendQso('E', "CW");
  ASSERT_TRUE(platform::ChangeDirectory(".."));
  EXPECT_EQ(Callsigns("BOUND.LOG"), (std::vector<std::string>{"K1A", "G3XYZ"}));
  EXPECT_TRUE(std::filesystem::is_empty("ELSEWHERE"));
  platform::UnlockWriting();
}

// Temporaries of the program's own rewrites, left by a kill, go when the logbook is opened.
TEST_F(OpenLogbookTest, StaleRewriteTemporariesGoWhenTheLogbookIsOpened) {
  WriteLog("TEMPS.LOG", Qsos({"K1A"}));
  for (const char* name : {".TEMPS.LOG.x1Y2z3", ".TEMPS.BAK.AbCdEf", ".OTHER.LOG.x1Y2z3", "NOTES.TXT"})
    TempDir::Write(name, std::string(166, 'x'));
  Program().logbookName = "TEMPS";
  ASSERT_EQ(OpenOrLoad(true), 1);
  EXPECT_FALSE(std::filesystem::exists(".TEMPS.LOG.x1Y2z3"));
  EXPECT_FALSE(std::filesystem::exists(".TEMPS.BAK.AbCdEf"));
  EXPECT_TRUE(std::filesystem::exists(".OTHER.LOG.x1Y2z3"));
  EXPECT_TRUE(std::filesystem::exists("NOTES.TXT"));
  platform::UnlockWriting();
}

// A directory that may not be written: the logbook is opened without its notepad file, and
// one whose file may only be read is loaded with saving refused and said so.
TEST_F(OpenLogbookTest, ReadOnlyLogbookLoadsWithSavingRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only files and directories";
  WriteLog("RO.LOG", Qsos({"K1A"}));
  const std::string before = FileBytes("RO.LOG");
  chmod("RO.LOG", 0444);
  chmod(".", 0555);
  Program().logbookName = "RO";
  EXPECT_EQ(OpenOrLoad(true), 1);
  EXPECT_EQ(Program().pendingMessage, "READ-ONLY: saving refused");
  Log().buffers[kEntryBuffer] = Qso("G3XYZ");
  try {
    AppendQso('E', "CW");
    ADD_FAILURE() << "saved";
  } catch (const platform::ProgramError& e) {
    EXPECT_EQ(e.number, platform::kErrPermissionDenied);
  }
  chmod(".", 0755);
  EXPECT_EQ(FileBytes("RO.LOG"), before);
  EXPECT_FALSE(std::filesystem::exists("RO.NOT"));
  platform::UnlockWriting();
}

TEST_F(OpenLogbookTest, F2WithALoadedLogbookReturnsWithoutLoading) {
  WriteLog("FIRST.LOG", Qsos({"K1A", "K1B"}));
  Program().logbookName = "FIRST";
  ASSERT_EQ(OpenOrLoad(true), 2);
  WriteLog("FIRST.LOG", Qsos({"K1A", "K1B", "K1C"}));   // changed on disk: not read again
  hl::PushExtended(kScanF2);
  hl::PushEsc();                                      // leaves the setup screen
  EXPECT_EQ(OpenOrLoad(false), 2);
  EXPECT_EQ(Log().lastLoadedName, "FIRST");
  EXPECT_TRUE(std::filesystem::exists("LOG-WBL.CFG"));   // the setup screen ran and saved
}

TEST_F(OpenLogbookTest, DeclinedNewFileOfAGivenNameIsAskedOnlyOnce) {
  Program().logbookName = "GIVEN";
  hl::ClearTones();
  hl::PushText("N");
  EXPECT_THROW(OpenOrLoad(true), hl::ScriptExhausted);   // now waiting at the prompt
  int questions = 0;
  for (const auto& t : hl::Tones()) questions += t.hertz == 2000;
  EXPECT_EQ(questions, 1);
  EXPECT_FALSE(Program().nameGiven);
  EXPECT_TRUE(RowHas(14, "Enter logbook name: GIVEN"));
  EXPECT_FALSE(std::filesystem::exists("GIVEN.LOG"));
}

TEST_F(OpenLogbookTest, ContestModeLoadClassifiesAndEscDoesNotLeave) {
  LogRecord phone = Qso("K1A");
  phone.frequency = FitField("7.150", 9);
  phone.mode = FitField("LSB", 4);
  WriteLog("160CW.LOG", {Qso("K1B"), phone});
  Program().contestMode = true;
  Program().logbookName = "160CW";
  ASSERT_EQ(OpenOrLoad(true), 2);
  EXPECT_EQ(Log().index[2].band, 'C');              // 7.150 is on 40 metres
  EXPECT_EQ(Log().index[2].modeClass, "Ph");        // LSB is phone

  hl::PushEsc();   // in contest mode Esc only redraws, even with a logbook loaded
  EXPECT_THROW(OpenOrLoad(false), hl::ScriptExhausted);
  EXPECT_TRUE(RowHas(14, "Enter logbook name: 160CW"));
}

TEST_F(OpenLogbookTest, LoadIndexesEveryRecordAcrossTheFileReads) {
  // 1000 QSOs and three free slots: more than two reads of the file. Each
  // QSO's callsign holds its number; one note at 800.
  std::vector<LogRecord> recs;
  for (int n = 1; n <= 1000; ++n) recs.push_back(Qso("K" + std::to_string(n), n == 800 ? 77 : 0));
  for (int n = 0; n < 3; ++n) {
    LogRecord freeSlot = Qso("");
    freeSlot.name = FitField("FREE" + std::to_string(n), 10);
    recs.push_back(freeSlot);
  }
  WriteLog("BIG.LOG", recs);
  Cfg().logbookName = "A";
  hl::PushText("BIG");
  hl::PushEnter();
  EXPECT_EQ(OpenOrLoad(false), 1000);
  ASSERT_EQ(Log().count, 1000);
  for (int n : {1, 2, 393, 394, 395, 396, 787, 788, 789, 999, 1000})
    EXPECT_EQ(Log().index[n].callsign, FitField("K" + std::to_string(n), 12)) << n;
  EXPECT_EQ(Log().highestNotepad, 77);
  EXPECT_EQ(Log().buffers[kWorkBuffer].name, FitField("FREE2", 10));   // the last record read
  EXPECT_EQ(hl::Text(9, 15, 51), std::string(51, '\xB2'));
}

// A save cut short by a power cut leaves part of a record at the end. The cut is asked for,
// the incomplete bytes are kept in NAME.CUT (after any kept before) and every whole record
// is loaded.
TEST_F(OpenLogbookTest, AnIncompleteLastRecordIsCutOnlyWhenAskedAndKept) {
  const std::string whole = EncodeRecord(Qso("K1A")) + EncodeRecord(Qso("K1B"));
  for (int extra : {1, 83, 165}) {
    SCOPED_TRACE(extra);
    hl::Reset();
    Log() = LogStore{};
    std::string tail = EncodeRecord(Qso("K1C")).substr(0, static_cast<size_t>(extra));
    tail[0] = static_cast<char>('a' + extra % 26);   // each run's bytes are told apart
    std::ofstream("CUT.LOG", std::ios::binary | std::ios::trunc) << whole << tail;
    const std::string keptBefore = extra == 1 ? "" : FileBytes("CUT.CUT");
    Program().logbookName = "CUT";
    hl::PushText("Y");
    EXPECT_EQ(OpenOrLoad(true), 2);
    EXPECT_TRUE(RowHas(12, "LAST RECORD INCOMPLETE (" + std::to_string(extra) + " bytes) -"));
    EXPECT_TRUE(RowHas(13, "cut it and keep the cut bytes in CUT.CUT (Y/N)?Y"));
    EXPECT_EQ(FileBytes("CUT.LOG"), whole);
    EXPECT_EQ(FileBytes("CUT.CUT"), keptBefore + tail);
    EXPECT_EQ(Log().index[2].callsign, "K1B         ");
    platform::UnlockWriting();
  }
}

TEST_F(OpenLogbookTest, AnIncompleteRecordOfAHeldLogbookIsNotOffered) {
  const std::string bytes = EncodeRecord(Qso("K1A")) + "partial";
  std::ofstream("HELD.LOG", std::ios::binary) << bytes;
  const int holder = open("HELD.LOG", O_RDONLY);   // another copy, maybe writing it now
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
  Program().logbookName = "HELD";
  EXPECT_THROW(OpenOrLoad(true), hl::ScriptExhausted);
  EXPECT_TRUE(RowHas(13, "File HELD.LOG in use by process " + std::to_string(getpid())));
  EXPECT_FALSE(RowHas(12, "INCOMPLETE"));
  EXPECT_EQ(FileBytes("HELD.LOG"), bytes);
  EXPECT_FALSE(std::filesystem::exists("HELD.CUT"));
  close(holder);
}

}  // namespace
