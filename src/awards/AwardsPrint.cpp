// SPDX-License-Identifier: MIT
// The command line's standings: the reference files found as at start-up, the logbook file
// read whole, the report lines returned for printing.
#include "awards/AwardsPrint.h"

#include "awards/Standings.h"
#include "dxdata/DxccTable.h"
#include "dxdata/PrefixIndex.h"
#include "logstore/LogRecord.h"
#include "logstore/LogbookName.h"
#include "platform/Files.h"

AwardsPrintout AwardsOfLogbook(const std::string& logbookName) {
  AwardsPrintout result;
  const std::string logName = DropExtension(logbookName) + ".LOG";
  std::string bytes;
  if (platform::PathKindOf(logName) != platform::PathKind::File ||
      !platform::ReadWholeFile(logName, bytes)) {
    result.error = "cannot read " + logName;
    return result;
  }
  if (PrefixIndex().keys.empty()) LoadPrefixIndex();
  if (!DxccTable().loaded) LoadDxccTable();
  result.lines = StandingsReport(StandingsOfBytes(bytes, DxccTable()), DxccTable());
  result.ok = true;
  return result;
}
