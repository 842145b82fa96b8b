// SPDX-License-Identifier: MIT
// The question for the next serial number to send, after loading a contest logbook.
#include <cmath>
#include <cstdlib>
#include <string>

#include "state/ProgramState.h"
#include "logstore/LogStore.h"
#include "openlogbook/OpenSteps.h"
#include "screen/Attributes.h"
#include "screen/FieldEditor.h"
#include "screen/Video.h"
#include "setup/ContestSettings.h"

namespace {

constexpr int kSerialWidth = 6;

// The numeric value of a typed number: leading blanks skipped, the rest after the number
// ignored, 0 when there is none.
double LeadingValue(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

void AskSerialNumber() {
  ContestSettings& contest = Contest();
  if (!Program().contestMode || contest.serialNumber == 0) return;
  const int next = Log().count + 1;
  contest.serialNumber = next;
  PrintAt("What is the next SERIAL NUMBER to be sent?", 14, 15, Attrs().highlight);
  std::string text = FitField(std::to_string(next), kSerialWidth);
  int col = 58;
  const int fieldNo = Editor().FieldNo;
  EditField(14, col, text);
  Editor().FieldNo = fieldNo;
  // Zero or less would read as "no serial numbers" (0) or "ask in the setup" (-1): keep the
  // count-based number then.
  double value = std::nearbyint(LeadingValue(text));
  if (value >= 1 && value <= 32767) contest.serialNumber = static_cast<int>(value);
}
