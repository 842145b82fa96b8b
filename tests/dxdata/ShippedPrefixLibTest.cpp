// SPDX-License-Identifier: MIT
// The PREFIX.LIB shipped with the program: well-formed lines and well-known prefixes.
#include <gtest/gtest.h>

#include "dxdata/BeamHeading.h"
#include "dxdata/PrefixIndex.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "DxTestSupport.h"

namespace {

// Loads data/PREFIX.LIB from the source tree for each test and checks its layout, some known
// entries and the order of its keys. NextPrefixMatch turns a call into a line number counted from
// 1, and Line cuts that record out of the bytes and decodes it. This arithmetic holds only while
// each line is 80 bytes and the index has left none out, which the first test asserts. The fixture
// does not derive from DxTest, so program-wide state is not reset here.
class ShippedPrefixLibTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::string(LOGWBL_SOURCE_DIR) + "/data/PREFIX.LIB";
    // A fatal failure in SetUp keeps the test body from running on an empty file.
    ASSERT_TRUE(platform::ReadWholeFile(path_, bytes_));
    BuildPrefixIndex(bytes_, index_);
  }

  PrefixLine Line(int n) const {
    return DecodePrefixLine(bytes_.substr((n - 1) * kPrefixLineLength, kPrefixLineLength));
  }

  std::string path_;
  std::string bytes_;
  PrefixIndexState index_;
};

TEST_F(ShippedPrefixLibTest, EveryLineIs80BytesEndingInCrLf) {
  ASSERT_GT(bytes_.size(), 0u);
  ASSERT_EQ(bytes_.size() % kPrefixLineLength, 0u);
  // BuildPrefixIndex leaves out malformed lines, so equal counts show that index positions and
  // file lines agree.
  EXPECT_EQ(index_.keys.size(), bytes_.size() / kPrefixLineLength);
  for (size_t at = 0; at < bytes_.size(); at += kPrefixLineLength) {
    ASSERT_EQ(bytes_.compare(at + 78, 2, "\r\n"), 0) << "line at byte " << at;
    // A lone carriage return among the 78 data bytes would end the record early and drop it from
    // the index.
    ASSERT_EQ(bytes_.substr(at, 78).find_first_of("\r\n"), std::string::npos) << at;
  }
}

TEST_F(ShippedPrefixLibTest, WellKnownPrefixes) {
  const struct {
    const char* call;
    const char* dxcc;
    const char* country;
    const char* cq;
    const char* itu;
    const char* tag;
  } cases[] = {
      {"JA1ABC", "JA", "Japan", "25", "45", "AS"},
      {"VE3ABC", "VE", "Canada", "4", "4", "NA"},
      {"VK2ABC", "VK", "Australia", "30", "59", "OC"},
      {"KH6ABC", "KH6", "Hawaii", "31", "61", "OC"},
      {"G3ABC", "G", "England", "14", "27", "EU"},
      {"W1AW", "K", "United States of America", "5", "8", "NA"},
      {"4U1ITU", "4U1I", "ITU HQ", "14", "28", "EU"},
      {"4U1VIC", "*4U1V", "Vienna Intl Ctr", "15", "28", "EU"},
      {"TA1ABC", "*TA1", "European Turkey", "20", "39", "EU"},
  };
  for (const auto& c : cases) {
    int n = NextPrefixMatch(index_.keys, c.call, 0);
    ASSERT_GT(n, 0) << c.call;
    PrefixLine line = Line(n);
    EXPECT_EQ(line.dxcc, DxTest::Pad(c.dxcc, 8)) << c.call;
    EXPECT_EQ(line.country, DxTest::Pad(c.country, 24)) << c.call;
    EXPECT_EQ(line.cqZone, DxTest::Pad(c.cq, 14)) << c.call;
    EXPECT_EQ(line.ituZone, DxTest::Pad(c.itu, 14)) << c.call;
    EXPECT_EQ(line.tag, DxTest::Pad(c.tag, 3)) << c.call;
  }
}

TEST_F(ShippedPrefixLibTest, PositionsAreEastPositive) {
  const struct {
    const char* call;
    int heading;   // from the default own position, 37.7 N 98.5 W, to the country centre
  } cases[] = {{"JA1ABC", 318}, {"VK2ABC", 273}, {"G3ABC", 42}, {"KH6ABC", 269}};
  // BeamHeading depends on the configured own position, which an earlier test may have changed.
  Cfg() = Config();
  for (const auto& c : cases) {
    PrefixLine line = Line(NextPrefixMatch(index_.keys, c.call, 0));
    EXPECT_NEAR(BeamHeading(DxNumericValue(line.latitude), DxNumericValue(line.longitude)),
                c.heading, 1)
        << c.call;
  }
}

TEST_F(ShippedPrefixLibTest, UncertainEntriesLeadOnToTheDxccEntity) {
  int first = NextPrefixMatch(index_.keys, "TA1ABC", 0);
  // Passing the previous result as the start resumes just behind it, since results count from 1
  // and starts from 0.
  int next = NextPrefixMatch(index_.keys, "TA1ABC", first);
  ASSERT_GT(next, 0);
  EXPECT_EQ(Line(next).country, DxTest::Pad("Asiatic Turkey", 24));
  int vienna = NextPrefixMatch(index_.keys, "4U1VIC", 0);
  EXPECT_GT(NextPrefixMatch(index_.keys, "4U1VIC", vienna), 0);
}

// The walk takes the first match, so a "K" line ahead of "KH6" would hide Hawaii. Keys of equal
// length may stand in any order.
TEST_F(ShippedPrefixLibTest, KeysAreOrderedLongestFirst) {
  for (size_t i = 1; i < index_.keys.size(); ++i) {
    // An all-blank key gives length 0, because npos + 1 wraps to 0.
    size_t previous = index_.keys[i - 1].find_last_not_of(' ') + 1;
    size_t length = index_.keys[i].find_last_not_of(' ') + 1;
    ASSERT_GE(previous, length) << index_.keys[i - 1] << " before " << index_.keys[i];
  }
}

}  // namespace
