// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as an ADI file. The reader must end with records or a fault
// of the whole file; the records are imported into a logbook in a directory of its own, and
// a refused file must leave that logbook as it was.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "adif/AdifFields.h"
#include "adif/AdifReader.h"
#include "adif/ImportAdif.h"
#include "logstore/LogRecord.h"
#include "support/FuzzRequire.h"
#include "support/FuzzTempDir.h"

namespace {

std::string FileBytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzTempDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const AdifFile file = ReadAdif(text);
  Require(file.ok != !file.error.empty(), "a fault has a message, a good file none");
  for (const AdifRecord& record : file.records)
    for (const auto& field : record.fields) {
      Require(!field.first.empty(), "field names");
      Require(field.second.size() <= size, "field data within the file");
      FromAdifText(field.second);
    }

  // A logbook of one QSO, imported into.
  LogRecord rec;
  SetFieldText(rec, kCallsign, "W1AW");
  const std::string log = EncodeRecord(rec);
  std::ofstream("FUZZ.LOG", std::ios::binary | std::ios::trunc) << log;
  std::remove("FUZZ.NOT");
  const AdifImport result = ImportAdif(text, "FUZZ", false);
  const std::string after = FileBytes("FUZZ.LOG");
  Require(after.size() % kRecordLength == 0, "whole records");
  if (result.refusedWhole) Require(after == log, "a refused file leaves the logbook");
  else Require(after.size() == log.size() + static_cast<size_t>(result.imported) * kRecordLength, "imported count");
  return 0;
}
