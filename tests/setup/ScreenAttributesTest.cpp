// SPDX-License-Identifier: MIT
// Screen attributes from the configured colours, the monochrome rule, the border colour and
// the next-colour rule of PgUp/PgDn.
#include <gtest/gtest.h>

#include "state/ProgramState.h"
#include "platform/Headless.h"
#include "screen/Attributes.h"
#include "screen/ScreenParams.h"
#include "setup/Config.h"
#include "setupscreen/LoadConfig.h"
#include "setupscreen/SetupScreen.h"

namespace {

class ScreenAttributesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Reset();
    Cfg() = Config{};
    Program().monochrome = false;
    Params().videoSegment = 0xB800;
  }
  void TearDown() override {
    SetUp();
    ComputeScreenAttributes();
  }
};

TEST_F(ScreenAttributesTest, AttributeTable) {
  struct Case { int screen, print; uint8_t normal, highlight, shading; };
  const Case cases[] = {
      {1, 14, 0x1E, 0x70, 0x17},   // blue screen: grey highlight bar
      {0, 7, 0x07, 0x70, 0x07},    // black screen: reverse video
      {7, 0, 0x70, 0x07, 0x78},    // grey screen, black text: reverse, shading dark on grey
      {15, 0, 0x70, 0x0F, 0x78},   // bright background loses its high bit
      {9, 15, 0x1F, 0x1F, 0x17},   // light blue screen: white on blue highlight
      {1, 8, 0x18, 0x01, 0x17},    // dark grey text: reverse video, high bit dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen << "/" << c.print);
    Cfg().screenColour = c.screen;
    Cfg().printColour = c.print;
    ComputeScreenAttributes();
    const ScreenAttributes& a = Attrs();
    EXPECT_EQ(a.normal, c.normal);
    EXPECT_EQ(a.highlight, c.highlight);
    EXPECT_EQ(a.shading, c.shading);
    EXPECT_EQ(a.blinkNormal, static_cast<uint8_t>(c.normal + 128));
    EXPECT_EQ(a.blinkHighlight, static_cast<uint8_t>(c.highlight + 128));
    EXPECT_EQ(Params().fillAttr, c.highlight);
    EXPECT_EQ(a.cursorStart, 0);
    EXPECT_EQ(a.cursorEnd, 13);
  }
}

TEST_F(ScreenAttributesTest, MonochromeForcesGreyOnBlack) {
  for (bool fromSwitch : {true, false}) {
    SCOPED_TRACE(fromSwitch ? "/M" : "B000h adapter");
    Program().monochrome = fromSwitch;
    Params().videoSegment = fromSwitch ? 0xB800 : 0xB000;
    Cfg().screenColour = 1;
    Cfg().printColour = 14;
    ComputeScreenAttributes();
    EXPECT_TRUE(Program().monochrome);
    EXPECT_EQ(Cfg().screenColour, 0);
    EXPECT_EQ(Cfg().printColour, 7);
    EXPECT_EQ(Attrs().normal, 0x07);
    EXPECT_EQ(Attrs().highlight, 0x70);
    EXPECT_EQ(Attrs().cursorEnd, 7);
    Program().monochrome = false;
  }
}

TEST_F(ScreenAttributesTest, BorderIsTheDarkFormWithBrownAsRed) {
  const int expected[16] = {0, 1, 2, 3, 4, 5, 4, 7, 0, 1, 2, 3, 4, 5, 4, 7};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(BorderColourFor(colour), expected[colour]) << colour;
  }
}

TEST(NextColour, SkipsThePartnerAndItsOtherForm) {
  struct Case { int colour, partner, next; };
  const Case cases[] = {
      {6, 7, 8},     // 7 is the partner
      {13, 6, 15},   // 14 is the light form of 6
      {15, 0, 1},    // past 15 to 1, since 0 is the partner
      {15, 3, 0},
      {0, 7, 1},
      {14, 15, 0},   // 15 is the partner, 16 wraps
      {2, 11, 4},    // 3 is the dark form of 11
      {7, 1, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextColour(c.colour, c.partner), c.next) << c.colour << " vs " << c.partner;
  }
}

}  // namespace
