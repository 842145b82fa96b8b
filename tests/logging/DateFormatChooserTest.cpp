// SPDX-License-Identifier: MIT
// The date-format chooser: today's date in the three formats, the selection, and Enter as
// the only way out.
#include <gtest/gtest.h>

#include <vector>

#include "logging/DateFormat.h"
#include "platform/Headless.h"
#include "screen/Attributes.h"
#include "setup/Config.h"
#include "setupscreen/LoadConfig.h"

namespace {

namespace hl = platform::headless;

constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanDown = 80;

// The chooser pauses after each key and drops keys typed meanwhile, as a user's would be.
void PushAndWait(uint8_t scan) {
  hl::PushExtended(scan);
  hl::PushWaitMs(300);
}

class DateFormatChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::Reset({1992, 12, 20, 23, 59, 0, 0, 0});
    Cfg() = Config{};
    Cfg().screenColour = 1;
    Cfg().printColour = 14;
    ComputeScreenAttributes();
  }
  void TearDown() override {
    Cfg() = Config{};
    ComputeScreenAttributes();
  }
};

TEST_F(DateFormatChooserTest, ShowsTodayInEachFormatWithTheFirstSelected) {
  EXPECT_THROW(ChooseDateFormat(), hl::ScriptExhausted);
  EXPECT_EQ(hl::Text(8, 5, 71),
            "Choose the DATE FORMAT to be used for your logbook files from the menu.");
  EXPECT_EQ(hl::Text(9, 5, 70),
            "The format is used by LOG-WBL when entries are read from your logbook.");
  EXPECT_EQ(hl::Text(13, 25, 12), "DATE Format:");
  EXPECT_EQ(hl::Text(13, 57, 4), "<\x18\x19>");
  EXPECT_EQ(hl::Text(15, 31, 24), " 12-20-92    (mm-dd-yy) ");
  EXPECT_EQ(hl::Text(16, 31, 24), " 20-12-92    (dd-mm-yy) ");
  EXPECT_EQ(hl::Text(17, 31, 24), " 20Dec92     (ddmmmyy ) ");
  EXPECT_EQ(hl::AttrAt(15, 31), Attrs().normal);
  EXPECT_EQ(hl::AttrAt(16, 31), Attrs().highlight);
  EXPECT_EQ(hl::AttrAt(17, 40), Attrs().highlight);
  EXPECT_EQ(hl::AttrAt(8, 5), Attrs().normal);
}

TEST_F(DateFormatChooserTest, TheSelectionMovesAndWraps) {
  struct Case { std::vector<uint8_t> moves; const char* chosen; };
  const Case cases[] = {
      {{}, "mm-dd-yy"},
      {{kScanDown}, "dd-mm-yy"},
      {{kScanDown, kScanDown}, "ddmmmyy "},
      {{kScanUp}, "ddmmmyy "},                          // up from the first wraps to the last
      {{kScanDown, kScanDown, kScanDown}, "mm-dd-yy"},  // and down from the last to the first
  };
  for (const Case& c : cases) {
    hl::Reset();
    Cfg().dateFormat = "dd-mm-yy";
    for (uint8_t scan : c.moves) PushAndWait(scan);
    hl::PushEnter();
    ChooseDateFormat();
    EXPECT_EQ(Cfg().dateFormat, c.chosen) << c.moves.size();
  }
}

TEST_F(DateFormatChooserTest, OnlyEnterLeaves) {
  PushAndWait(kScanDown);
  hl::PushEsc();
  hl::PushWaitMs(300);
  hl::PushMouse(40, 16, 2);   // the right button counts as Esc elsewhere
  EXPECT_THROW(ChooseDateFormat(), hl::ScriptExhausted);
  EXPECT_EQ(Cfg().dateFormat, "mm-dd-yy");   // nothing chosen yet
  EXPECT_EQ(hl::AttrAt(16, 31), Attrs().normal);

  hl::Reset();
  hl::PushEsc();
  hl::PushWaitMs(300);
  hl::PushEnter();
  ChooseDateFormat();
  EXPECT_EQ(Cfg().dateFormat, "mm-dd-yy");
}

}  // namespace
