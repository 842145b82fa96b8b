// SPDX-License-Identifier: MIT
// The custom-field title file (".TRK"): one line, the title of the 12-character field.
#include <string>

#include "logstore/OpenSteps.h"
#include "platform/Files.h"

namespace {

const std::string kDefaultTitle = "TRACK";

}  // namespace

std::string ReadCustomTitle(const std::string& logbookName) {
  std::string bytes;
  if (platform::PathKindOf(logbookName + ".TRK") != platform::PathKind::File ||
      !platform::ReadWholeFile(logbookName + ".TRK", bytes))
    return kDefaultTitle;
  return bytes.substr(0, bytes.find_first_of("\r\n"));
}

void WriteCustomTitle(const std::string& logbookName, const std::string& title) {
  platform::ReplaceFileAtomically(logbookName + ".TRK", title + "\r\n");
}
