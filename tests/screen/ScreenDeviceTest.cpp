// SPDX-License-Identifier: MIT
// The teletype writer of the screen device: lines, wrap at column 80, scroll at row 25.
#include <gtest/gtest.h>
#include "ScreenTestSupport.h"

namespace {

class ScreenDeviceTest : public ScreenTest {};

TEST_F(ScreenDeviceTest, PrintsLinesAtTheCursor) {
  ScreenDeviceLocate(3, 5);
  ScreenDevicePrint("HELLO\r\nWORLD");
  EXPECT_EQ(hl::Text(3, 5, 5), "HELLO");
  EXPECT_EQ(hl::Text(4, 1, 5), "WORLD");
  EXPECT_EQ(platform::Video().cursorRow, 4);
  EXPECT_EQ(platform::Video().cursorCol, 6);
}

TEST_F(ScreenDeviceTest, WrapsAtColumn80WithoutAnExtraLineForAFullRow) {
  ScreenDeviceLocate(1, 78);
  ScreenDevicePrint("ABCDE");
  EXPECT_EQ(hl::Text(1, 78, 3), "ABC");
  EXPECT_EQ(hl::Text(2, 1, 2), "DE");

  ScreenDeviceLocate(5, 1);
  ScreenDevicePrint(std::string(80, '=') + "\r\nX");
  EXPECT_EQ(hl::RowText(5), std::string(80, '='));
  EXPECT_EQ(hl::Text(6, 1, 1), "X");
}

TEST_F(ScreenDeviceTest, ScrollsTheScreenAtRow25) {
  PrintAt("top line", 1, 1, 0x07);
  PrintAt("second line", 2, 1, 0x07);
  ScreenDeviceLocate(25, 1);
  ScreenDevicePrint("LAST\r\nNEXT");
  EXPECT_EQ(hl::Text(1, 1, 11), "second line");
  EXPECT_EQ(hl::Text(24, 1, 4), "LAST");
  EXPECT_EQ(hl::Text(25, 1, 4), "NEXT");
  EXPECT_EQ(platform::Video().cursorRow, 25);
}

}  // namespace
