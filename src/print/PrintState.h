// SPDX-License-Identifier: MIT
// Program-wide state of the printouts: the chosen page layout, the label options and the page
// text of the run in progress.
#pragma once
#include <string>

struct PrintState {
  bool detailed = false;     // DETAILED pages, else SINGLE LINE; kept between runs
  int labelType = 0;         // 1-5; 0 until the label options were first shown
  bool updateQsl = false;    // labels mark the printed QSOs' QSL STATUS
  std::string pageText;      // the centred line at the top of each page of this run
};

PrintState& Printing();
