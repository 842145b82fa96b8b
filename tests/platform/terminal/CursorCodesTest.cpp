// SPDX-License-Identifier: MIT
// The cursor strings the terminal layer sends, taken from the terminfo entries of the
// terminals people run the program in.
#include <gtest/gtest.h>
#include <string>
#include "platform/terminal/CursorCodes.h"
#include <ncurses.h>
// Last: it defines a macro for every terminal capability name.
#include <term.h>

namespace {

using platform::terminal::CursorCaps;
using platform::terminal::CursorVisibilityCodes;

// DEC private mode 25 (text cursor enable): every terminal below shows and hides the cursor
// by it, whatever else its entry sends along.
const std::string kShowCursor = "\033[?25h";
const std::string kHideCursor = "\033[?25l";

const char* const kTerminals[] = {"xterm",  "xterm-256color",  "tmux",         "tmux-256color",
                                  "screen", "screen-256color", "linux",        "rxvt-unicode",
                                  "alacritty", "foot",         "kitty",        "xterm-kitty"};

std::string Cap(const char* name) {
  const char* text = tigetstr(const_cast<char*>(name));
  if (!text || text == reinterpret_cast<char*>(-1)) return "";
  return text;
}

// The entry's strings, or false when the entry is not installed.
bool LoadEntry(const char* term, CursorCaps& caps) {
  int status = 0;
  if (setupterm(term, -1, &status) != OK) return false;
  caps = {Cap("civis"), Cap("cnorm"), Cap("cvvis")};
  del_curterm(cur_term);
  return true;
}

TEST(CursorCodes, EveryTerminalShowsTheCursorAgainAfterHidingIt) {
  for (const char* term : kTerminals) {
    SCOPED_TRACE(term);
    CursorCaps caps;
    ASSERT_TRUE(LoadEntry(term, caps)) << "terminfo entry missing (tools/install-missing.sh)";
    const std::string hide = CursorVisibilityCodes(caps, 0);
    EXPECT_NE(hide.find(kHideCursor), std::string::npos);
    for (int visibility : {1, 2}) {
      SCOPED_TRACE(visibility);
      const std::string show = CursorVisibilityCodes(caps, visibility);
      // The last mode-25 sequence decides: it must be the one that shows the cursor.
      const size_t shown = show.rfind(kShowCursor);
      ASSERT_NE(shown, std::string::npos) << "the cursor would stay hidden";
      const size_t hidden = show.rfind(kHideCursor);
      EXPECT_TRUE(hidden == std::string::npos || hidden < shown);
    }
  }
}

// The choice itself, over a made-up entry whose strings are told apart easily.
TEST(CursorCodes, VeryVisibleIsTheNormalCursorPlusItsMode) {
  struct Case {
    CursorCaps caps;
    int visibility;
    const char* expected;
  } cases[] = {
      {{"<off>", "<norm>", "<very>"}, 0, "<off>"},
      {{"<off>", "<norm>", "<very>"}, 1, "<norm>"},
      {{"<off>", "<norm>", "<very>"}, 2, "<norm><very>"},
      {{"<off>", "<norm>", ""}, 2, "<norm>"},
      {{"<off>", "<same>", "<same>"}, 2, "<same>"},
      {{"", "", ""}, 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorVisibilityCodes(c.caps, c.visibility), c.expected)
        << c.caps.cnorm << " " << c.visibility;
  }
}

}  // namespace
