// SPDX-License-Identifier: MIT
// The QSL STATUS chooser: labels, refused codes that keep the field, and the shading by screen.
#include "review/ReviewTestSupport.h"
#include "logging/QslStatus.h"
#include "screen/Video.h"

namespace {

// Runs the QSL status field on a headless screen. Scripted keys are queued before ChooseQslStatus
// reads them, and the tests then check the status string, Editor().FieldNo and the screen cells.
// The status letter sits at kCol and its label starts four columns further on.
constexpr int kRow = 23;
constexpr int kCol = 19;

class QslStatusTest : public ReviewTest {};

TEST_F(QslStatusTest, ChooserLabelsAcceptsAndRefuses) {
  struct Case {
    std::string start, typed, status, label;
    int fieldAfter;
    bool accepted;
  };
  const Case cases[] = {
      {" ", "s", "S", " QSL Sent ", 16, true},
      {" ", "r", "R", " QSL Received ", 16, true},
      {" ", "x", "X", " QSL Exchanged ", 16, true},
      {"S", "", "S", " QSL Sent ", 16, true},                 // Enter keeps the value
      {" ", "", " ", " QSL Codes: S/R/X ", 16, true},         // blank is accepted
      {" ", "q", " ", " QSL Codes: S/R/X ", 15, false},       // refused: stays on the field
      {"X", "1", " ", " QSL Codes: S/R/X ", 15, false},
  };
  for (const Case& c : cases) {
    // gtest has already run SetUp once and will run TearDown once more at the end, so both must
    // stand being called twice in a row.
    SetUp();
    std::string status = c.start;
    // An accepted value moves 15 on to 16. A refused key leaves 15 and blanks the status, even one
    // that began as X.
    Editor().FieldNo = 15;
    platform::headless::PushText(c.typed);
    platform::headless::PushEnter();
    bool accepted = ChooseQslStatus(status, kRow, kCol);
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(Editor().FieldNo, c.fieldAfter);
    EXPECT_EQ(platform::headless::Text(kRow, kCol + 4, static_cast<int>(c.label.size())), c.label);
    EXPECT_EQ(platform::headless::Text(kRow, kCol, 1), c.status);
    TearDown();
  }
}

TEST_F(QslStatusTest, ShadingIsShownOnlyOnTheLoggingScreen) {
  Program().screen = CurrentScreen::Logging;
  // The '#' background shows how far the drawing reaches: it must survive from col + 22.
  PrintAt(std::string(30, '#'), kRow, kCol, Attrs().normal);
  ShowQslStatus("R", kRow, kCol);
  // " QSL Received " ends at col + 17; the rest of the ten shaded cells stays shaded.
  EXPECT_EQ(platform::headless::Text(kRow, kCol + 18, 4), "\xB0\xB0\xB0\xB0");
  EXPECT_EQ(platform::headless::AttrAt(kRow, kCol + 18), Attrs().shading);
  EXPECT_EQ(platform::headless::Text(kRow, kCol + 22, 1), "#");

  Program().screen = CurrentScreen::EditScreen;
  PrintAt(std::string(30, '#'), kRow, kCol, Attrs().normal);
  ShowQslStatus("S", kRow, kCol);
  EXPECT_EQ(platform::headless::Text(kRow, kCol, 1), "S");
  // Ten label cells, then eight blanks up to col + 21, where the logging screen would show
  // shading.
  EXPECT_EQ(platform::headless::Text(kRow, kCol + 4, 19), " QSL Sent         #");
}

TEST_F(QslStatusTest, EscLeavesTheChooserWithTheEscCode) {
  std::string status = "S";
  Editor().FieldNo = 15;
  platform::headless::PushEsc();
  ChooseQslStatus(status, kRow, kCol);
  // Esc is reported through FieldNo, so the return value is not looked at here.
  EXPECT_GT(Editor().FieldNo, kNavEsc);
  EXPECT_EQ(status, "S");
}

}  // namespace
