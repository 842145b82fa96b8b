// SPDX-License-Identifier: MIT
// QSL labels: the printed bytes of each label type for one QSO, the bottom line's centring,
// the QSL status transitions, a label print run with the status update, and the label
// options screen (its texts, the bar, the question and the bottom line).
#include "PrintTestSupport.h"
#include "print/LogbookPrint.h"
#include "print/QslLabels.h"
#include "review/SortedLogSupport.h"

#include <functional>
#include <vector>

namespace {

const std::string kEnd = "\r\n";

LogRecord LabelQso(const std::string& call) {
  LogRecord rec;
  rec.callsign = FitField(call, 12);
  rec.mode = FitField("SSB", 4);
  rec.frequency = FitField("14.205", 9);
  rec.reportSent = FitField("59", 10);
  rec.startTime = DateSerial(1992, 3, 7) + TimeSerial(9, 5, 0);
  return rec;
}

class QslLabelsTest : public PrintTest {};

TEST_F(QslLabelsTest, EachTypeByteForByte) {
  const std::string line = FitField("TNX for QSO from: Q9WBL", 34);   // 23 characters
  const std::string bottom = std::string(6, ' ') + line + kEnd;
  const std::string dateLine = "DATE:07-Mar-92  UTC:09:05  RST:59 " + kEnd;
  const std::string plainTop = "------ Confirming QSO With -------" + kEnd +
                               "Q9ABC           MODE:SSB   MHz:14." + kEnd + dateLine;
  const std::string graphicTop = "Confirming QSO: \x1BW1Q9ABC       \x1BW0" + kEnd +
                                 std::string(16, ' ') + "MODE:SSB   MHz:14." + kEnd + dateLine;
  struct Case {
    int type;
    bool graphicsPrinter;
    std::string bytes;
  };
  const Case cases[] = {
      {1, true, plainTop + std::string(34, '-') + kEnd + bottom + kEnd},
      {2, true, graphicTop + std::string(34, '\xC4') + kEnd + bottom + kEnd},
      {2, false, graphicTop + std::string(34, '-') + kEnd + bottom + kEnd},
      {3, true, plainTop + std::string(34, '-') + kEnd + bottom + kEnd + kEnd + kEnd + kEnd + kEnd},
      {4, true,
       graphicTop + std::string(34, '\xC4') + kEnd + bottom + kEnd + kEnd + kEnd + kEnd + kEnd},
      {5, true, kEnd + "Q9ABC       07   03  92  09:05  14.2 59   SSB " + kEnd + kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + (c.graphicsPrinter ? " graphics" : ""));
    EXPECT_EQ(LabelText(LabelQso("Q9ABC"), c.type, line, c.graphicsPrinter), c.bytes);
  }
}

TEST_F(QslLabelsTest, LongCallsignsHaveNoPrefixAndTheBottomLineIsCentred) {
  std::string label = LabelText(LabelQso("Q9ABCDEFGH"), 2, FitField("", 34), true);
  EXPECT_EQ(label.substr(0, 20), "\x1BW1Q9ABCDEFGH  \x1BW0\r\n");
  label = LabelText(LabelQso("Q9ABCDEFG"), 4, FitField("", 34), true);
  EXPECT_EQ(label.substr(0, 16), "Confirming QSO: ");

  const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
  label = LabelText(LabelQso("Q9ABC"), 1, FitField(twenty, 34), true);
  EXPECT_NE(label.find(kEnd + std::string(7, ' ') + twenty + std::string(14, ' ') + kEnd),
            std::string::npos);
}

TEST_F(QslLabelsTest, QslStatusTransitions) {
  const std::pair<std::string, std::string> cases[] = {
      {" ", "S"}, {"R", "X"}, {"X", "X"}, {"S", "S"}, {"Q", "S"}, {"", "S"}};
  for (const auto& [before, after] : cases) EXPECT_EQ(QslStatusAfterLabel(before), after) << before;
}

TEST_F(QslLabelsTest, LabelRunOverARangeUpdatesThePrintedQsos) {
  auto records = Calls(4);
  records[0].qslStatus = " ";
  records[1].qslStatus = "R";
  records[2].qslStatus = "X";
  records[3].qslStatus = "R";
  WriteLog(records);
  SlowEnter();                                  // by number
  SlowText("1");
  platform::headless::PushEnter();
  platform::headless::PushText("3");
  platform::headless::PushEnter();
  Slow(platform::kScanDown);                    // type 3 from the offered type 2
  Slow(platform::kScanDown);                    // type 4
  Slow(platform::kScanDown);                    // type 5
  SlowEnter();
  SlowText("Y");
  PrintOrLabels(OutputKind::QslLabel);
  auto out = FileRecords("TEST.LOG");
  EXPECT_EQ(out[0].qslStatus, "S");
  EXPECT_EQ(out[1].qslStatus, "X");
  EXPECT_EQ(out[2].qslStatus, "X");
  EXPECT_EQ(out[3].qslStatus, "R");             // not printed
  EXPECT_EQ(Occurrences(Printed(), "\r\n"), 9u);   // three lines per label, no bottom line
  EXPECT_EQ(Printing().labelType, 5);
  EXPECT_EQ(Printed().substr(0, 52), "\r\nK1AB        20   12  92  14:01  14.0 599  CW  \r\n\r\n");
}

TEST_F(QslLabelsTest, LabelRunAfterASortUpdatesAndMarksTheEntriesShown) {
  WriteSortedSevenQsos();
  ASSERT_TRUE(Log().sorted);
  SlowEnter();                                  // by number: entries 3 and 4, Q9ABC and Q9ZZ
  SlowText("3");
  platform::headless::PushEnter();
  platform::headless::PushText("4 ");
  platform::headless::PushEnter();
  Slow(platform::kScanUp);                      // type 1
  SlowEnter();
  SlowText("Y");                                // update the QSL status
  SlowEnter();                                  // keep the bottom line
  PrintOrLabels(OutputKind::QslLabel);
  EXPECT_EQ(PrintedCalls(Printed()), (std::vector<std::string>{"Q9ABC", "Q9ZZ"}));
  std::vector<std::string> qsl;
  for (const LogRecord& rec : FileRecords("TEST.LOG")) qsl.push_back(rec.qslStatus);
  EXPECT_EQ(qsl, (std::vector<std::string>{"X", "R", "R", "R", "R", "R", "X"}));
  EXPECT_EQ(EditMarks(), "  ++   ");
  // The edit screen shows the label's change as every other rewrite's.
  LaterEsc();
  EditEntry(4);
  EXPECT_EQ(RightTrim(platform::headless::Text(9, 17, 12)), "Q9ZZ");
  EXPECT_EQ(platform::headless::Text(25, 67, 11), " (Changed) ");
}

namespace hl = platform::headless;

// The five menu texts, from the label table: count text, "-line ", kind text, size text.
const char* const kMenuTexts[] = {
    "5-line standard    3.5  x  15/16", "5-line graphic     3.5  x  15/16",
    "5-line standard    3.5  x  1.5  ", "5-line graphic     3.5  x  1.5  ",
    "1-line standard    5    x  7/16 ",
};

class LabelOptionsTest : public PrintTest {
 protected:
  // Runs the options screen until it waits for a key the script does not hold.
  static void RunUntilItWaits() { EXPECT_THROW(LabelOptions(), hl::ScriptExhausted); }

  // The row of the bar: the one menu row whose 36 cells from column 23 are all in the normal
  // attribute, with the cells either side and the other rows in the highlight attribute.
  static int BarRow() {
    int bar = 0;
    for (int row = 8; row <= 12; ++row) {
      bool normal = true, highlight = true;
      for (int col = 23; col < 23 + 36; ++col) {
        normal = normal && hl::AttrAt(row, col) == Attrs().normal;
        highlight = highlight && hl::AttrAt(row, col) == Attrs().highlight;
      }
      EXPECT_EQ(hl::AttrAt(row, 22), Attrs().highlight) << row;
      EXPECT_EQ(hl::AttrAt(row, 59), Attrs().highlight) << row;
      EXPECT_TRUE(normal || highlight) << "row " << row << " partly barred";
      if (normal) {
        EXPECT_EQ(bar, 0) << "a second bar on row " << row;
        bar = row;
      }
    }
    return bar;
  }

  // The frame of the options box: double horizontal and single vertical lines.
  static void ExpectTheBox() {
    EXPECT_EQ(hl::Text(5, 16, 2), "\xD5\xCD");
    EXPECT_EQ(hl::Text(5, 66, 1), "\xB8");
    EXPECT_EQ(hl::Text(15, 16, 51), "\xD4" + std::string(49, '\xCD') + "\xBE");
    for (int row = 6; row <= 14; ++row) {
      EXPECT_EQ(hl::Text(row, 16, 1), "\xB3") << row;
      EXPECT_EQ(hl::Text(row, 66, 1), "\xB3") << row;
    }
  }
};

TEST_F(LabelOptionsTest, TheTypeMenuShowsItsTextsWithTheBarOnTheOfferedType) {
  ASSERT_NE(Attrs().normal, Attrs().highlight);
  RunUntilItWaits();
  ExpectTheBox();
  EXPECT_EQ(hl::Text(5, 18, 15), " Label Options ");
  EXPECT_EQ(hl::Text(5, 33, 1), "\xCD");
  EXPECT_EQ(hl::Text(6, 40, 20), "label size (inches):");
  for (int type = 1; type <= 5; ++type)
    EXPECT_EQ(hl::Text(7 + type, 25, 32), kMenuTexts[type - 1]) << "type " << type;
  EXPECT_EQ(BarRow(), 9);                       // type 2 when the options are first shown
  EXPECT_EQ(hl::RowText(24).find("Update"), std::string::npos);

  // Offered again as it was last left.
  SetUp();
  Printing().labelType = 4;
  RunUntilItWaits();
  EXPECT_EQ(BarRow(), 11);
}

TEST_F(LabelOptionsTest, ArrowsMoveTheBarAndEnterTakesItsType) {
  struct Case {
    std::vector<uint8_t> keys;
    int bar;
  };
  const Case cases[] = {
      {{}, 9},
      {{platform::kScanDown}, 10},
      {{platform::kScanDown, platform::kScanDown, platform::kScanDown}, 12},
      {{platform::kScanUp}, 8},
      {{platform::kScanDown, platform::kScanUp, platform::kScanUp}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("after " + std::to_string(c.keys.size()) + " keys");
    SetUp();
    for (uint8_t key : c.keys) Slow(key);
    RunUntilItWaits();
    EXPECT_EQ(BarRow(), c.bar);
    EXPECT_EQ(Printing().labelType, 2);         // the offered type: nothing taken before Enter

    SetUp();
    for (uint8_t key : c.keys) Slow(key);
    SlowEnter();
    RunUntilItWaits();                          // now at the yes/no question
    EXPECT_EQ(Printing().labelType, c.bar - 7);
    EXPECT_EQ(hl::Text(24, 2, 37), " Update QSL STATUS in the log (Y/N)? ");
  }
}

TEST_F(LabelOptionsTest, TheBottomLineIsShownAndReplacedByWhatIsTyped) {
  Slow(platform::kScanUp);                      // type 1
  SlowEnter();
  SlowText("Y");
  RunUntilItWaits();                            // in the bottom line's field
  ExpectTheBox();
  EXPECT_EQ(hl::Text(7, 21, 39), "Bottom line of text on label now reads:");
  EXPECT_EQ(hl::Text(9, 21, 35), " " + FitField("TNX for QSO from: Q9WBL", 34));
  for (int col = 21; col < 21 + 35; ++col) EXPECT_EQ(hl::AttrAt(9, col), Attrs().normal) << col;
  EXPECT_EQ(hl::Text(11, 21, 44), "Enter new text below or hit \x11\xC4\xD9 to accept...");
  EXPECT_EQ(hl::Text(13, 22, 23), "TNX for QSO from: Q9WBL");
  // The type menu has been cleared away by the new box.
  EXPECT_EQ(hl::RowText(8).find("5-line"), std::string::npos);
  EXPECT_EQ(hl::RowText(12).find("1-line"), std::string::npos);

  // Typed over in full and taken with Enter.
  SetUp();
  Slow(platform::kScanUp);
  SlowEnter();
  SlowText("Y");
  SlowText("73 and thanks from Q9WBL!");           // 25 characters over the 23 shown
  LaterEnter();
  LabelOptions();
  EXPECT_FALSE(Program().abortFlag);
  EXPECT_EQ(Printing().labelType, 1);
  EXPECT_TRUE(Printing().updateQsl);
  EXPECT_EQ(Program().qslLabelLine, FitField("73 and thanks from Q9WBL!", 34));
}

TEST_F(LabelOptionsTest, EscAbortsAndTheOneLineTypeAsksNoBottomLine) {
  struct Case {
    const char* name;
    std::function<void()> keys;
    bool abort;
    bool update;
  };
  const Case cases[] = {
      {"Esc on the type menu", [] { SlowEsc(); }, true, false},
      {"Esc on the bottom line", [] { SlowEnter(); SlowText("Y"); SlowEsc(); }, true, true},
      {"Enter on the bottom line, no update", [] { SlowEnter(); SlowText("N"); SlowEnter(); },
       false, false},
      {"type 5",
       [] {
         for (int i = 0; i < 3; ++i) Slow(platform::kScanDown);
         SlowEnter();
         SlowText("Y");
       },
       false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.keys();
    LabelOptions();                             // ends by itself: nothing more is asked
    EXPECT_EQ(Program().abortFlag, c.abort);
    EXPECT_EQ(Printing().updateQsl, c.update);
    EXPECT_EQ(Program().qslLabelLine, FitField("TNX for QSO from: Q9WBL", 34));
    EXPECT_EQ(hl::StepsLeft(), 0u);
  }
  // Esc on the menu asks nothing more; type 5 never shows the bottom line.
  SetUp();
  SlowEsc();
  LabelOptions();
  EXPECT_EQ(hl::RowText(24).find("Update"), std::string::npos);
  SetUp();
  for (int i = 0; i < 3; ++i) Slow(platform::kScanDown);
  SlowEnter();
  SlowText("N");
  LabelOptions();
  EXPECT_EQ(Printing().labelType, 5);
  EXPECT_EQ(hl::RowText(7).find("Bottom line"), std::string::npos);
}

}  // namespace
