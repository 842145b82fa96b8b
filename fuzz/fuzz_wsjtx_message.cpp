// SPDX-License-Identifier: MIT
// Fuzz target: arbitrary bytes as a WSJT-X datagram. The reader must take it or give a
// reason, never read outside it; a logged QSO it takes is mapped to a record or refused.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "logstore/LogRecord.h"
#include "wsjtx/WsjtxMessage.h"
#include "wsjtx/WsjtxSave.h"
#include "support/FuzzRequire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string datagram(reinterpret_cast<const char*>(data), size);
  WsjtxMessage message;
  std::string why;
  const bool ok = ParseWsjtxMessage(datagram, message, why);
  Require(ok == why.empty(), "a refusal has a reason, a message none");
  if (!ok) return 0;
  Require(message.id.size() <= size && message.adif.size() <= size, "texts within the datagram");
  if (message.type != WsjtxType::QsoLogged && message.type != WsjtxType::LoggedAdif) return 0;
  LogRecord rec;
  std::string note;
  if (WsjtxQsoRecord(message, false, rec, note, why)) {
    Require(!RightTrim(rec.callsign).empty(), "a QSO has a callsign");
    Require(EncodeRecord(rec).size() == static_cast<size_t>(kRecordLength), "a whole record");
  } else {
    Require(!why.empty(), "a refused QSO has a reason");
  }
  return 0;
}
