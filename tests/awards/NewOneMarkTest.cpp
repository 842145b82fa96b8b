// SPDX-License-Identifier: MIT
// The "new one" marks of the loaded log in each of their five states: from the hook, on the
// DX information panel and beside the spots of the PacketCluster window; the standings
// following a saved QSO, and the QSOs of a group's other positions counted in the marks.
#include <gtest/gtest.h>

#include "AwardsTestSupport.h"
#include "awards/NewOneMark.h"
#include "dxdata/AwardHooks.h"
#include "dxdata/DxInfo.h"
#include "dxdata/DxccTable.h"
#include "logstore/GroupLog.h"
#include "packet/CollectSpots.h"
#include "packet/PacketClusterWindow.h"
#include "packet/PacketTestSupport.h"

namespace {

struct MarkCase {
  const char* call;
  const char* frequency;
  const char* mode;
  const char* mark;
};

// Against the fixture log: France never worked; the United States on 20 and 40 m CW,
// confirmed; Hawaii on 20 m digital only; England on 20 m phone, not confirmed.
const MarkCase kMarks[] = {
    {"F5ABC", "14.025", "CW", "NEW"},
    {"K5XX", "21.025", "CW", "NEW BAND"},
    {"KH6ZZ", "14.025", "CW", "NEW MODE"},
    {"G3AAA", "14.200", "SSB", "WORKED"},
    {"K7AAA", "7.025", "CW", "CONFIRMED"},
    {"K7AAA", "", "", "CONFIRMED"},       // no band or mode to ask about
    {"KH6ZZ", "14.070", "PSK", "WORKED"},
    {"ZZ9AB", "14.025", "CW", ""},        // no entity known
};

class NewOneMarkTest : public PacketTest {
 protected:
  void SetUp() override {
    PacketTest::SetUp();
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
    AwardsTest::InstallReferenceFiles();
    WriteLog(AwardsTest::FixtureQsos());
    RegisterAwardHooks();
  }
  void TearDown() override {
    SetAwardHooks(nullptr, nullptr);
    PrefixIndex() = PrefixIndexState();
    DxccTable() = DxccTableState();
    PacketTest::TearDown();
  }
  static void Entry(const std::string& call, const std::string& frequency, const std::string& mode) {
    LogRecord& entry = Log().buffers[kEntryBuffer];
    entry.callsign = FitField(call, kCallsign.width);
    entry.frequency = FitField(frequency, kFrequency.width);
    entry.mode = FitField(mode, kMode.width);
  }
};

TEST_F(NewOneMarkTest, EachStateOfACall) {
  for (const MarkCase& c : kMarks)
    EXPECT_EQ(NewOneMark(c.call, c.frequency, c.mode), c.mark) << c.call << " " << c.frequency;
}

TEST_F(NewOneMarkTest, ASavedQsoChangesTheMark) {
  EXPECT_EQ(NewOneMark("F6XYZ", "14.030", "CW"), "NEW");
  Entry("F5ABC", "14.025", "CW");
  AppendQso('E', "CW");
  EXPECT_EQ(NewOneMark("F6XYZ", "14.030", "CW"), "WORKED");
  EXPECT_EQ(NewOneMark("F6XYZ", "7.030", "CW"), "NEW BAND");
  // A QSO marked deleted no longer counts.
  Log().index[static_cast<size_t>(Log().count)].editMark = '*';
  EXPECT_EQ(NewOneMark("F6XYZ", "14.030", "CW"), "NEW");
}

TEST_F(NewOneMarkTest, AnotherPositionsQsoCountsForTheGroupsMarks) {
  GroupClear();
  EXPECT_EQ(NewOneMark("F6XYZ", "14.030", "CW"), "NEW");
  GroupQso qso;
  qso.rec.callsign = FitField("F5ABC", kCallsign.width);
  qso.rec.frequency = FitField("14.025", kFrequency.width);
  qso.rec.mode = FitField("CW", kMode.width);
  GroupPut("POS2", 1, qso);
  EXPECT_EQ(NewOneMark("F6XYZ", "14.030", "CW"), "WORKED");
  EXPECT_EQ(NewOneMark("F6XYZ", "7.030", "CW"), "NEW BAND");
  // The station's own standings screen still counts its own QSOs only.
  EXPECT_EQ(LoggedStandings().dxcc.marks.count(DxccOf(DxccTable(), "F6XYZ").number), 0u);
  GroupRemove("POS2", 1);
  EXPECT_EQ(NewOneMark("F6XYZ", "14.030", "CW"), "NEW");
  GroupClear();
}

TEST_F(NewOneMarkTest, TheDxPanelShowsTheMark) {
  for (const MarkCase& c : kMarks) {
    if (*c.mark == '\0') continue;
    Entry(c.call, c.frequency, c.mode);
    DxInfo();
    const std::string shown = std::string(" ") + c.mark;
    EXPECT_EQ(hl::Text(18, 80 - static_cast<int>(shown.size()), static_cast<int>(shown.size())), shown)
        << c.call;
  }
}

std::string SpotLine(const std::string& freq7, const std::string& call, const std::string& comment) {
  std::string call13 = (call + std::string(13, ' ')).substr(0, 13);
  std::string comment31 = (comment + std::string(31, ' ')).substr(0, 31);
  return "DX de K1TTT:     " + freq7 + "  " + call13 + comment31 + "2130Z\r\n";
}

TEST_F(NewOneMarkTest, TheSpotWindowShowsTheMarkBesideEachSpot) {
  int status = 0;
  ComOpen(2, 1200, 0, 1, 8, status);
  CollectSpots(SpotLine("14025.0", "F5ABC", "CQ"));
  CollectSpots(SpotLine("21025.0", "K5XX", "cw up 1"));
  CollectSpots(SpotLine("14025.0", "KH6ZZ", "CW"));
  CollectSpots(SpotLine("14200.0", "G3AAA", "SSB"));
  CollectSpots(SpotLine(" 7025.0", "K7AAA", "CW"));
  CollectSpots(SpotLine("14070.0", "KH6ZZ", "PSK31 loud"));
  CollectSpots(SpotLine("14025.0", "ZZ9AB", "CW"));
  hl::PushWaitMs(300);
  hl::PushEsc();
  PacketClusterWindow();
  EXPECT_EQ(hl::Text(4, 72, 8), "NEW     ");
  EXPECT_EQ(hl::Text(5, 72, 8), "NEW BAND");
  EXPECT_EQ(hl::Text(6, 72, 8), "NEW MODE");
  EXPECT_EQ(hl::Text(7, 72, 6), "WORKED");
  EXPECT_EQ(hl::Text(8, 72, 8), "CONFIRMD");
  EXPECT_EQ(hl::Text(9, 72, 6), "WORKED");
  EXPECT_EQ(hl::Text(10, 72, 8), std::string(8, ' '));   // no entity: nothing beside it
}

}  // namespace
