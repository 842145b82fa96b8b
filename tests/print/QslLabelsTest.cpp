// SPDX-License-Identifier: MIT
// QSL labels: the printed bytes of each label type for one QSO, the bottom line's centring,
// the QSL status transitions, and a label print run with the status update.
#include "PrintTestSupport.h"
#include "print/LogbookPrint.h"
#include "print/QslLabels.h"
#include "review/SortedLogSupport.h"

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

}  // namespace
