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

TEST_F(ScreenDeviceTest, WrapsAfterColumn80) {
  ScreenDeviceLocate(1, 78);
  ScreenDevicePrint("ABCDE");
  EXPECT_EQ(hl::Text(1, 78, 3), "ABC");
  EXPECT_EQ(hl::Text(2, 1, 2), "DE");

  // Lines of exactly 80 characters, written without line ends, follow row by row.
  ScreenDeviceLocate(5, 1);
  ScreenDevicePrint(std::string(80, '=') + std::string(80, '-'));
  EXPECT_EQ(hl::RowText(5), std::string(80, '='));
  EXPECT_EQ(hl::RowText(6), std::string(80, '-'));
  EXPECT_EQ(platform::Video().cursorRow, 7);
  EXPECT_EQ(platform::Video().cursorCol, 1);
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

  // A full last row scrolls as soon as its 80th character is written.
  ScreenDeviceLocate(25, 1);
  ScreenDevicePrint(std::string(80, '#'));
  EXPECT_EQ(hl::RowText(24), std::string(80, '#'));
  EXPECT_EQ(hl::RowText(25), std::string(80, ' '));
}

}  // namespace

namespace {

// Data written to the screen device: every byte is one cell, whatever it is.
TEST_F(ScreenDeviceTest, DataBytesAreGlyphsNotControls) {
  ScreenDeviceLocate(3, 1);
  const std::string data = "A\rB\nC\x07\x08\t\x1B[2J\x0C\x1A\x00Z";
  ScreenDeviceWrite(std::string(data.data(), 15));
  EXPECT_EQ(hl::Text(3, 1, 15), std::string(data.data(), 15));
  EXPECT_EQ(platform::Video().cursorRow, 3);
  EXPECT_EQ(platform::Video().cursorCol, 16);
  EXPECT_EQ(hl::RowText(4), std::string(80, ' '));

  // It wraps and scrolls as the teletype writer does.
  ScreenDeviceLocate(25, 79);
  ScreenDeviceWrite("\r\n\r");
  EXPECT_EQ(hl::Text(24, 79, 2), "\r\n");
  EXPECT_EQ(hl::Text(25, 1, 1), "\r");
}

}  // namespace
