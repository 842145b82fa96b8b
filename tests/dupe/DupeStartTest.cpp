// SPDX-License-Identifier: MIT
// dupe-wbl as a whole on the headless platform: the hand-off, the inputs it needs, and both
// jobs from start to end with their files and printer output.
#include <gtest/gtest.h>

#include <filesystem>
#include "dupe/DupeStart.h"
#include "dupe/DupeTestSupport.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "support/TempDir.h"

namespace {

namespace hl = platform::headless;

// With this contest a CW contact scores 3 points and a phone contact 1. The SECTION title makes
// the log count multipliers, on which the totals expected below depend.
const std::string kContestLine =
    "ARRL 160-Meter Contest,160CW, 50 , 3 , 1 , 0 ,599-WPA,599, 0 ,SECTION\r\n";

class DupeStartTest : public ::testing::Test {
 protected:
  void SetUp() override { hl::Reset(); }
  // Also needed after a run that ended in an exception, which may have left files open in the
  // directory about to go.
  void TearDown() override { platform::FileCloseAll(); }

  // The records are written one after another with nothing between them, so the file length gives
  // the number of QSOs. The log is named CONTEST1.LOG whatever the hand-off says, and the count in
  // the hand-off must agree with the number of QSOs passed here.
  static void WriteInputs(const std::string& handOff, const std::vector<TestQso>& qsos) {
    TempDir::Write("TEMP-WBL", handOff);
    TempDir::Write("CONTEST.ID", kContestLine);
    std::string bytes;
    for (const TestQso& q : qsos) bytes += EncodeRecord(MakeRecord(q));
    TempDir::Write("CONTEST1.LOG", bytes);
  }
  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }

  TempDir dir_{"dupestart-"};
};

TEST_F(DupeStartTest, HandOffLinesAreReadOrRefused) {
  DupeJob job;
  // The last field picks the job: -1 asks for the dupe sheet, 0 for the contest log.
  ASSERT_TRUE(ParseHandOff("\"C:\\LOGS\\TEST\",152,\"Q9WBL\",-1\r\n", job));
  EXPECT_EQ(job.logbookName, "C:\\LOGS\\TEST");
  EXPECT_EQ(job.count, 152);
  EXPECT_EQ(job.callsign, "Q9WBL");
  EXPECT_TRUE(job.dupeSheet);
  // A count of 0 and an empty callsign are valid. The same job object is used again, so the flag
  // set by the line before has to be cleared by this one.
  ASSERT_TRUE(ParseHandOff("\"A\",0,\"\",0\r\n", job));
  EXPECT_FALSE(job.dupeSheet);
  // Refused are an empty line, a name without quotes, a count that is no number, negative or too
  // large, a missing last field and an empty logbook name.
  for (const char* bad : {"", "A,1,\"Q9WBL\",0", "\"A\",x,\"Q9WBL\",0", "\"A\",-3,\"B\",0",
                          "\"A\",1,\"Q9WBL\"", "\"A\",99999,\"B\",0", "\"\",1,\"B\",0"})
    EXPECT_FALSE(ParseHandOff(bad, job)) << bad;
}

TEST_F(DupeStartTest, MissingOrDamagedInputsEndWithAMessage) {
  struct Case { const char* handOff; bool contestFile; int qsosInLog; const char* message; };
  // Each case spoils one input and leaves the others in order, so the message shows which check
  // stopped the run. In the fourth the hand-off promises 3 QSOs while the log holds 2.
  const Case cases[] = {
      {nullptr, true, 2, "The hand-off file TEMP-WBL is missing"},
      {"garbage\r\n", true, 2, "The hand-off file TEMP-WBL is damaged"},
      {"\"CONTEST1\",2,\"Q9WBL\",-1\r\n", false, 2, "The contest file CONTEST.ID is missing"},
      {"\"CONTEST1\",3,\"Q9WBL\",-1\r\n", true, 2,
       "The logbook file CONTEST1.LOG holds 2 QSO's, not 3"},
      {"\"NOLOG\",3,\"Q9WBL\",-1\r\n", true, 2, "The logbook file NOLOG.LOG cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    hl::Reset();
    // The cases share one directory, so inputs left by the case before are removed first.
    std::filesystem::remove("TEMP-WBL");
    std::filesystem::remove("CONTEST.ID");
    // A null hand-off cannot be made into a string, so an empty file is written and then deleted.
    // The deletion matters: an empty file would not count as missing.
    WriteInputs(c.handOff ? c.handOff : "", {{"K1AA"}, {"K2BB"}});
    if (!c.handOff) std::filesystem::remove("TEMP-WBL");
    if (!c.contestFile) std::filesystem::remove("CONTEST.ID");
    // No key is waited for: the message is left for the terminal once the screen is given
    // back, where it stays until log-wbl's own "HIT ANY KEY".
    std::string message;
    // No key has been pushed, so a run that stopped to wait for one would end in ScriptExhausted
    // instead of returning 1.
    EXPECT_EQ(RunDupeWbl(&message), 1);
    EXPECT_EQ(message, c.message);
    // The 7 is the length of "ERROR: ", so the text read from the screen is as long as the whole
    // message line.
    EXPECT_EQ(hl::Text(22, 5, 7 + static_cast<int>(std::string(c.message).size())),
              std::string("ERROR: ") + c.message);
    EXPECT_TRUE(hl::PrinterOutput().empty());
  }
}

TEST_F(DupeStartTest, DupeSheetJobPrintsCopiesAndSavesTheFile) {
  WriteInputs("\"CONTEST1\",3,\"Q9WBL\",-1\r\n", {{"Q9ABC"}, {"K1AA"}, {"Q9ABC"}});
  // The keys answer the questions in the order in which the job asks them, so a new question in
  // between would take the answer meant for the next.
  hl::PushText("x");   // printer ready
  hl::PushText("y");   // another copy
  hl::PushText("n");   // no more copies
  hl::PushText("Y");   // a disk file
  EXPECT_EQ(RunDupeWbl(), 0);
  EXPECT_EQ(hl::Text(2, 28, 22), "LOG-WBL CONTEST MODULE");
  // The name comes from the sheet's band alone: a single sheet has no class to add.
  EXPECT_EQ(hl::Text(20, 5, 39), "This disk file will be called--->20.DUP");
  const std::string sheet = TempDir::Read("20.DUP");
  // The gap is made of 13 blanks that fill the entry to 17 columns, 3 between the columns and 2 in
  // front of the 51.
  EXPECT_NE(sheet.find("       1) K1AA" + std::string(18, ' ') + "51) "), std::string::npos);
  EXPECT_NE(sheet.find("       2) Q9ABC    <-DUPE!" + std::string(6, ' ') + "52) "), std::string::npos);
  EXPECT_NE(sheet.find("END OF DUPE CHECK-SHEET...  3 QSO's total - 1 DUPE(S) = 2 VALID QSO's."),
            std::string::npos);
  // The second copy must match the first byte for byte, and so must the file saved afterwards.
  EXPECT_EQ(hl::PrinterOutput(), sheet + sheet) << "two printed copies, the file as printed";
}

TEST_F(DupeStartTest, OtherPositionsLogbooksAreMergedInTimeOrder) {
  // The count in the hand-off covers this position's own logbook only. QSOs from the other
  // logbooks come on top of it and must not trip the check of the count.
  WriteInputs("\"CONTEST1\",2,\"Q9WBL\",-1\r\n", {{.call = "Q9ABC", .minute = 10}, {.call = "K1AA", .minute = 30}});
  // Another position's logbook: a QSO between the two, a dupe of this one's, a free slot.
  std::string other = EncodeRecord(MakeRecord({.call = "W2XX", .minute = 20})) +
                      EncodeRecord(MakeRecord({.call = "Q9ABC", .minute = 40})) +
                      EncodeRecord(MakeRecord({""}));
  // Two own QSOs and two from here make 4 in total. The record without a call is a free slot and
  // is not counted, and Q9ABC from both positions makes the one dupe.
  TempDir::Write("POS2.LOG", other);
  hl::PushText("x");   // printer ready
  hl::PushText("n");   // no more copies
  hl::PushText("N");   // no disk file
  EXPECT_EQ(RunDupeWbl(nullptr, {"POS2.LOG"}), 0);
  const std::string sheet = hl::PrinterOutput();
  EXPECT_NE(sheet.find("END OF DUPE CHECK-SHEET...  4 QSO's total - 1 DUPE(S) = 3 VALID QSO's."),
            std::string::npos) << sheet;
  EXPECT_NE(sheet.find("W2XX"), std::string::npos);
  // A logbook that cannot be read ends the job with its name.
  hl::Reset();
  // The inputs are still on disk from the first run, so only the name to be merged can make this
  // one fail.
  std::string message;
  EXPECT_EQ(RunDupeWbl(&message, {"MISSING.LOG"}), 1);
  EXPECT_EQ(message, "The logbook file MISSING.LOG cannot be read");
}

TEST_F(DupeStartTest, ContestLogJobWritesTextPrinterCabrilloAndDeletesTheList) {
  // K1AA and K2BB score 3 each, K3CC on phone scores 1 and the repeated K1AA nothing, 7 in all. OH
  // and ENY are the two multipliers.
  WriteInputs("\"CONTEST1\",4,\"Q9WBL\",0\r\n",
              {{"K1AA", "14.025", "CW", "599", "OH"},
               {"K2BB", "14.025", "CW", "599", "OH"},
               {"K3CC", "14.250", "SSB", "59", "ENY"},
               {"K1AA", "14.025", "CW", "599", "OH"}});
  hl::PushText("x");   // printer on line
  EXPECT_EQ(RunDupeWbl(), 0);
  const std::string text = TempDir::Read("CONTEST1.TXT");
  EXPECT_NE(text.find(std::string(48, ' ') + "T O T A L S : ___2___ ___7___"), std::string::npos);
  EXPECT_NE(text.find("K1AA        599           599-OH                ________ ____DUPE____"),
            std::string::npos);
  const std::string printed = hl::PrinterOutput();
  // The checklist follows the log on the printer, so the output is at least as long as the text
  // file. The check keeps a short output from being compared as if it were complete.
  ASSERT_GE(printed.size(), text.size());
  EXPECT_EQ(printed.substr(0, text.size()), text) << "the printer gets the same pass";
  // The search starts where the log ends, so the checklist is found only if it was printed after
  // it.
  EXPECT_NE(printed.find("MULTIPLIER CHECKLIST\r\n\r\n\r\nOH             ENY            \r\n",
                         text.size()),
            std::string::npos);
  const std::string cabrillo = TempDir::Read("CONTEST1.CBR");
  // 7 points times 2 multipliers.
  EXPECT_NE(cabrillo.find("CLAIMED-SCORE: 14\r\n"), std::string::npos);
  EXPECT_EQ(SplitLines(cabrillo).back(), "END-OF-LOG:");
  // The multiplier list is a work file of the run and must be gone once the job is over.
  EXPECT_FALSE(Exists("CONTEST1.MPY"));
  EXPECT_EQ(hl::Text(21, 5, 11), "Printing...");
}

TEST_F(DupeStartTest, EscDuringTheContestLogLeavesThePartialTextAndNoPrint) {
  WriteInputs("\"CONTEST1\",2,\"Q9WBL\",0\r\n", {{"K1AA"}, {"K2BB"}});
  // Esc ends this job without an error, so the status is 0. The first QSO is already written when
  // the key is seen, but the totals are not. As no printer key is pushed, the run must also end
  // before the question about the printer.
  hl::PushEsc();
  EXPECT_EQ(RunDupeWbl(), 0);
  const std::string text = TempDir::Read("CONTEST1.TXT");
  EXPECT_NE(text.find("K1AA"), std::string::npos);
  EXPECT_EQ(text.find("T O T A L S"), std::string::npos);
  EXPECT_TRUE(hl::PrinterOutput().empty());
  EXPECT_FALSE(Exists("CONTEST1.CBR"));
}

TEST_F(DupeStartTest, FailedCabrilloFileStillPrintsTheLogAndTheChecklist) {
  WriteInputs("\"CONTEST1\",2,\"Q9WBL\",0\r\n",
              {{"K1AA", "14.025", "CW", "599", "OH"}, {"K2BB", "14.025", "CW", "599", "ENY"}});
  // A directory that holds a file where CONTEST1.CBR would go.
  std::filesystem::create_directory("CONTEST1.CBR");
  // The file keeps the directory from being removed as an empty one, so the .CBR really cannot be
  // written.
  TempDir::Write("CONTEST1.CBR/keep", "x");
  hl::PushText("x");   // printer on line
  std::string message;
  // The status stays 0 because the log and the checklist are still printed. The failure is only
  // reported on the screen.
  EXPECT_EQ(RunDupeWbl(&message), 0);
  EXPECT_NE(hl::Text(22, 5, 60).find("ERROR: Cannot write the file CONTEST1.CBR"),
            std::string::npos);
  const std::string text = TempDir::Read("CONTEST1.TXT");
  EXPECT_NE(text.find("T O T A L S : ___2___"), std::string::npos);
  const std::string printed = hl::PrinterOutput();
  EXPECT_EQ(printed.substr(0, text.size()), text);
  EXPECT_NE(printed.find("MULTIPLIER CHECKLIST", text.size()), std::string::npos);
  EXPECT_FALSE(Exists("CONTEST1.MPY"));
}

TEST_F(DupeStartTest, EscOrPrinterFaultLeaveNoListAndNoOlderCabrilloFile) {
  struct Case { bool esc; const char* what; };
  for (const Case c : {Case{true, "Esc"}, Case{false, "printer fault"}}) {
    SCOPED_TRACE(c.what);
    hl::Reset();
    WriteInputs("\"CONTEST1\",2,\"Q9WBL\",0\r\n",
                {{"K1AA", "14.025", "CW", "599", "OH"}, {"K2BB", "14.025", "CW", "599", "ENY"}});
    // An older copy from an earlier run. Left in place, it would sit beside a newer .TXT and could
    // be taken for the same log.
    TempDir::Write("CONTEST1.CBR", "START-OF-LOG: 3.0\r\nan older log\r\n");
    if (c.esc) {
      hl::PushEsc();
      EXPECT_EQ(RunDupeWbl(), 0);
      // After Esc no new copy is written, so the older one has to be deleted and not merely left
      // alone.
      EXPECT_FALSE(Exists("CONTEST1.CBR")) << "an older .CBR beside the newer .TXT";
    } else {
      hl::SetPrinterFails(true);
      hl::PushText("x");
      std::string message;
      // Unlike Esc, a printer fault is an error: the status is 1 and the caller gets the message.
      EXPECT_EQ(RunDupeWbl(&message), 1);
      EXPECT_EQ(message, "Printer Fault");
      // This looks at the content only: a .CBR may be there after a fault, but not with the older
      // log in it.
      EXPECT_EQ(TempDir::Read("CONTEST1.CBR").find("an older log"), std::string::npos);
    }
    EXPECT_TRUE(Exists("CONTEST1.TXT"));
    EXPECT_FALSE(Exists("CONTEST1.MPY"));
  }
}

TEST_F(DupeStartTest, EmptyLogSaysSoAndWritesNothing) {
  // Both jobs must stop in the same way. A count of 0 agrees with the empty log, so this is no
  // damaged input: the status is 0 and the message has no "ERROR: " in front.
  for (const char* flag : {"-1", "0"}) {
    SCOPED_TRACE(flag);
    hl::Reset();
    WriteInputs(std::string("\"CONTEST1\",0,\"Q9WBL\",") + flag + "\r\n", {});
    std::string message;
    EXPECT_EQ(RunDupeWbl(&message), 0);
    EXPECT_EQ(message, "The logbook CONTEST1 holds no QSO's");
    EXPECT_EQ(hl::Text(22, 5, 35), "The logbook CONTEST1 holds no QSO's");
    EXPECT_TRUE(hl::PrinterOutput().empty());
    EXPECT_FALSE(Exists("CONTEST1.TXT"));
    EXPECT_FALSE(Exists("CONTEST1.CBR"));
  }
}

TEST_F(DupeStartTest, KeysAreDroppedWhileTheScreenCannotBeSeen) {
  WriteInputs("\"CONTEST1\",1,\"Q9WBL\",-1\r\n", {{"K1AA"}});
  hl::SetScreenShown(false);
  hl::PushText("x");   // would answer "Ready the PRINTER and HIT A KEY."
  // The pushed key is taken and dropped because the question could not be seen. The job then waits
  // for another, and with none left the headless platform throws instead of hanging.
  EXPECT_THROW(RunDupeWbl(), hl::ScriptExhausted) << "the job went on past a hidden question";
  // Tells a dropped key from one never read: the throw alone would not show that the keyboard had
  // been emptied.
  EXPECT_EQ(hl::StepsLeft(), 0u) << "the key was taken from the keyboard";
  EXPECT_TRUE(hl::PrinterOutput().empty());
  // The exception cut the run short, so files it had open are closed before the inputs are written
  // again.
  platform::FileCloseAll();
  hl::Reset();
  WriteInputs("\"CONTEST1\",1,\"Q9WBL\",-1\r\n", {{"K1AA"}});
  // The same job with the screen shown, as a counter-check: now the first key does answer the
  // question and the sheet is printed.
  hl::PushText("xnn");   // the screen is shown: ready, no copy, no file
  EXPECT_EQ(RunDupeWbl(), 0);
  EXPECT_FALSE(hl::PrinterOutput().empty());
}

}  // namespace
