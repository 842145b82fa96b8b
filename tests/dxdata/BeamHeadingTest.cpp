// SPDX-License-Identifier: MIT
// Beam heading: the worked examples from the default own position, the degenerate positions,
// and the numeric value of the configured texts.
#include <gtest/gtest.h>

#include <cmath>
#include "dxdata/BeamHeading.h"
#include "setup/Config.h"

namespace {

struct HeadingCase {
  const char* what;
  float latitude;
  float longitude;
  int heading;
};

class BeamHeadingTest : public ::testing::Test {
 protected:
  void SetUp() override { Cfg() = Config(); }   // own station 37.7 N, 98.5 W
};

TEST_F(BeamHeadingTest, HeadingsFromTheDefaultPosition) {
  const HeadingCase cases[] = {
      {"London", 51.5f, -0.1f, 42},
      {"Tokyo", 35.7f, 139.7f, 316},
      {"Sydney", -33.9f, 151.2f, 251},
      {"due south on the meridian", 0.0f, -98.5f, 180},
      {"due north on the meridian", 60.0f, -98.5f, 0},
      {"the south pole", -90.0f, 0.0f, 180},
      {"Tokyo a turn further west (not normalised)", 35.7f, 139.7f - 360.0f, 316},
      {"London a turn further east (not normalised)", 51.5f, -0.1f + 360.0f, 42},
      {"due east", 37.7f, -60.0f, 78},
  };
  for (const HeadingCase& c : cases) {
    EXPECT_EQ(BeamHeading(c.latitude, c.longitude), c.heading) << c.what;
  }
}

TEST_F(BeamHeadingTest, OwnPositionComesFromTheConfiguredTexts) {
  Cfg().latitudeText = " 51.5";
  Cfg().longitudeText = "-0.1 W";     // the leading number counts
  EXPECT_EQ(BeamHeading(37.7f, -98.5f), 301);     // London to Kansas
  Cfg().latitudeText = "";            // no number: the equator and Greenwich
  Cfg().longitudeText = "abc";
  EXPECT_EQ(BeamHeading(10.0f, 0.0f), 0);
  EXPECT_EQ(BeamHeading(0.0f, -10.0f), 270);
}

// Where the stepwise formula divides by zero: a heading in range, never a crash or NaN.
TEST_F(BeamHeadingTest, CoincidentAndAntipodalTargetsPointNorth) {
  EXPECT_EQ(HeadingBetween(37.7f, -98.5f, 37.7f, -98.5f), 0);
  EXPECT_EQ(HeadingBetween(37.7f, -98.5f, 37.7f, 261.5f), 0);     // same point, a turn on
  EXPECT_EQ(HeadingBetween(37.7f, -98.5f, -37.7f, 81.5f), 0);     // antipode
  EXPECT_EQ(HeadingBetween(0.0f, 0.0f, 0.0f, 180.0f), 0);         // antipode on the equator
  EXPECT_EQ(HeadingBetween(90.0f, 0.0f, 90.0f, 45.0f), 0);        // both on the pole
}

// Longitudes far beyond the earth whose difference overflows: north, as for no direction.
TEST_F(BeamHeadingTest, PositionsWhoseDifferenceOverflowsPointNorth) {
  Cfg().latitudeText = "0";
  Cfg().longitudeText = "-3E38";
  EXPECT_EQ(BeamHeading(0.0f, DxNumericValue("3E38")), 0);
  EXPECT_EQ(HeadingBetween(10.0f, 3e38f, 20.0f, -3e38f), 0);
}

TEST_F(BeamHeadingTest, EveryPairOfPositionsGivesAHeadingInRange) {
  for (float ownLat = -90; ownLat <= 90; ownLat += 15) {
    for (float ownLon = -180; ownLon <= 180; ownLon += 45) {
      for (float lat = -90; lat <= 90; lat += 7.5f) {
        for (float lon = -360; lon <= 360; lon += 22.5f) {
          int h = HeadingBetween(ownLat, ownLon, lat, lon);
          ASSERT_GE(h, 0) << ownLat << " " << ownLon << " -> " << lat << " " << lon;
          ASSERT_LE(h, 360) << ownLat << " " << ownLon << " -> " << lat << " " << lon;
        }
      }
    }
  }
}

TEST(DxNumericValueTest, LeadingNumberOfAText) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"37.7", 37.7f}, {"  -98.5", -98.5f}, {"+12", 12.0f}, {"-0.1 W", -0.1f},
      {".5", 0.5f},    {"1E2", 100.0f},     {"12abc", 12.0f}, {"", 0.0f},
      {"-", 0.0f},     {"N 40", 0.0f},      {"1e99999", 0.0f}, {"nan", 0.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(DxNumericValue(c.text), c.value) << '"' << c.text << '"';
  }
}

}  // namespace
