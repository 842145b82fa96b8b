// SPDX-License-Identifier: MIT
// The terminfo strings sent to hide and show the text cursor.
#pragma once
#include <string>

namespace platform::terminal {

// The cursor capabilities of a terminfo entry ("" where the entry has none).
struct CursorCaps {
  std::string civis;   // invisible
  std::string cnorm;   // normal
  std::string cvvis;   // very visible
};

// What to send for visibility 0 (hidden), 1 (normal) or 2 (very visible). Some entries
// (tmux, screen) give "very visible" as a mode that does not show a hidden cursor, so the
// very visible cursor is the normal one followed by that mode.
std::string CursorVisibilityCodes(const CursorCaps& caps, int visibility);

}  // namespace platform::terminal
