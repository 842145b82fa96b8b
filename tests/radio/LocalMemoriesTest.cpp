// SPDX-License-Identifier: MIT
// The local memory screen: the memory file, saving the radio's setting, recalling a slot with
// the command sequence of each command set, editing a slot, and the refusals.
#include "radio/RadioTestSupport.h"

#include <filesystem>

#include "platform/Errors.h"
#include "state/Clock.h"
#include "platform/KeyCodes.h"
#include "radio/LocalMemories.h"
#include "radio/MemoryRecord.h"
#include "support/KillPoint.h"

namespace hl = platform::headless;

namespace {

// A 50-byte record written out by hand from the file layout.
std::string Record(const std::string& freq, char vfo, char mode, const std::string& comment,
                   char split, const std::string& other) {
  std::string c = comment;
  c.resize(25, ' ');
  return freq + vfo + mode + c + split + other;
}

class LocalMemoriesTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    LocalMemory() = LocalMemoryState();
  }
  static void F(int n) {
    hl::PushExtended(static_cast<uint8_t>(platform::kScanF1 + n - 1));
  }
  static std::string File() {
    std::string bytes;
    platform::ReadWholeFile("LOG-WBL.MEM", bytes);
    return bytes;
  }
  static void WriteSlots(const std::vector<std::string>& records) {
    std::string bytes;
    for (const std::string& r : records) bytes += r;
    TempDir::Write("LOG-WBL.MEM", bytes);
  }
  // Runs the screen on the slot until the script ends with Esc.
  void Run(int slot) {
    LocalMemory().row = slot + 2;
    hl::PushWaitMs(3000);  // a recall waits for each command's reply, then half a second
    hl::PushEsc();
    LocalMemories();
  }
};

TEST_F(LocalMemoriesTest, OpeningWithoutAFileCreates22EmptySlots) {
  Identify(4);
  Run(4);
  EXPECT_EQ(File(), std::string(1100, '\0'));
  EXPECT_EQ(hl::Text(3, 3, 2), " 1");
  EXPECT_EQ(hl::Text(24, 3, 2), "22");
  EXPECT_EQ(hl::Text(3, 8, 11), "     .   . ") << "only the two dots of an empty frequency";
  EXPECT_EQ(hl::Text(1, 23, 28), "TS-440S LOCAL MEMORY CONTROL");
  EXPECT_EQ(hl::Text(1, 65, 14), "FILE = LOG-WBL");
  EXPECT_EQ(hl::Text(16, 61, 18), "not in TS-440S.   ");
}

TEST_F(LocalMemoriesTest, OpeningACutFileKeepsEveryByteItHeld) {
  // One slot and the first 25 bytes of the next, as a file cut short leaves them.
  const std::string slot1 = Record("00014025000", '0', '2', "FIRST", '0', "00007025000");
  const std::string cut = Record("00007010000", '1', '3', "SECOND", '0', "00000000000").substr(0, 25);
  TempDir::Write("LOG-WBL.MEM", slot1 + cut);
  Identify(4);
  Run(4);
  EXPECT_EQ(File(), slot1 + cut + std::string(1100 - 75, '\0'));
}

// Opening a short file writes its slots back and extends it to 22; killed at any byte of
// that, every slot the file held is still there, byte for byte.
TEST_F(LocalMemoriesTest, KilledOpeningKeepsTheSlotsOfTheFile) {
  std::string held;
  for (int n = 1; n <= 5; ++n)
    held += Record("000140" + std::to_string(10 + n) + "000", '0', '2', "SLOT " + std::to_string(n), '0', "00007025000");
  std::vector<uint64_t> limits;
  for (uint64_t at : KillPointsAcross(1100 - held.size(), 10)) limits.push_back(held.size() + at);
  for (uint64_t limit : limits) {
    TempDir::Write("LOG-WBL.MEM", held);
    // No radio link: the child of a fork has none of the parent's threads.
    ComShutdown();
    EXPECT_EQ(RunWithKillPoint(limit, [this] { Run(4); }), KillOutcome::Killed) << limit;
    const std::string now = File();
    ASSERT_GE(now.size(), held.size()) << limit;
    EXPECT_EQ(now.substr(0, held.size()), held) << limit;
    EXPECT_EQ(now.substr(held.size()), std::string(now.size() - held.size(), '\0')) << limit;
  }
}

TEST_F(LocalMemoriesTest, SaveStoresTheRadiosSettingWithTheComment) {
  Identify(4);
  RadioPoll();
  LocalMemory().row = 3;
  F(1);
  hl::PushText("TEST");
  hl::PushEnter();
  Run(1);
  std::string expected = Record("00014025000", '0', '2', "TEST", '0', "00007025000") +
                         std::string(21 * 50, '\0');
  EXPECT_EQ(File(), expected);
  EXPECT_EQ(hl::Text(3, 8, 9), "14.025.00");
  EXPECT_EQ(hl::Text(3, 20, 3), "USB");
  EXPECT_EQ(hl::Text(3, 27, 1), "A");
  EXPECT_EQ(hl::Text(3, 32, 4), "TEST");
}

TEST_F(LocalMemoriesTest, SavingWithoutAFrequencyBeepsAndKeepsTheFile) {
  Identify(4);  // never polled: no frequency yet
  WriteSlots({Record("00021000000", '1', '3', "OLD", '0', "00021000000")});
  LocalMemory().row = 3;
  F(1);
  hl::PushEnter();
  Run(1);
  EXPECT_EQ(File().substr(0, 50), Record("00021000000", '1', '3', "OLD", '0', "00021000000"));
  ASSERT_FALSE(hl::Tones().empty());
  EXPECT_EQ(hl::Tones().back().hertz, 950);
}

TEST_F(LocalMemoriesTest, RecallSendsTheSequenceOfTheCommandSet) {
  const std::string plain = Record("00014025000", '0', '2', "TEST", '0', "00007025000");
  const std::string split = Record("00014025000", '0', '3', "DX", '1', "00014030000");
  const struct { int model; std::string record; std::vector<std::string> sent; } cases[] = {
      {3, plain, {"SP0;", "FN0;", "FA00014025000;", "MD2;"}},
      {9, plain, {"FT0;", "FR0;", "FA00014025000;", "MD2;"}},
      {4, split, {"FN1;", "MD3;", "FB00014030000;", "SP1;", "FN0;", "FA00014025000;", "MD3;"}},
      {9, split, {"FR0;", "MD3;", "FB00014030000;", "FT1;", "FR0;", "FA00014025000;", "MD3;"}},
  };
  for (const auto& c : cases) {
    Radio().modelNumber = 0;
    Identify(c.model);
    WriteSlots({c.record});
    F(2);
    Run(1);
    EXPECT_EQ(Sent(), c.sent) << c.model;
    EXPECT_FALSE(Radio().pollingSuspended);
  }
}

TEST_F(LocalMemoriesTest, EnterRecallsAndAnEmptySlotRefuses) {
  Identify(4);
  WriteSlots({Record("00007025000", '1', '1', "", '0', "00014000000")});
  hl::PushEnter();
  Run(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"SP0;", "FN1;", "FB00007025000;", "MD1;"}));
  hl::ClearTones();
  F(2);
  Run(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(hl::Text(15, 61, 18), "Nothing in Memory!");
  ASSERT_FALSE(hl::Tones().empty());
  EXPECT_EQ(hl::Tones().front().hertz, 900);
}

// A damaged file or a typed frequency can put a ";" into a slot's digits; sent as it stands it
// would end the command there and have the radio run the rest (PS0 switches it off).
TEST_F(LocalMemoriesTest, RecallRefusesASlotWhoseDigitsAreNotDigits) {
  const struct { std::string record; } cases[] = {
      {Record("0001402;PS0", '0', '2', "", '0', "00007025000")},
      {Record("00014025000", '0', '2', "", '1', "0007;PS0;00")},
      {Record("00014025000", ';', '2', "", '0', "00007025000")},
      {Record("00014025000", '0', ';', "", '0', "00007025000")},
  };
  for (const auto& c : cases) {
    Identify(4);
    WriteSlots({c.record});
    hl::ClearTones();
    F(2);
    Run(1);
    EXPECT_TRUE(Sent().empty()) << c.record;
    EXPECT_EQ(hl::Text(15, 61, 18), "Nothing in Memory!") << c.record;
    ASSERT_FALSE(hl::Tones().empty());
    EXPECT_EQ(hl::Tones().front().hertz, 900);
    EXPECT_FALSE(Radio().pollingSuspended);
  }
}

TEST_F(LocalMemoriesTest, CurrentStatusShowsThePolledRadio) {
  Identify(4);
  Rig().mode = '3';
  Clock().displayMode = kClockRadio;
  Run(1);
  EXPECT_EQ(hl::Text(21, 61, 18), "Freq.: 14.025.00  ");
  EXPECT_EQ(hl::Text(22, 61, 12), "VFO..: VFO A");
  EXPECT_EQ(hl::Text(23, 61, 10), "MODE.: CW ");
  EXPECT_EQ(hl::Text(19, 61, 15), "CURRENT STATUS:");
}

TEST_F(LocalMemoriesTest, PgUpAndPgDnTuneTheRadio) {
  Identify(4);
  RadioPoll();
  hl::PushExtended(platform::kScanPgUp);
  hl::PushWaitMs(100);
  hl::PushExtended(platform::kScanPgUp);
  Run(1);
  EXPECT_EQ(Rig().vfoA, "00014025020");
  EXPECT_EQ(hl::Text(21, 68, 12), "  14.025.02 ");
  hl::PushExtended(platform::kScanPgDn);
  Run(1);
  EXPECT_EQ(Rig().vfoA, "00014025010");
}

TEST_F(LocalMemoriesTest, SplitSlotShowsItsNote) {
  Identify(4);
  WriteSlots({Record("00014025000", '0', '3', "DX", '1', "00014030000")});
  Run(1);
  EXPECT_EQ(hl::Text(14, 60, 18), " Memory 1 is SPLIT");
  EXPECT_EQ(hl::Text(15, 60, 20), " with VFO B on freq.");
  EXPECT_EQ(hl::Text(16, 61, 14), "14.030.00 MHz.");
}

TEST_F(LocalMemoriesTest, EditTakesTheTypedFields) {
  Identify(4);
  const struct { const char* mode; const char* vfo; char modeDigit; char vfoDigit; } cases[] = {
      {"cw", "b", '3', '1'}, {"rtty", "x", ' ', '1'}, {"cwn", "a", '7', '0'},
  };
  for (const auto& c : cases) {
    WriteSlots({Record("00014025000", '0', '2', "TEST", '0', "00007025000")});
    F(3);
    hl::PushText("7.040.00");
    hl::PushEnter();
    hl::PushText(std::string(c.mode) + "   ");
    hl::PushEnter();
    hl::PushText(std::string(c.vfo) + "  ");
    hl::PushEnter();
    hl::PushEnter();
    Run(1);
    std::string rec = File().substr(0, 50);
    EXPECT_EQ(rec.substr(0, 11), "00007040000") << c.mode;
    EXPECT_EQ(rec[12], c.modeDigit) << c.mode;
    EXPECT_EQ(rec[11], c.vfoDigit) << c.vfo;
    EXPECT_EQ(rec.substr(13, 4), "TEST");
  }
}

}  // namespace

namespace {

TEST_F(LocalMemoriesTest, ASlotWithoutAModeRecallsWithoutAModeCommand) {
  const std::string noMode = Record("00014025000", '0', ' ', "", '1', "00000000000");
  Identify(4);
  WriteSlots({noMode});
  F(2);
  Run(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"FN1;", "SP1;", "FN0;", "FA00014025000;"}))
      << "no \"MD ;\" and no other VFO at 0 Hz";
}

TEST_F(LocalMemoriesTest, AWholeWidthPortEditsAVhfSlotWithoutChangingIt) {
  Identify(9);
  Radio().wholeFrequency = true;
  const std::string slot = Record("00145000000", '0', '4', "REPEATER", '0', "00000000000");
  WriteSlots({slot});
  LocalMemory().row = 3;
  F(3);
  for (int i = 0; i < 4; ++i) hl::PushEnter();
  hl::PushEsc();
  LocalMemories();
  EXPECT_EQ(File().substr(0, 50), slot);
}

}  // namespace

namespace {

TEST_F(LocalMemoriesTest, AMemoryFileThatCannotBeOpenedIsNotKept) {
  Identify(4);
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::create_directory("sub");
  F(4);
  hl::PushExtended(platform::kScanF1);  // another directory: sub, which holds no memory file
  for (int i = 0; i < 40; ++i) hl::PushExtended(platform::kScanDel);
  hl::PushText("sub");
  hl::PushEnter();
  hl::PushEnter();                      // no file listed: type a name
  hl::PushText("nodir/x");
  hl::PushEnter();
  try {
    LocalMemories();
    FAIL() << "the file cannot be opened";
  } catch (const platform::ProgramError& e) {
    EXPECT_EQ(e.number, platform::kErrPathNotFound);
  }
  EXPECT_EQ(LocalMemory().name, "LOG-WBL");
  EXPECT_EQ(std::filesystem::current_path(), home);
  // The next visit opens the default file again, where it was.
  hl::PushEsc();
  LocalMemories();
  EXPECT_EQ(hl::Text(1, 65, 14), "FILE = LOG-WBL");
  EXPECT_TRUE(std::filesystem::exists(home / "LOG-WBL.MEM"));
}

}  // namespace
