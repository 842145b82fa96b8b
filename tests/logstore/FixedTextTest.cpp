// SPDX-License-Identifier: MIT
// The fixed-width texts of the log index: cut or blank-padded to their width, read back as
// the strings they stand for.
#include <gtest/gtest.h>

#include "logstore/LogStore.h"

namespace {

struct FitCase {
  const char* given;
  const char* held;
};

TEST(FixedTextTest, AssignedTextsAreCutOrPaddedToTheWidth) {
  const FitCase cases[] = {
      {"", "            "},
      {"W1AW", "W1AW        "},
      {"VP2E/W1ABCDE", "VP2E/W1ABCDE"},
      {"VP2E/W1ABCDEFG", "VP2E/W1ABCDE"},
  };
  for (const FitCase& c : cases) {
    IndexEntry e;
    e.callsign = std::string(c.given);
    EXPECT_EQ(std::string(e.callsign), c.held) << c.given;
  }
  IndexEntry e;
  EXPECT_EQ(std::string(e.modeClass), "  ");
  e.modeClass = "Phone";
  EXPECT_EQ(std::string(e.modeClass), "Ph");
}

TEST(FixedTextTest, ReadsLikeAString) {
  IndexEntry e;
  e.callsign.assign("xxK1ABC/Pxxxxxxxxxxx", 2, 12);
  EXPECT_EQ(e.callsign, "K1ABC/Pxxxxx");
  EXPECT_NE(e.callsign, "K1ABC/P");
  EXPECT_EQ(e.callsign.find("/P"), 5u);
  EXPECT_EQ(e.callsign.find("W1"), std::string::npos);
  EXPECT_EQ(std::string("CW RT").find(FixedText<2>("RT")), 3u);
}

}  // namespace
