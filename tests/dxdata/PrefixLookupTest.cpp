// SPDX-License-Identifier: MIT
// The pure rules of the prefix lookup: portable designators, the first-match walk, the index
// of a file with bad lines, the decoded fields and the panel's country line.
#include <gtest/gtest.h>

#include "dxdata/DxInfo.h"
#include "dxdata/PrefixIndex.h"
#include "DxTestSupport.h"

namespace {

TEST(PrefixSearchTextTest, PortableDesignators) {
  const struct {
    const char* call;
    const char* searchText;
  } cases[] = {
      {"W1XYZ", "W1XYZ"},
      {"W1XYZ/VE3", "VE3"},        // a prefix written after the call
      {"VE3/W1XYZ", "VE3"},        // a prefix written before the call
      {"W1XYZ/7", "W1XYZ"},        // call area
      {"W1XYZ/P", "W1XYZ"},
      {"W1XYZ/M", "W1XYZ"},
      {"W1XYZ/MM", "W1XYZ"},
      {"W1XYZ/QRP", "W1XYZ"},
      {"W1XYZ/", "W1XYZ"},         // nothing after the slash
      {"W1XYZ/.", "W1XYZ"},        // punctuation below the digits' end
      {"DL1ABC/MAR", "DL1ABC"},    // anything beginning with M is mobile
      {"W1XYZ/A", "A"},            // a letter is a prefix
      {"W1XYZ/KH6", "KH6"},
      {"KH6/W1XYZ/P", "KH6"},      // split at the first slash only
      {"G/W1XYZ", "G"},
      {"W1/K1ABC", "W1"},
      {"AB/CD", "AB"},             // as long as the call: the part before
      {"/", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrefixSearchText(c.call), c.searchText) << c.call;
  }
}

std::vector<std::string> Keys(std::initializer_list<const char*> keys) {
  std::vector<std::string> out;
  for (const char* k : keys) out.push_back(DxTest::Pad(k, 5));
  return out;
}

TEST(NextPrefixMatchTest, FirstMatchingLineInFileOrder) {
  std::vector<std::string> specificFirst = Keys({"KH6", "K", "JA"});
  EXPECT_EQ(NextPrefixMatch(specificFirst, "KH6ABC", 0), 1);
  EXPECT_EQ(NextPrefixMatch(specificFirst, "KH6ABC", 1), 2);   // the walk goes on after "no"
  EXPECT_EQ(NextPrefixMatch(specificFirst, "KH6ABC", 2), 0);
  EXPECT_EQ(NextPrefixMatch(specificFirst, "K1ABC", 0), 2);

  std::vector<std::string> generalFirst = Keys({"K", "KH6", "JA"});
  EXPECT_EQ(NextPrefixMatch(generalFirst, "KH6ABC", 0), 1);    // the K line shadows KH6
}

TEST(NextPrefixMatchTest, KeysLongerThanTheTextAndBlankKeys) {
  std::vector<std::string> keys = Keys({"VE3", "", "JA"});
  EXPECT_EQ(NextPrefixMatch(keys, "VE", 0), 2);    // "VE" does not begin with "VE3"
  EXPECT_EQ(NextPrefixMatch(keys, "ZZ9", 0), 2);   // an all-blank key matches every call
  EXPECT_EQ(NextPrefixMatch(keys, "", 0), 2);
  EXPECT_EQ(NextPrefixMatch(Keys({"JA"}), "JA1", 5), 0);   // a start past the end
  EXPECT_EQ(NextPrefixMatch({}, "JA1", 0), 0);
}

TEST(BuildPrefixIndexTest, OneEntryPerCompleteLine) {
  std::string good1 = DxTest::PrefixLib("KH6", "KH6", "Hawaii", "61", "31", "OC", "21.1", "-157");
  std::string good2 = DxTest::PrefixLib("K", "K", "United States", "8", "5", "NA", "37.6", "-91.9");
  std::string shortLine = "JA   JA      Japan\r\n";
  std::string lfOnly = good2.substr(0, 78) + "\n";
  std::string cutLast = good1.substr(0, 50);

  PrefixIndexState index;
  BuildPrefixIndex(good1 + shortLine + good2 + lfOnly + cutLast, index);
  ASSERT_EQ(index.keys.size(), 3u);                 // the short and the cut-off lines are left out
  EXPECT_EQ(index.keys[0], "KH6  ");
  EXPECT_EQ(index.keys[1], "K    ");
  EXPECT_EQ(index.keys[2], "K    ");
  EXPECT_EQ(index.offsets[0], 0);
  EXPECT_EQ(index.offsets[1], static_cast<int64_t>(good1.size() + shortLine.size()));
  EXPECT_EQ(index.offsets[2], static_cast<int64_t>(good1.size() + shortLine.size() + 80));

  BuildPrefixIndex("", index);
  EXPECT_TRUE(index.keys.empty());
}

TEST(BuildPrefixIndexTest, ALoneCarriageReturnEndsTheFields) {
  std::string good1 = DxTest::PrefixLib("KH6", "KH6", "Hawaii", "61", "31", "OC", "21.1", "-157");
  std::string good2 = DxTest::PrefixLib("K", "K", "United States", "8", "5", "NA", "37.6", "-91.9");
  std::string broken = good2.substr(0, 16) + "\r" + good2.substr(16);   // reads back cut short

  PrefixIndexState index;
  BuildPrefixIndex(good1 + broken + good2, index);
  ASSERT_EQ(index.keys.size(), 2u);
  EXPECT_EQ(index.offsets[0], 0);
  EXPECT_EQ(index.offsets[1], static_cast<int64_t>(good1.size() + broken.size()));
}

TEST(DecodePrefixLineTest, FieldsAtTheirOffsets) {
  PrefixLine line = DecodePrefixLine(
      DxTest::PrefixLib("JA", "JA", "Japan", "45", "25", "AS", "36.4", "138.4"));
  EXPECT_EQ(line.key, "JA   ");
  EXPECT_EQ(line.dxcc, "JA      ");
  EXPECT_EQ(line.country, DxTest::Pad("Japan", 24));
  EXPECT_EQ(line.ituZone, DxTest::Pad("45", 14));
  EXPECT_EQ(line.cqZone, DxTest::Pad("25", 14));
  EXPECT_EQ(line.tag, "AS ");
  EXPECT_EQ(line.latitude, "36.4 ");
  EXPECT_EQ(line.longitude, "138.4");

  PrefixLine cut = DecodePrefixLine("JA   JA      Japan");   // short records pad blank
  EXPECT_EQ(cut.country, DxTest::Pad("Japan", 24));
  EXPECT_EQ(cut.longitude, "     ");
}

TEST(CountryLineTest, TitleOnlyForShortLines) {
  const struct {
    const char* country;
    const char* tag;
    const char* shown;
  } cases[] = {
      {"Ireland", "EU", "Country = Ireland (EU)"},          // 12 characters
      {"Ireland", "", "Country = Ireland ()"},
      {"New Zealand", "OC", "Country = New Zealand (OC)"},  // exactly 16
      {"South Africa", "AF", "South Africa (AF)"},          // 17: no title
      {"United States of America", "NA", "United States of America (NA)"},
  };
  for (const auto& c : cases) {
    PrefixLine line;
    line.country = DxTest::Pad(c.country, 24);
    line.tag = DxTest::Pad(c.tag, 3);
    EXPECT_EQ(CountryLine(line), c.shown) << c.country;
  }
}

}  // namespace
