// SPDX-License-Identifier: MIT
// ADI data specifiers and the export header.
#include "adif/AdifWriter.h"
#include "state/ProgramState.h"

std::string AdifField(const std::string& name, const std::string& data) {
  if (data.empty()) return "";
  return "<" + name + ":" + std::to_string(data.size()) + ">" + data + " ";
}

std::string AdifHeader(const std::string& logbookName, const std::string& createdTimestamp,
                       const std::string& comments) {
  std::string text = kProgramName + " ADIF export of " + logbookName + "\r\n";
  std::string safe = comments;
  // A "<" in the free text would read as the start of a field.
  for (char& c : safe)
    if (c == '<') c = '(';
  text += safe;
  text += AdifField("ADIF_VER", kAdifVersion) + "\r\n";
  text += AdifField("PROGRAMID", kProgramName) + "\r\n";
  text += AdifField("PROGRAMVERSION", kProgramVersion) + "\r\n";
  text += AdifField("CREATED_TIMESTAMP", createdTimestamp) + "\r\n";
  text += "<EOH>\r\n";
  return text;
}
