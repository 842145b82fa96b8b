// SPDX-License-Identifier: MIT
// The logbook print: printed bytes of single-line and detailed pages with their footers and
// form feeds, the page break before a notepad entry, the range rules and the printer fault.
#include <fstream>

#include "PrintTestSupport.h"
#include "platform/Errors.h"
#include "print/LogbookPrint.h"
#include "review/SortedLogSupport.h"

namespace {

using platform::kScanDown;
using platform::kScanF1;
using platform::kScanUp;

const std::string kCrLf = "\r\n";
// Exactly 80 columns, like each single-line entry below it.
const std::string kQuickHead =
    "DATE     TIME  STATION    FREQ  MODE SENT RCVD        QTH             NAME   QSL";
const std::string kDetailHead =
    "NO.  CALL/NAME   QTH             DATE/FREQ TIME ON/OFF  SENT/RCVD  QSL/MODE PWR ";
// The rule that closes each detailed entry, in the line-drawing dash of a graphics printer.
const std::string kSeparator(80, '\xC4');

class LogbookPrintTest : public PrintTest {
 protected:
  // Gives the log a name other than TEST, so that the footer can be seen to take its text from the
  // logbook name.
  static void WriteNamedLog(const std::string& name, const std::vector<LogRecord>& records) {
    TempDir::Write(name + ".LOG", Bytes(records));
    Program().logbookName = name;
    Log().lastLoadedName = name;
    OpenLogFiles();
    RebuildIndex(false);
  }

  // All QSOs; the ready key; the page text.
  static void PrintAll(const std::string& pageText, bool toggleFormat = false) {
    // F1 switches between the single-line and detailed formats, and it has to come before the
    // range is chosen.
    if (toggleFormat) Slow(kScanF1);
    // The bar starts on the number row, with the ALL row directly above it. These calls only queue
    // keys, so PrintAll must run before PrintOrLabels, which uses them up.
    Slow(kScanUp);
    SlowEnter();
    SlowText("x");
    platform::headless::PushWaitMs(300);
    platform::headless::PushText(pageText);
    platform::headless::PushEnter();
  }
};

TEST_F(LogbookPrintTest, SingleLinePagesHoldFiftyQsosAndEndWithTheFooter) {
  // 151 QSOs fill three pages of 50 and leave one for a fourth, which shows both a full page and
  // an unfinished one.
  WriteNamedLog("1992LOG", Calls(151));
  PrintAll("FIELD DAY");
  PrintOrLabels(OutputKind::Printer);

  std::vector<std::string> pages = Pages(Printed());
  ASSERT_EQ(pages.size(), 4u);
  // The title is centred by its length: 9 characters get 40 - 9 / 2 = 36 blanks in whole numbers.
  // The 80 dashes have no line end after them; the heading follows at once.
  const std::string head = std::string(36, ' ') + "FIELD DAY" + kCrLf + std::string(80, '-') +
                           kQuickHead + kCrLf;
  // 5 + 59 + 15 characters make 79, one less than the 80 columns.
  const std::string footer3 = "Q9WBL" + std::string(59, ' ') + "1992LOG  Page 3";
  ASSERT_EQ(footer3.size(), 79u);
  const std::string& page3 = pages[2];
  // Entries are 80 bytes each with no line ends between them; the 4 bytes are the two line ends
  // before the footer.
  ASSERT_EQ(page3.size(), head.size() + 50 * 80 + 4 + 79);
  EXPECT_EQ(page3.substr(0, head.size()), head);
  // Page 3 begins with QSO 101, after two pages of 50.
  EXPECT_EQ(page3.substr(head.size(), 80),
            "12-20-92 14:41 K101AB     14.02 CW   599  579   CITY101, PA USA       NAME101  S");
  // Row 50 of the page starts 49 * 80 bytes after the heading, and its callsign takes columns 16
  // to 26.
  EXPECT_EQ(page3.substr(head.size() + 49 * 80, 80).substr(15, 11), "K150AB     ");
  EXPECT_EQ(page3.substr(page3.size() - 83), kCrLf + kCrLf + footer3);
  EXPECT_EQ(pages[0].substr(pages[0].size() - 15), "1992LOG  Page 1");
  // The last page: its one QSO, no footer, no form feed.
  EXPECT_EQ(pages[3],
            head + "12-20-92 14:31 K151AB     14.02 CW   599  579   CITY151, PA USA       NAME151  S");
}

TEST_F(LogbookPrintTest, DetailedPagesHoldThirteenQsos) {
  WriteLog(Calls(14));
  PrintAll("LOG", true);
  PrintOrLabels(OutputKind::Printer);

  std::vector<std::string> pages = Pages(Printed());
  ASSERT_EQ(pages.size(), 2u);
  const std::string head = std::string(39, ' ') + "LOG" + kCrLf + kCrLf + kDetailHead +
                           std::string(80, '=');
  // Three lines of text and the rule, 80 bytes each.
  const size_t entry = 4 * 80;
  EXPECT_EQ(pages[0].substr(0, head.size()), head);
  // The footer follows the last rule directly, without the two line ends that the single-line
  // format has.
  EXPECT_EQ(pages[0].size(), head.size() + 13 * entry + 79);
  // Occurrences moves on one byte at a time, so a rule longer than 80 would be counted more than
  // once.
  EXPECT_EQ(Occurrences(pages[0], kSeparator), 13u);
  EXPECT_EQ(pages[0].substr(pages[0].size() - 79),
            "Q9WBL" + std::string(62, ' ') + "TEST  Page 1");
  ASSERT_EQ(pages[1].size(), head.size() + entry);
  // Each piece is one field at its width or the gap beside it, so a shifted column can be traced
  // to its field.
  EXPECT_EQ(pages[1].substr(head.size()),
            std::string(5, ' ') + "K14AB       " + "CITY14         " + " " + "12-20-92" + "  " +
                "14:14:00" + std::string(5, ' ') + "599        " + "S" + std::string(12, ' ') +
                std::string(5, ' ') + "NAME14    " + "  " + "PA  " + std::string(12, ' ') +
                "14.025   " + " " + "14:19:00" + std::string(5, ' ') + "579        " + "CW  " +
                std::string(5, ' ') + "100 " +
                "14   " + std::string(11, ' ') + " " + "USA                 " +
                std::string(6, ' ') + std::string(36, ' ') + " " + kSeparator);
  EXPECT_TRUE(Printing().detailed);   // remembered for the next run
}

TEST_F(LogbookPrintTest, NotepadEntryBelowLineFortyFourStartsANewPageWithoutFooter) {
  // Eleven plain entries use 11 * 4 = 44 lines; the twelfth is the one with a note.
  auto records = Calls(12);
  records[11].notepad = 1;
  // 480 characters are six lines of 80, so this entry needs ten lines instead of four.
  std::string note(480, ' ');
  note.replace(0, 12, "LONG CONTACT");
  std::ofstream("TEST.NOT", std::ios::binary) << note;
  WriteLog(records);
  PrintAll("", true);
  PrintOrLabels(OutputKind::Printer);

  std::vector<std::string> pages = Pages(Printed());
  ASSERT_EQ(pages.size(), 2u);
  const std::string head = std::string(40, ' ') + kCrLf + kCrLf + kDetailHead +
                           std::string(80, '=');
  EXPECT_EQ(pages[0].size(), head.size() + 11 * 4 * 80);   // eleven QSOs, no footer
  EXPECT_EQ(pages[0].find("Page"), std::string::npos);
  EXPECT_EQ(pages[1].substr(0, head.size()), head);
  // The note stands between the entry's three text lines and its closing rule, so the rule comes
  // last.
  ASSERT_EQ(pages[1].size(), head.size() + 3 * 80 + 480 + 80);
  EXPECT_EQ(pages[1].substr(head.size() + 5, 5), "K12AB");
  EXPECT_EQ(pages[1].substr(head.size() + 3 * 80 - 1, 1), "*");
  EXPECT_EQ(pages[1].substr(head.size() + 3 * 80), note + kSeparator);
}

TEST_F(LogbookPrintTest, NumberRangeRules) {
  struct Case {
    const char* name;
    std::string fromKeys;
    std::string toKeys;
    int first;   // 0: nothing printed
    int last;
  };
  // A one-digit to number is typed with a blank after it, so that the second digit of the offered
  // 30 cannot remain.
  const Case cases[] = {
      {"the offered range is the whole log", "", "", 1, 30},
      {"a to number of 0 prints to the last entry", "", "0 ", 1, 30},
      {"a from number of 0 starts at entry 1", "0", "", 1, 30},
      {"a to number above the count stops at the last entry", "", "99", 1, 30},
      {"from 5 to 7", "5", "7 ", 5, 7},
      {"a from number above the to number prints nothing", "20", "5 ", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one test body, so SetUp and TearDown are called by hand around each, to keep
    // one case's log and printed bytes out of the next.
    SetUp();
    WriteLog(Calls(30));
    SlowEnter();   // the bar starts on the number row
    SlowText(c.fromKeys);
    platform::headless::PushEnter();
    platform::headless::PushText(c.toKeys);
    platform::headless::PushEnter();
    SlowText("x");
    platform::headless::PushWaitMs(300);
    platform::headless::PushEnter();
    PrintOrLabels(OutputKind::Printer);
    if (c.first == 0) {
      EXPECT_EQ(Printed(), "");
    } else {
      // The text stands once in each single-line entry, so the count is the number of QSOs: 5 to 7
      // gives 7 - 5 + 1 = 3. The calls checked next show that they are the right ones.
      EXPECT_EQ(Occurrences(Printed(), "14.02 CW"), static_cast<size_t>(c.last - c.first + 1));
      EXPECT_NE(Printed().find(" K" + std::to_string(c.first) + "AB "), std::string::npos);
      EXPECT_NE(Printed().find(" K" + std::to_string(c.last) + "AB "), std::string::npos);
    }
    TearDown();
  }
}

TEST_F(LogbookPrintTest, NumberRangeAfterASortPrintsTheEntriesShown) {
  WriteSortedSevenQsos();
  // Without a sorted log the numbers would simply follow the file, and the result would prove
  // nothing about the order shown.
  ASSERT_TRUE(Log().sorted);
  SlowEnter();   // by number
  SlowText("2");
  platform::headless::PushEnter();
  platform::headless::PushText("4 ");
  platform::headless::PushEnter();
  SlowText("x");
  platform::headless::PushWaitMs(300);
  platform::headless::PushEnter();
  PrintOrLabels(OutputKind::Printer);
  // Numbers 2 to 4 count positions in the sorted list, both ends included.
  EXPECT_EQ(PrintedCalls(Printed()), (std::vector<std::string>{"Q1ABC", "Q9ABC", "Q9ZZ"}));
}

TEST_F(LogbookPrintTest, DateRangeTakesWholeDays) {
  auto records = Calls(5);
  // The five start times sit close around midnight: one minute before 12-20, its first and last
  // seconds, then two on 12-21. A range that ended at 00:00 of the to date would lose the third.
  records[0].startTime = DateSerial(1992, 12, 19) + TimeSerial(23, 59, 0);
  records[1].startTime = DateSerial(1992, 12, 20) + TimeSerial(0, 0, 0);
  records[2].startTime = DateSerial(1992, 12, 20) + TimeSerial(23, 59, 59);
  records[3].startTime = DateSerial(1992, 12, 21) + TimeSerial(0, 30, 0);
  records[4].startTime = DateSerial(1992, 12, 21) + TimeSerial(22, 0, 0);
  // The end moves along with the start, so that the last entry does not end before it begins.
  records[4].endTime = records[4].startTime;
  struct Case {
    const char* name;
    std::string fromKeys;
    std::string toKeys;
    std::vector<int> printed;
  };
  // Dates are typed as digits alone, in the order of the mm-dd-yy field: 122092 stands for
  // 12-20-92.
  const Case cases[] = {
      {"the offered dates cover the log, the last day to its end", "", "", {1, 2, 3, 4, 5}},
      {"one day", "122092", "122092", {2, 3}},
      {"from a day to the last", "122092", "", {2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    WriteLog(records);
    // The date row is one below the number row, where the bar starts.
    Slow(kScanDown);
    SlowEnter();
    SlowText(c.fromKeys);
    platform::headless::PushEnter();
    platform::headless::PushText(c.toKeys);
    platform::headless::PushEnter();
    SlowText("x");
    platform::headless::PushWaitMs(300);
    platform::headless::PushEnter();
    PrintOrLabels(OutputKind::Printer);
    EXPECT_EQ(Occurrences(Printed(), "14.02 CW"), c.printed.size());
    for (int n : c.printed)
      EXPECT_NE(Printed().find(" K" + std::to_string(n) + "AB "), std::string::npos) << n;
    TearDown();
  }
}

TEST_F(LogbookPrintTest, RangeScreenShowsItsRowsAndTheFormat) {
  WriteLog(Calls(30));
  // Esc leaves the range screen without a choice, and its texts can still be read afterwards.
  SlowEsc();
  PrintOrLabels(OutputKind::Printer);
  EXPECT_EQ(platform::headless::Text(10, 22, 39), "Print QSOs from number [ 1  ] to [ 30 ]");
  EXPECT_EQ(platform::headless::Text(12, 22, 41), "Print from dates [12-20-92] to [12-20-92]");
  EXPECT_EQ(platform::headless::Text(8, 22, 34), "Print ALL QSOs in the logbook file");
  EXPECT_EQ(platform::headless::Text(20, 22, 36), "SINGLE LINE... hit <F1> for DETAILED");
  EXPECT_EQ(platform::headless::Text(5, 21, 15), " Logbook Print ");
  // The bar is the row in the normal attribute, here the number row; the ALL row keeps the
  // highlight attribute.
  EXPECT_EQ(platform::headless::AttrAt(10, 19), Attrs().normal);
  EXPECT_EQ(platform::headless::AttrAt(8, 19), Attrs().highlight);
  EXPECT_EQ(Printed(), "");
}

TEST_F(LogbookPrintTest, EscapeStopsPrinting) {
  // Esc at the page text: nothing printed.
  WriteLog(Calls(3));
  Slow(kScanUp);
  SlowEnter();
  SlowText("x");
  // Range and ready key have been given by now, so this Esc meets the page text field.
  SlowEsc();
  PrintOrLabels(OutputKind::Printer);
  EXPECT_TRUE(Program().abortFlag);
  EXPECT_EQ(Printed(), "");

  // Esc at the ready key: nothing printed either, and the page text is never asked.
  SetUp();
  WriteLog(Calls(3));
  Slow(kScanUp);
  SlowEnter();
  SlowEsc();
  PrintOrLabels(OutputKind::Printer);
  EXPECT_TRUE(Program().abortFlag);
  EXPECT_EQ(Printed(), "");
  EXPECT_NE(platform::headless::Text(18, 4, 41), " Enter text to print at top of each page ");
}

TEST_F(LogbookPrintTest, PrinterThatFailsRaisesThePrinterFault) {
  // A printer that refuses everything, one that stops after some bytes (paper out), and one
  // that takes it all but reports at the end that it lost it (a printer command that failed).
  struct Case { const char* what; bool fails; long long takes; bool closeFails; };
  // A takes value of -1 sets no limit on the bytes, so the first and last cases fail only through
  // their own switch.
  const Case cases[] = {
      {"refuses", true, -1, false},
      {"stops after 100 bytes", false, 100, false},
      {"fails at the end", false, -1, true},
  };
  for (const Case& c : cases) {
    SetUp();
    WriteLog(Calls(3));
    PrintAll("");
    // Set after SetUp and before printing, so the chosen fault is in place when the first byte is
    // sent.
    platform::headless::SetPrinterFails(c.fails);
    platform::headless::SetPrinterTakes(c.takes);
    platform::headless::SetPrinterCloseFails(c.closeFails);
    try {
      PrintOrLabels(OutputKind::Printer);
      // Reached only when no error was thrown. ADD_FAILURE records that and lets the loop go on to
      // the other faults, where FAIL would end the test.
      ADD_FAILURE() << c.what << ": no printer fault";
    } catch (const platform::ProgramError& error) {
      EXPECT_EQ(error.number, platform::kErrPrinterFault) << c.what;
    }
  }
}

}  // namespace
