// SPDX-License-Identifier: MIT
// A QSO logged in WSJT-X or JTDX saved into the loaded logbook through the logging screen's
// save: record, index, notepad, duplicate check, rate, serial number and printer line.
#pragma once
#include <cstdint>
#include <string>
#include "logstore/LogRecord.h"
#include "wsjtx/WsjtxMessage.h"

// The log record (and the note, "" for none) of a QSO Logged or Logged ADIF message, mapped
// as the ADIF import maps its fields; false with the reason when it is no QSO.
bool WsjtxQsoRecord(const WsjtxMessage& message, bool contest, LogRecord& rec, std::string& note,
                    std::string& why);

// A frequency in hertz as MHz with six decimals, as ADIF writes FREQ ("14.074000").
std::string MegahertzText(uint64_t hertz);

struct AdifRecord;
// The ADIF record of a QSO Logged or Logged ADIF message, as the sender would have written it.
bool WsjtxAdifRecord(const WsjtxMessage& message, AdifRecord& record, std::string& why);

enum class WsjtxSaveResult {
  Saved,     // in the logbook (a duplicate too: the logging screen saves those as well)
  Refused,   // no QSO: dropped
  Waiting,   // cannot be saved now (no logbook, a read-only logbook, a full disk): kept
};

struct WsjtxSaveOutcome {
  WsjtxSaveResult result = WsjtxSaveResult::Refused;
  std::string text;   // for the message area: "WSJT-X: K1ABC FT8 14.074 logged"
};

WsjtxSaveOutcome SaveWsjtxQso(const WsjtxMessage& message);
