// SPDX-License-Identifier: MIT
// The messages WSJT-X and JTDX send to a logger over UDP: the header (magic number, schema,
// type, the sender's id) and the fields of Status, QSO Logged, Logged ADIF and Close.
#pragma once
#include <cstdint>
#include <string>
#include "wsjtx/QtStream.h"

enum class WsjtxType : uint32_t {
  Heartbeat = 0,
  Status = 1,
  Decode = 2,
  Clear = 3,
  Reply = 4,
  QsoLogged = 5,
  Close = 6,
  LoggedAdif = 12,
};

constexpr uint32_t kWsjtxMagic = 0xADBCCBDAu;
constexpr uint32_t kWsjtxHighestSchema = 3;

struct WsjtxStatus {
  uint64_t dialHz = 0;
  std::string mode;       // "FT8", "FT4", "JT65" ...
  std::string dxCall;
  std::string subMode;
  bool transmitting = false;
};

struct WsjtxQsoLogged {
  QtDateTime timeOff;
  std::string dxCall;
  std::string dxGrid;
  uint64_t txHz = 0;
  std::string mode;
  std::string reportSent;
  std::string reportReceived;
  std::string txPower;
  std::string comments;
  std::string name;
  QtDateTime timeOn;
  std::string operatorCall;
  std::string myCall;
  std::string myGrid;
  std::string exchangeSent;
  std::string exchangeReceived;
  std::string propagationMode;
};

struct WsjtxMessage {
  WsjtxType type = WsjtxType::Heartbeat;
  std::string id;            // the sending program's name ("WSJT-X", "JTDX" ...)
  WsjtxStatus status;        // with Status
  WsjtxQsoLogged qso;        // with QSO Logged
  std::string adif;          // with Logged ADIF: one ADIF record with its header
};

// Reads one datagram. False with the reason for anything that is not a message this program
// takes: a wrong magic number, an unknown schema, a length past the datagram, a type it does
// not use (the reason then is "ignored"). Fields a newer schema adds at the end are skipped.
bool ParseWsjtxMessage(const std::string& datagram, WsjtxMessage& message, std::string& why);
