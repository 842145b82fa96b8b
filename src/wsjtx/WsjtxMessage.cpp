// SPDX-License-Identifier: MIT
// Reading WSJT-X messages from their Qt data stream layout.
#include "wsjtx/WsjtxMessage.h"

namespace {

// A sender's id is a short program name; a longer one is no message of theirs.
constexpr size_t kLongestId = 64;

void ReadStatus(QtStream& in, WsjtxStatus& status) {
  status.dialHz = in.U64();
  status.mode = in.Utf8();
  status.dxCall = in.Utf8();
  in.Utf8();                      // report
  in.Utf8();                      // Tx mode
  in.Bool();                      // Tx enabled
  status.transmitting = in.Bool();
  // Later fields (decoding, the offsets, the grids, the sub-mode ...) may be missing in the
  // messages of older programs.
  if (in.AtEnd()) return;
  in.Bool();                      // decoding
  in.U32();                       // Rx DF
  in.U32();                       // Tx DF
  in.Utf8();                      // DE call
  in.Utf8();                      // DE grid
  in.Utf8();                      // DX grid
  if (in.AtEnd()) return;
  in.Bool();                      // Tx watchdog
  status.subMode = in.Utf8();
}

void ReadQsoLogged(QtStream& in, WsjtxQsoLogged& qso) {
  qso.timeOff = in.DateTime();
  qso.dxCall = in.Utf8();
  qso.dxGrid = in.Utf8();
  qso.txHz = in.U64();
  qso.mode = in.Utf8();
  qso.reportSent = in.Utf8();
  qso.reportReceived = in.Utf8();
  qso.txPower = in.Utf8();
  qso.comments = in.Utf8();
  qso.name = in.Utf8();
  qso.timeOn = in.DateTime();
  if (in.AtEnd()) return;         // older programs end here
  qso.operatorCall = in.Utf8();
  qso.myCall = in.Utf8();
  qso.myGrid = in.Utf8();
  if (in.AtEnd()) return;
  qso.exchangeSent = in.Utf8();
  qso.exchangeReceived = in.Utf8();
  if (in.AtEnd()) return;
  qso.propagationMode = in.Utf8();
}

}  // namespace

bool ParseWsjtxMessage(const std::string& datagram, WsjtxMessage& message, std::string& why) {
  QtStream in(datagram);
  const uint32_t magic = in.U32();
  const uint32_t schema = in.U32();
  const uint32_t type = in.U32();
  if (in.Failed()) return why = "too short", false;
  if (magic != kWsjtxMagic) return why = "wrong magic number", false;
  if (schema < 1 || schema > kWsjtxHighestSchema) return why = "unknown schema " + std::to_string(schema), false;
  message = WsjtxMessage{};
  message.type = static_cast<WsjtxType>(type);
  message.id = in.Utf8();
  if (in.Failed()) return why = "length past the datagram", false;
  if (message.id.size() > kLongestId) return why = "id too long", false;
  switch (message.type) {
    case WsjtxType::Status: ReadStatus(in, message.status); break;
    case WsjtxType::QsoLogged: ReadQsoLogged(in, message.qso); break;
    case WsjtxType::LoggedAdif: message.adif = in.Utf8(); break;
    case WsjtxType::Close: break;
    default: return why = "ignored", false;
  }
  if (in.Failed()) return why = "length past the datagram", false;
  return true;
}
