// SPDX-License-Identifier: MIT
// The custom-field title file (".TRK"): one line, the title of the 12-character field.
#include <algorithm>
#include <string>

#include "openlogbook/OpenSteps.h"
#include "platform/Files.h"

namespace {

const std::string kDefaultTitle = "TRACK";
// The most the F4 key lets the user type; a longer line (a file edited by hand or damaged)
// is cut, so the title never runs over the boxes and fields of the screens that show it.
constexpr size_t kTitleWidth = 10;

}  // namespace

std::string ReadCustomTitle(const std::string& logbookName) {
  std::string bytes;
  if (platform::PathKindOf(logbookName + ".TRK") != platform::PathKind::File ||
      !platform::ReadWholeFile(logbookName + ".TRK", bytes))
    return kDefaultTitle;
  return bytes.substr(0, std::min(bytes.find_first_of("\r\n"), kTitleWidth));
}

void WriteCustomTitle(const std::string& logbookName, const std::string& title) {
  platform::ReplaceFileAtomically(logbookName + ".TRK", title + "\r\n");
}
