// SPDX-License-Identifier: MIT
// The standings screen of the loaded logbook: its title and first lines, paging down to the
// end and back, Esc.
#include <gtest/gtest.h>

#include "AwardsTestSupport.h"
#include "awards/AwardsScreen.h"
#include "packet/PacketTestSupport.h"

namespace {

class AwardsScreenTest : public PacketTest {
 protected:
  void SetUp() override {
    PacketTest::SetUp();
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
    AwardsTest::InstallReferenceFiles();
    WriteLog(AwardsTest::FixtureQsos());
  }
  void TearDown() override {
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
    PacketTest::TearDown();
  }
};

TEST_F(AwardsScreenTest, PagesThroughTheReport) {
  constexpr uint8_t kPgDn = 81;
  constexpr uint8_t kPgUp = 73;
  // Each key after the pause that follows the one before it.
  hl::PushExtended(kPgDn);
  hl::PushWaitMs(300);
  hl::PushExtended(kPgDn);   // already at the end: stays there
  bool atEnd = false;
  try {
    AwardsScreen();
  } catch (const hl::ScriptExhausted&) {
    atEnd = true;
  }
  ASSERT_TRUE(atEnd);
  EXPECT_EQ(hl::Text(1, 25, 32), " AWARDS - DXCC, WAS, WAZ (TEST) ");
  // The report has 33 lines, 20 shown: the last page starts with the 14th.
  EXPECT_EQ(hl::Text(3, 3, 8), std::string(8, ' '));
  EXPECT_EQ(hl::Text(4, 3, 33), "WAS states: 2 worked, 1 confirmed");
  EXPECT_EQ(hl::Text(22, 3, 8), "  14, 31");

  hl::PushExtended(kPgDn);
  hl::PushWaitMs(300);
  hl::PushExtended(kPgUp);
  hl::PushWaitMs(300);
  hl::PushEsc();
  AwardsScreen();   // returns on Esc
  EXPECT_EQ(hl::Text(3, 3, 39), "QSOs: 7, calls without a known entity: ");
  EXPECT_EQ(hl::Text(5, 3, 36), "DXCC entities: 4 worked, 2 confirmed");
}

}  // namespace
