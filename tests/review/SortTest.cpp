// SPDX-License-Identifier: MIT
// The sort: keys by field kind with the frequency and date-time texts, the heap sort, the
// orders by callsign, frequency and date-time, the .IDX bytes, the sort screen with its
// declined and accepted saves, a log of one entry, a sort whose .IDX cannot be written, keys
// with code page 437 letters, the views and deletions in sorted order, and a save killed
// part-way.
#include <algorithm>
#include <filesystem>

#include "ReviewTestSupport.h"
#include "platform/Errors.h"
#include "openlogbook/LogbookFrame.h"
#include "review/Sort.h"
#include "support/FileSizeLimit.h"

namespace {

using platform::headless::PushText;
using platform::headless::Text;

// Day 33958 is 20 Dec 1992.
constexpr double kDay = 33958;

LogRecord At(const std::string& call, double startTime) {
  LogRecord rec;
  rec.callsign = FitField(call, 12);
  rec.startTime = startTime;
  rec.endTime = startTime;
  rec.frequency = FitField("14.025", 9);
  rec.mode = FitField("CW", 4);
  return rec;
}

std::vector<std::string> IndexCalls() {
  std::vector<std::string> calls;
  for (int n = 1; n <= Log().count; ++n) calls.push_back(RightTrim(Log().index[n].callsign));
  return calls;
}

class SortTest : public ReviewTest {
 protected:
  // A yes/no answer typed once the question is shown, and the pause after it.
  static void Answer(const char* key) {
    LaterText(key);
    platform::headless::PushWaitMs(400);
  }
  static void SortBy(int kind, const std::string& name) {
    SortProgress quiet;
    SortEntries(kind, name, quiet);
  }
  static std::vector<std::string> FileCalls() {
    std::vector<std::string> calls;
    for (const LogRecord& rec : FileRecords("TEST.LOG")) calls.push_back(RightTrim(rec.callsign));
    return calls;
  }
};

TEST(SortKeyTest, DateTimeTextHasSixteenSignificantDigitsAndNoTrailingZeros) {
  struct Case { double value; const char* text; };
  const Case cases[] = {
      {0, "0"},
      {0.25, "0.25"},
      {kDay, "33958"},
      {kDay + 0.25, "33958.25"},
      {kDay + 1.0 / 1024, "33958.0009765625"},
      {kDay + 1.0 / 8192, "33958.00012207031"},    // 33958.0001220703125 rounded down
      {kDay + 1.0 / 16384, "33958.00006103516"},   // 33958.00006103515625 rounded up
      {2.0 / 3, "0.6666666666666666"},
      {-1.5, "-1.5"},
      {-53688, "-53688"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateTimeKeyText(c.value), c.text) << c.value;
}

TEST(SortKeyTest, FrequencyKeepsWholeMegahertzAndOneDecimalZeroPadded) {
  struct Case { const char* field; const char* normalised; };
  const Case cases[] = {
      {"14.025", "014.0"}, {"7.040", "007.0"}, {"144.200", "144.2"}, {"14", "0014 "},
      {"3.5", "003.5"},    {"1296.100", "1296.1"}, {"10368.000", "10368.0"},
      {"", "0000 "},       {"7.", "007. "},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseFrequency(c.field), c.normalised) << c.field;
}

TEST(SortKeyTest, KeyIsTheFieldTextThenTheDateTimeInSixteenCharacters) {
  LogRecord rec = At("Q9ABC", kDay + 0.25);
  rec.name = FitField("SMITH", 10);
  rec.city = FitField("PITTSBURGH", 15);
  rec.state = FitField("PA", 3);
  rec.country = FitField("USA", 20);
  rec.qslStatus = "X";
  rec.custom = FitField("FN20", 12);
  rec.info = FitField("A VERY LONG INFORMATION TEXT", 36);
  const char* const expected[] = {
      "Q9ABC33958.25   ",   // 1 CALLSIGN
      "SMITH33958.25   ",   // 2 NAME
      "33958.25        ",   // 3 DATE & TIME
      "014.033958.25   ",   // 4 FREQUENCY
      "CW33958.25      ",   // 5 MODE
      "PITTSBURGH33958.",   // 6 CITY
      "PA33958.25      ",   // 7 STATE
      "USA33958.25     ",   // 8 COUNTRY
      "X33958.25       ",   // 9 QSL STATUS
      "FN2033958.25    ",   // 10 custom field
      "A VERY LONG INFO",   // 11 INFO
  };
  for (int kind = 1; kind <= 11; ++kind) EXPECT_EQ(SortKey(kind, rec), expected[kind - 1]) << kind;
  rec.frequency = FitField("14", 9);
  EXPECT_EQ(SortKey(4, rec), "001433958.25    ");
  rec.startTime = kDay + 14.0 / 24;
  EXPECT_EQ(SortKey(1, rec), "Q9ABC33958.58333");
  rec.qslStatus = " ";
  EXPECT_EQ(SortKey(9, rec), "33958.5833333333");
}

TEST(SortHeapTest, OrdersDistinctKeysAscendingWithTheirNumbers) {
  for (int count : {2, 3, 7, 64, 1000}) {
    std::vector<SortKeyText> keys(count + 1);
    std::vector<int16_t> numbers(count + 1, 0);
    uint32_t seed = 12345;
    for (int i = 1; i <= count; ++i) {
      seed = seed * 1103515245u + 12345u;
      std::string text = FitField(std::to_string(seed % 100000) + "#" + std::to_string(i), 16);
      std::copy(text.begin(), text.end(), keys[i].begin());
      numbers[i] = static_cast<int16_t>(i);
    }
    const std::vector<SortKeyText> original = keys;
    std::vector<SortKeyText> expected(original.begin() + 1, original.end());
    std::sort(expected.begin(), expected.end());
    SortProgress quiet;
    HeapSort(keys, numbers, count, quiet);
    SCOPED_TRACE(count);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), keys.begin() + 1));
    for (int i = 1; i <= count; ++i) EXPECT_EQ(original[numbers[i]], keys[i]) << i;
  }
}

TEST_F(SortTest, OrdersByCallsignFrequencyAndDateTime) {
  struct Case {
    const char* name;
    int kind;
    std::vector<LogRecord> records;
    std::vector<int16_t> order;   // record numbers in sorted order
  };
  auto freq = [](const char* f, double t) {
    LogRecord rec = At("K" + std::to_string(static_cast<int>(t) % 100), t);
    rec.frequency = FitField(f, 9);
    return rec;
  };
  const Case cases[] = {
      {"digits before letters, the same call by date", 1,
       {At("QA1ABC", kDay), At("Q9ABC", kDay + 2), At("Q1ABC", kDay + 5), At("Q9ABC", kDay + 1)},
       {3, 4, 2, 1}},
      {"bands in order, one 100 kHz step by date-time", 4,
       {freq("144.200", kDay + 1), freq("14.090", kDay + 2), freq("7.040", kDay + 3),
        freq("14.020", kDay + 4)},
       {3, 2, 4, 1}},
      {"the date-time alone", 3,
       {At("A1", kDay + 0.75), At("B2", kDay - 400), At("C3", kDay + 0.5), At("D4", kDay)},
       {2, 4, 3, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteLog(c.records);
    const std::string before = FileBytes("TEST.LOG");
    SortBy(c.kind, "FIELD");
    EXPECT_EQ(Log().sortIndex, c.order);
    EXPECT_TRUE(Log().sorted);
    EXPECT_EQ(Log().sortFieldName, "FIELD");
    std::vector<std::string> calls;
    for (int16_t n : c.order) calls.push_back(RightTrim(c.records[n - 1].callsign));
    EXPECT_EQ(IndexCalls(), calls);
    std::string idx;
    for (int16_t n : c.order) idx += {static_cast<char>(n), '\0'};
    EXPECT_EQ(FileBytes("TEST.IDX"), idx);
    EXPECT_EQ(FileBytes("TEST.LOG"), before);   // no record moves
    EXPECT_TRUE(platform::FileIsOpen(kSortChannel));
    TearDown();
  }
}

TEST_F(SortTest, KeysCompareAsUnsignedByteCodesSoCodePageLettersComeAfterZ) {
  // Names in file order: Ä (0x8E), Z, ß (0xE1), A, é (0x82), Ö (0x99), a (0x61).
  const char* const names[] = {"\x8EGER", "ZORRO",     "\xE1TRASSE", "ALPHA",
                               ("\x82" "COLE"), "\x99STER", "alpha"};
  std::vector<LogRecord> records;
  for (const char* name : names) {
    LogRecord rec = At("K" + std::to_string(records.size() + 1), kDay);
    rec.name = FitField(name, 10);
    records.push_back(rec);
  }
  WriteLog(records);
  SortBy(2, "NAME");
  // Ascending codes: A 0x41, Z 0x5A, a 0x61, é 0x82, Ä 0x8E, Ö 0x99, ß 0xE1.
  EXPECT_EQ(Log().sortIndex, (std::vector<int16_t>{4, 2, 7, 5, 1, 6, 3}));
}

TEST_F(SortTest, IndexFileHoldsLittleEndianNumbersOneEntryPerQso) {
  // Record n gets a callsign that sorts before every earlier one.
  std::vector<LogRecord> records;
  for (int n = 1; n <= 300; ++n) {
    std::string digits = std::to_string(1000 - n);
    records.push_back(At("Q" + digits, kDay));
  }
  TempDir::Write("TEST.IDX", std::string(1000, '\x7F'));   // a longer index of an earlier sort
  WriteLog(records);
  SortBy(1, "CALLSIGN");
  const std::string idx = FileBytes("TEST.IDX");
  ASSERT_EQ(idx.size(), 600u);
  EXPECT_EQ(idx.substr(0, 4), std::string("\x2C\x01\x2B\x01", 4));   // 300, 299
  EXPECT_EQ(idx.substr(596), std::string("\x02\x00\x01\x00", 4));    // 2, 1
  EXPECT_EQ(RecordNumberFor(1), 300);
}

TEST_F(SortTest, ScreenAsksReadyAndDecliningTheSaveKeepsTheFileAndTheSortedView) {
  WriteLog({At("W9ZZ", kDay), At("K1AA", kDay + 1), At("N5MM", kDay + 2)});
  const std::string before = FileBytes("TEST.LOG");
  Answer("Y");
  Answer("N");
  Sort(1, "CALLSIGN");
  EXPECT_EQ(Text(9, 12, 48), " Do you want to permanently SAVE this sorted log");
  EXPECT_EQ(Text(24, 57, 14), "Elapsed Time =");
  EXPECT_EQ(Text(24, 72, 7), "0:00:00");
  EXPECT_EQ(FileBytes("TEST.LOG"), before);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEST.BAK"));
  EXPECT_TRUE(Log().sorted);
  EXPECT_EQ(Log().sortFieldName, "CALLSIGN");
  EXPECT_EQ(IndexCalls(), (std::vector<std::string>{"K1AA", "N5MM", "W9ZZ"}));
}

TEST_F(SortTest, SortingTitleIsCentredOnRowNineInTheBlinkingAttribute) {
  struct Case { const char* name; int col; };
  const Case cases[] = {{"CALLSIGN", 32}, {"FREQUENCY", 31}, {"DATE & TIME", 30}};
  for (const Case& c : cases) {
    SetUp();
    WriteLog({At("W9ZZ", kDay), At("K1AA", kDay + 1)});
    Log().count = 29126;   // too many for the memory check, which comes after the title
    Answer("Y");
    EXPECT_THROW(Sort(1, c.name), platform::ProgramError);
    const std::string title = std::string("SORTING by ") + c.name;
    EXPECT_EQ(Text(9, c.col, static_cast<int>(title.size())), title);
    EXPECT_EQ(platform::headless::AttrAt(9, c.col), Attrs().blinkNormal);
    TearDown();
  }
}

TEST_F(SortTest, DecliningReadyChangesNothing) {
  WriteLog({At("W9ZZ", kDay), At("K1AA", kDay + 1)});
  LaterText("N");
  Sort(1, "CALLSIGN");
  EXPECT_EQ(Text(25, 65, 14), " Ready (Y/N)?N");   // the answer on the last blank
  EXPECT_FALSE(Log().sorted);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEST.IDX"));
  EXPECT_EQ(IndexCalls(), (std::vector<std::string>{"W9ZZ", "K1AA"}));
}

TEST_F(SortTest, OneEntryIsNotSortedAndNothingIsAsked) {
  WriteLog({At("W9ZZ", kDay)});
  Sort(1, "CALLSIGN");   // a question would wait for a key the script does not have
  EXPECT_EQ(Text(25, 65, 7), "       ");
  EXPECT_FALSE(Log().sorted);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "TEST.IDX"));
}

TEST_F(SortTest, PermanentSaveRewritesTheLogInSortedOrderFromTheBackup) {
  std::vector<LogRecord> records = {At("W9ZZ", kDay), At("K1AA", kDay + 1), At("N5MM", kDay + 2)};
  records[0].notepad = 4;
  WriteLog(records);
  TempDir::Write("TEST.LOG", Bytes(records) + Bytes({At("", 0)}) + "tail");   // free slot, tail
  const std::string before = FileBytes("TEST.LOG");
  Clock().boxOn = true;                  // as the main menu leaves it
  Answer("Y");
  Answer("Y");
  platform::headless::PushWaitMs(3000);  // the clock would tick over the elapsed time
  LaterEnter();
  Sort(1, "CALLSIGN");
  EXPECT_EQ(Text(11, 33, 16), "Sort finished...");
  EXPECT_EQ(Text(21, 36, 13), " HIT ANY KEY ");
  EXPECT_EQ(Text(24, 71, 8), " 0:00:00");
  EXPECT_EQ(FileBytes("TEST.LOG"),
            Bytes({records[1], records[2], records[0], At("", 0)}) + "tail");
  EXPECT_EQ(FileBytes("TEST.BAK"), before);
  EXPECT_FALSE(Log().sorted);
  const auto& tones = platform::headless::Tones();
  EXPECT_TRUE(std::any_of(tones.begin(), tones.end(),
                          [](const auto& t) { return t.hertz == 1000 && t.ticks == 1; }));
  // The index already matches the file as loaded afresh.
  const std::vector<std::string> sorted = IndexCalls();
  RebuildIndex(false);
  EXPECT_EQ(IndexCalls(), sorted);
}

TEST_F(SortTest, FailedBackupLeavesTheLogAndKeepsTheSortedView) {
  WriteLog({At("W9ZZ", kDay), At("K1AA", kDay + 1)});
  std::filesystem::create_directory(dir_ / "TEST.BAK");   // the copy cannot be made
  const std::string before = FileBytes("TEST.LOG");
  Answer("Y");
  Answer("Y");
  LaterEnter();
  Sort(1, "CALLSIGN");
  EXPECT_EQ(Text(11, 33, 20), "Could NOT Save File!");
  EXPECT_EQ(FileBytes("TEST.LOG"), before);
  EXPECT_TRUE(Log().sorted);
}

TEST_F(SortTest, MemoryCheckPassesEveryLogTheTwoByteIndexCanHold) {
  // The DOS free-memory figure refused 29,126 QSOs and more; record numbers up to 32,767 fit.
  for (int16_t count : {2, 29125, 29126, 32766, 32767}) {
    Log().count = count;
    EXPECT_NO_THROW(CheckSortMemory()) << count;
  }
}

TEST_F(SortTest, LogBeyondTheOldMemoryFigureIsSortedThroughTheScreen) {
  constexpr int kCount = 29126;
  std::vector<LogRecord> records;
  for (int n = kCount; n >= 1; --n) records.push_back(At("K" + std::to_string(100000 + n), kDay));
  WriteLog(records);
  Answer("Y");
  Answer("N");
  Sort(1, "CALLSIGN");
  ASSERT_TRUE(Log().sorted);
  ASSERT_EQ(Log().sortIndex.size(), static_cast<size_t>(kCount));
  // Written in descending order, so the first sorted entry is the last record and so on.
  EXPECT_EQ(Log().sortIndex.front(), kCount);
  EXPECT_EQ(Log().sortIndex.back(), 1);
  EXPECT_EQ(Log().index[1].callsign, FitField("K100001", 12));
  EXPECT_EQ(Log().index[kCount].callsign, FitField("K" + std::to_string(100000 + kCount), 12));
}

TEST_F(SortTest, QuickViewShowsTheSortedOrder) {
  WriteLog({At("W9ZZ", kDay), At("K1AA", kDay + 1), At("N5MM", kDay + 2)});
  SortBy(1, "CALLSIGN");
  LaterEsc();
  QuickView();
  EXPECT_EQ(RightTrim(Text(2, 16, 11)), "K1AA");
  EXPECT_EQ(RightTrim(Text(3, 16, 11)), "N5MM");
  EXPECT_EQ(RightTrim(Text(4, 16, 11)), "W9ZZ");
}

TEST_F(SortTest, QsoLoggedAfterTheSortComesLastInTheSortedView) {
  WriteLog({At("W9ZZ", kDay), At("K1AA", kDay + 1), At("N5MM", kDay + 2)});
  SortBy(1, "CALLSIGN");
  Log().buffers[kEntryBuffer] = At("AA1B", kDay + 3);
  AppendQso(' ', "CW");
  EXPECT_EQ(FileCalls(), (std::vector<std::string>{"W9ZZ", "K1AA", "N5MM", "AA1B"}));
  EXPECT_EQ(FileBytes("TEST.IDX").size(), 6u);   // beyond the index: the entry's own number
  EXPECT_EQ(RecordNumberFor(4), 4);
  LaterEsc();
  QuickView();
  EXPECT_EQ(RightTrim(Text(2, 16, 11)), "K1AA");
  EXPECT_EQ(RightTrim(Text(5, 16, 11)), "AA1B");
}

TEST_F(SortTest, DeletingInTheSortedViewDropsTheRecordShown) {
  WriteLog({At("W9ZZ", kDay), At("K1AA", kDay + 1), At("N5MM", kDay + 2), At("AA1B", kDay + 3)});
  SortBy(1, "CALLSIGN");   // AA1B, K1AA, N5MM, W9ZZ: entry 2 is record 2, entry 3 record 3
  Later(platform::kScanF1 + 1);   // F2 on entry 4, W9ZZ (record 1)
  LaterText("Y");
  platform::headless::PushWaitMs(400);
  LaterEsc();
  EditEntry(4);
  EXPECT_EQ(FileCalls(), (std::vector<std::string>{"K1AA", "N5MM", "AA1B", ""}));
  EXPECT_FALSE(Log().sorted);
  EXPECT_EQ(Log().count, 3);
}

TEST_F(SortTest, SortWhoseIndexFileCannotBeWrittenLeavesTheLogInFileOrder) {
  const std::vector<std::string> fileOrder = {"W9ZZ", "K1AA", "N5MM", "AA1B"};
  for (bool sortedBefore : {false, true}) {
    SCOPED_TRACE(sortedBefore ? "after an earlier sort" : "from file order");
    SetUp();
    WriteLog({At("W9ZZ", kDay), At("K1AA", kDay + 1), At("N5MM", kDay + 2), At("AA1B", kDay + 3)});
    if (sortedBefore) SortBy(1, "CALLSIGN");
    const std::string before = FileBytes("TEST.LOG");
    int error = 0;
    {
      FileSizeLimit full(4);   // the 8-byte .IDX does not fit, as on a full disk
      Answer("Y");
      try {
        Sort(1, "CALLSIGN");
      } catch (const platform::ProgramError& e) {
        error = e.number;
      }
    }
    EXPECT_EQ(error, platform::kErrDiskFull);
    EXPECT_FALSE(Log().sorted);
    EXPECT_EQ(IndexCalls(), fileOrder);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(RecordNumberFor(n), n);
    EXPECT_EQ(FileBytes("TEST.LOG"), before);
    LogbookFrame(true);
    EXPECT_EQ(Text(2, 62, 17), "Last Entry = AA1B");

    // The edit of a callsign opens its QSO, and the deletion removes that one.
    Later(platform::kScanF1 + 1);   // F2
    LaterText("Y");
    platform::headless::PushWaitMs(400);
    LaterEsc();
    EditByPattern("AA1B");
    EXPECT_EQ(RightTrim(Text(9, 17, 12)), "AA1B");
    EXPECT_EQ(FileCalls(), (std::vector<std::string>{"W9ZZ", "K1AA", "N5MM", ""}));
    TearDown();
  }
}

// Killed at exact bytes of the save, the logbook is the old one or the sorted one.
TEST_F(SortTest, KilledSortedSaveLeavesTheOldOrTheSortedLogbook) {
  // Calls in descending order, so the sort by callsign reverses the log.
  std::vector<LogRecord> records;
  for (int n = 3000; n >= 1; --n) records.push_back(Qso("K" + std::to_string(10000 + n), n));
  const std::string oldBytes = Bytes(records);
  std::vector<LogRecord> reversed(records.rbegin(), records.rend());
  const std::string sortedBytes = Bytes(reversed);
  // The save writes the backup and then the logbook, each as large as the log, so a kill at a
  // size below the log's lands in the backup: the logbook is then untouched. (The logbook's
  // own rewrite is the whole-file replacement whose kills CompactInterruptTest places.)
  std::vector<uint64_t> limits = KillPointsAcross(oldBytes.size(), 16);
  limits.push_back(kNoKillPoint);
  for (uint64_t limit : limits) {
    SetUp();
    WriteLog(records);
    SortProgress quiet;
    SortEntries(1, "CALLSIGN", quiet);
    const KillOutcome outcome = RunWithKillPoint(limit, [] {
      SortProgress progress;
      if (!SaveSortedLog(progress)) throw 1;
    });
    EXPECT_EQ(outcome, limit == kNoKillPoint ? KillOutcome::Finished : KillOutcome::Killed) << limit;
    if (limit != kNoKillPoint) ExpectKilledInRewriteOf("TEST.BAK", limit);
    const std::string now = FileBytes("TEST.LOG");
    EXPECT_TRUE(now == (limit == kNoKillPoint ? sortedBytes : oldBytes))
        << "a logbook of " << now.size() << " bytes after a kill at byte " << limit;
    if (limit == kNoKillPoint) EXPECT_TRUE(FileBytes("TEST.BAK") == oldBytes);
    EXPECT_TRUE(TemporariesAfterTheNextOpen().empty()) << limit;
  }
}

}  // namespace
