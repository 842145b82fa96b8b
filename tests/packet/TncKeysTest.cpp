// SPDX-License-Identifier: MIT
// Ctrl-P and Ctrl-T of the <Ctrl> Commands menu: the window or the terminal opens only with a
// TNC configured, and the logging screen is then asked to redraw.
#include <string>
#include "PacketTestSupport.h"
#include "screen/Choosers.h"

namespace {

class TncKeysTest : public PacketTest {};

TEST_F(TncKeysTest, CtrlPAndCtrlT) {
  struct Case { char letter; bool tnc; int request; const char* shown; };
  const Case cases[] = {
      {'P', true, -1, " Recent Spots "},
      {'T', true, -1, "<PgDn> Receive File"},
      {'P', false, 0, nullptr},
      {'T', false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    Cfg().tncPresent = c.tnc;
    hl::PushCtrl(c.letter);
    if (c.tnc) {
      hl::PushWaitMs(300);
      hl::PushEsc();
    }
    int request = 1;
    CtrlCommandMenu(request);
    EXPECT_EQ(request, c.request) << c.letter << c.tnc;
    std::string screen;
    for (int r = 1; r <= 25; ++r) screen += hl::RowText(r);
    if (c.shown) {
      EXPECT_NE(screen.find(c.shown), std::string::npos) << c.letter;
    } else {
      EXPECT_EQ(screen.find("Recent Spots"), std::string::npos);
      EXPECT_EQ(screen.find("Receive File"), std::string::npos);
    }
  }
}

}  // namespace
