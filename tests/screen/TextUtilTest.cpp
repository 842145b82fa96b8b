// SPDX-License-Identifier: MIT
// The text utilities: stripping a set, replacing a character, the first significant digit.
#include <gtest/gtest.h>
#include "ScreenTestSupport.h"

namespace {

// Runs StripChars, ReplaceChar and FirstDigit over small tables of texts and expected results. The
// two that return text keep at most 1024 characters and note a cut as -1, which LastToolkitError()
// then gives. FirstDigit also uses -1, but as its result when there is no digit to report.
class TextUtilTest : public ScreenTest {};

TEST_F(TextUtilTest, StripCharsTable) {
  struct Case { std::string text, set, result; };
  const Case cases[] = {{"14.025.50", ".", "1402550"}, {"", "abc", ""},
                        {" W1 AW ", " ", "W1AW"},       {"abc", "", "abc"},
                        {"a-b:c-d", "-:", "abcd"},       {"xxxx", "x", ""}};
  for (const Case& c : cases) EXPECT_EQ(StripChars(c.text, c.set), c.result) << c.text;
}

TEST_F(TextUtilTest, ReplaceCharTable) {
  struct Case { std::string text; char from, to; std::string result; };
  const Case cases[] = {{"12-20-26", '-', '/', "12/20/26"}, {"", 'a', 'b', ""},
                        {"abc", 'x', 'y', "abc"},          {"a a a", ' ', '_', "a_a_a"}};
  for (const Case& c : cases) EXPECT_EQ(ReplaceChar(c.text, c.from, c.to), c.result) << c.text;
}

TEST_F(TextUtilTest, LongResultsAreCutAndNoted) {
  EXPECT_EQ(LastToolkitError(), 0);
  // The limit is on the result, not on the input: 1025 characters less the dash leave 1024, which
  // just fit.
  EXPECT_EQ(StripChars(std::string(1024, 'a') + "-", "-").size(), 1024u);
  EXPECT_EQ(LastToolkitError(), 0);
  EXPECT_EQ(StripChars(std::string(1500, 'a'), "-").size(), 1024u);
  EXPECT_EQ(LastToolkitError(), -1);
  Fresh(true);
  EXPECT_EQ(ReplaceChar(std::string(1100, 'a'), 'a', 'b'), std::string(1024, 'b'));
  EXPECT_EQ(LastToolkitError(), -1);
}

TEST_F(TextUtilTest, FirstDigitTable) {
  struct Case { std::string text; int digit; };
  // Zeros are passed over like spaces and letters, so "  0 3 5" gives 3 and "0000" gives -1, just
  // as a text without digits does.
  const Case cases[] = {{"  0 3 5", 3}, {"ABCDEF", -1}, {"", -1},  {"0000", -1},
                        {"0007", 7},    {"x9", 9},       {"1", 1}};
  for (const Case& c : cases) EXPECT_EQ(FirstDigit(c.text), c.digit) << "'" << c.text << "'";
}

}  // namespace
