// SPDX-License-Identifier: MIT
// The field menu of the search and the sort: names by mode, one or two items, Esc, the
// second-item prompt and arrow, and the field values taken from a record.
#include "ReviewTestSupport.h"
#include "review/FieldMenu.h"

namespace {

using platform::kScanDown;
using platform::kScanUp;
using platform::headless::AttrAt;
using platform::headless::PushEnter;
using platform::headless::PushEsc;
using platform::headless::PushExtended;
using platform::headless::Text;

class FieldMenuTest : public ReviewTest {
 protected:
  static void Down(int times) {
    for (int i = 0; i < times; ++i) PushExtended(kScanDown);
  }
};

TEST_F(FieldMenuTest, NamesFollowTheModeTheContestAndTheCustomTitle) {
  struct Case {
    bool contest;
    std::string multiplier;
    bool sortMode;
    std::vector<std::string> names;   // kinds 1 to 11
  };
  const Case cases[] = {
      {false, "SECTION", false,
       {"CALLSIGN", "NAME", "DATE", "FREQUENCY", "MODE", "CITY", "STATE", "COUNTRY",
        "QSL STATUS", "GRID", "INFORMATION"}},
      {false, "SECTION", true,
       {"CALLSIGN", "NAME", "DATE & TIME", "FREQUENCY", "MODE", "CITY", "STATE", "COUNTRY",
        "QSL STATUS", "GRID", "INFORMATION"}},
      {true, "SECTION", false,
       {"CALLSIGN", "NAME", "DATE", "FREQUENCY", "MODE", "SECTION", "[N/A]", "COUNTRY",
        "QSL STATUS", "GRID", "INFORMATION"}},
      {true, "          ", true,
       {"CALLSIGN", "NAME", "DATE & TIME", "FREQUENCY", "MODE", "[N/A]", "[N/A]", "COUNTRY",
        "QSL STATUS", "GRID", "INFORMATION"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.contest << c.sortMode);
    Program().contestMode = c.contest;
    Contest().multiplierTitle = c.multiplier;
    Log().customTitle = "GRID        ";
    for (int kind = 1; kind <= 11; ++kind)
      EXPECT_EQ(SearchFieldName(kind, c.sortMode), c.names[kind - 1]) << kind;
    // The menu shows the same names at column 35, rows 9 to 19.
    PushEsc();
    EXPECT_TRUE(FieldMenu(c.sortMode).empty());
    for (int kind = 1; kind <= 11; ++kind)
      EXPECT_EQ(Text(8 + kind, 35, static_cast<int>(c.names[kind - 1].size())),
                c.names[kind - 1]);
  }
}

TEST_F(FieldMenuTest, SortModeTakesOneItemUnderTheBar) {
  Down(2);
  PushEnter();
  std::vector<SearchItem> items = FieldMenu(true);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, 3);
  EXPECT_EQ(items[0].name, "DATE & TIME");
  EXPECT_EQ(Text(7, 26, 17), " Logbook SORT by:");
  // The bar (normal attribute) stands on the chosen row from column 32, 21 wide.
  EXPECT_EQ(AttrAt(11, 32), Attrs().normal);
  EXPECT_EQ(AttrAt(11, 52), Attrs().normal);
  EXPECT_EQ(AttrAt(11, 53), Attrs().highlight);
  EXPECT_EQ(AttrAt(9, 32), Attrs().highlight);
  // No prompt for a second item.
  EXPECT_EQ(Text(25, 16, 5), "     ");
}

TEST_F(FieldMenuTest, SearchTakesASecondItemAfterThePrompt) {
  struct Case {
    int firstDown, secondMoves;   // secondMoves < 0 moves up
    std::vector<int> kinds;
  };
  const Case cases[] = {
      {0, 4, {1, 5}},      // CALLSIGN and MODE
      {3, 0, {4}},         // the same field twice is one item
      {10, -10, {11, 1}},  // INFORMATION, then back up to CALLSIGN
      {0, -1, {1}},        // Up on the first row stays there
  };
  for (const Case& c : cases) {
    SetUp();
    SCOPED_TRACE(c.firstDown);
    Down(c.firstDown);
    PushEnter();
    if (c.secondMoves > 0) Down(c.secondMoves);
    for (int i = 0; i < -c.secondMoves; ++i) PushExtended(kScanUp);
    PushEnter();
    std::vector<SearchItem> items = FieldMenu(false);
    std::vector<int> kinds;
    for (const SearchItem& item : items) kinds.push_back(item.kind);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(items[0].name, SearchFieldName(c.kinds[0], false));
    EXPECT_EQ(Text(7, 26, 19), " Logbook SEARCH by:");
    const std::string prompt = " Hit \x11\xC4\xD9 to begin, or <\x18\x19> for a SECOND search item ";
    EXPECT_EQ(Text(25, 16, static_cast<int>(prompt.size())), prompt);
    EXPECT_EQ(AttrAt(25, 16), Attrs().normal);
    // The arrow marks the first item's row.
    const int arrowRow = 9 + c.firstDown;
    EXPECT_EQ(Text(arrowRow, 29, 3), " -\x10");
    EXPECT_EQ(AttrAt(arrowRow, 30), Attrs().blinkNormal);
  }
}

TEST_F(FieldMenuTest, EscOnEitherItemGivesNoItems) {
  PushEsc();
  EXPECT_TRUE(FieldMenu(false).empty());
  SetUp();
  Down(1);
  PushEnter();
  PushEsc();
  EXPECT_TRUE(FieldMenu(false).empty());
  EXPECT_EQ(Text(10, 29, 3), " -\x10");
}

TEST_F(FieldMenuTest, ValuesComeFromTheirFieldsWithoutTrailingBlanks) {
  Cfg().dateFormat = "dd-mm-yy";
  LogRecord rec = Qso("Q9ABC", 7);   // 14:07 on 20 Dec 1992
  rec.custom = FitField("FN20", 12);
  rec.info = FitField("INFO TEXT", 36);
  rec.qslStatus = "X";
  rec.mode = FitField("SSB", 4);
  const std::vector<std::string> expected = {
      "Q9ABC", "NAME7", "20-12-92", "14.025", "SSB", "CITY7", "PA", "USA", "X", "FN20",
      "INFO TEXT"};
  for (int kind = 1; kind <= 11; ++kind)
    EXPECT_EQ(SearchFieldValue(kind, rec), expected[kind - 1]) << kind;
  rec.state = "   ";
  EXPECT_EQ(SearchFieldValue(7, rec), "");
}

}  // namespace
