// SPDX-License-Identifier: MIT
// The messages of WSJT-X read from their byte layout: Status, QSO Logged, Logged ADIF, Close,
// and the datagrams that are no message.
#include <gtest/gtest.h>

#include "wsjtx/WsjtxMessage.h"
#include "wsjtx/WsjtxWire.h"

namespace {

// Builds whole datagrams with WsjtxWire, passes them to ParseWsjtxMessage and checks either the
// fields it fills in or the reason it gives for refusing. The two helpers supply one full Status
// and one full QSO Logged message, and the refusal and short-message tests cut the latter at
// chosen points. The order of the chained calls is the wire layout itself, so moving one call
// shifts every field after it.
std::string StatusBytes() {
  return WsjtxWire().Header(1).U64(14074000).Utf8("FT8").Utf8("K9XYZ").Utf8("-10").Utf8("FT8")
      .U8(1).U8(0).U8(0).U32(1500).U32(1200).Utf8("K1ABC").Utf8("FN42").Utf8("EN52").U8(0)
      .Null().U8(0).U8(0).U32(0xFFFFFFFFu).U32(0xFFFFFFFFu).Utf8("Default").Utf8("").Bytes();
}

// The end of the QSO comes first on the wire: 30'660'000 ms is 08:31:00, while the start,
// 30'600'000 ms or 08:30:00, follows the name. Swapping them would still parse, and only the
// timeOn and timeOff checks would notice.
std::string QsoLoggedBytes() {
  return WsjtxWire().Header(5).DateTime(kJulian20261221, 30'660'000).Utf8("K9XYZ").Utf8("EN52")
      .U64(14075512).Utf8("FT8").Utf8("-05").Utf8("-07").Utf8("50").Utf8("tnx").Utf8("Bob")
      .DateTime(kJulian20261221, 30'600'000).Utf8("").Utf8("K1ABC").Utf8("FN42").Utf8("")
      .Utf8("").Utf8("").Bytes();
}

}  // namespace

TEST(WsjtxMessageTest, StatusGivesDialFrequencyModeAndSubMode) {
  WsjtxMessage message;
  std::string why;
  ASSERT_TRUE(ParseWsjtxMessage(StatusBytes(), message, why)) << why;
  EXPECT_EQ(message.type, WsjtxType::Status);
  EXPECT_EQ(message.id, "WSJT-X");
  EXPECT_EQ(message.status.dialHz, 14074000u);
  EXPECT_EQ(message.status.mode, "FT8");
  EXPECT_EQ(message.status.dxCall, "K9XYZ");
  // The sub-mode was sent as a null string, which reads as empty just like a string of length 0.
  EXPECT_EQ(message.status.subMode, "");
}

TEST(WsjtxMessageTest, QsoLoggedGivesEveryField) {
  WsjtxMessage message;
  std::string why;
  ASSERT_TRUE(ParseWsjtxMessage(QsoLoggedBytes(), message, why)) << why;
  const WsjtxQsoLogged& qso = message.qso;
  EXPECT_EQ(qso.dxCall, "K9XYZ");
  EXPECT_EQ(qso.dxGrid, "EN52");
  EXPECT_EQ(qso.txHz, 14075512u);
  EXPECT_EQ(qso.reportSent, "-05");
  EXPECT_EQ(qso.reportReceived, "-07");
  EXPECT_EQ(qso.txPower, "50");
  EXPECT_EQ(qso.name, "Bob");
  EXPECT_EQ(qso.timeOn.msecs, 30'600'000u);
  EXPECT_EQ(qso.timeOff.msecs, 30'660'000u);
  EXPECT_EQ(qso.myCall, "K1ABC");
}

TEST(WsjtxMessageTest, LoggedAdifAndClose) {
  const std::string adif = "<call:5>K9XYZ <eor>";
  WsjtxMessage message;
  std::string why;
  ASSERT_TRUE(ParseWsjtxMessage(WsjtxWire().Header(12, "JTDX").Utf8(adif).Bytes(), message, why));
  EXPECT_EQ(message.type, WsjtxType::LoggedAdif);
  EXPECT_EQ(message.id, "JTDX");
  EXPECT_EQ(message.adif, adif);
  // The same message object is parsed into again, so the type must be overwritten by the second
  // call.
  ASSERT_TRUE(ParseWsjtxMessage(WsjtxWire().Header(6).Bytes(), message, why));
  EXPECT_EQ(message.type, WsjtxType::Close);
}

TEST(WsjtxMessageTest, DatagramsThatAreNoMessageAreRefusedWithTheirReason) {
  // The whole message is 147 bytes. Half of it is 73, which ends one byte short of the text "-05",
  // so the cut shows up as a length that runs past the end. Seven bytes hold the magic number and
  // only three of the schema's four.
  const std::string qso = QsoLoggedBytes();
  struct Case {
    const char* what;
    std::string bytes;
    std::string why;
  };
  const Case cases[] = {
      {"empty", "", "too short"},
      {"header cut", qso.substr(0, 7), "too short"},
      {"wrong magic", WsjtxWire().Header(5, "WSJT-X", 2, 0xDEADBEEF).Bytes(), "wrong magic number"},
      {"schema 0", WsjtxWire().Header(5, "WSJT-X", 0).Bytes(), "unknown schema 0"},
      {"schema 9", WsjtxWire().Header(5, "WSJT-X", 9).Bytes(), "unknown schema 9"},
      {"id past the end", WsjtxWire().U32(kWsjtxMagic).U32(2).U32(5).U32(1000).Raw("WS").Bytes(),
       "length past the datagram"},
      {"QSO cut in the middle", qso.substr(0, qso.size() / 2), "length past the datagram"},
      {"ADIF length past the end", WsjtxWire().Header(12).U32(0x7FFFFFFF).Raw("<call:").Bytes(),
       "length past the datagram"},
      {"a decode", WsjtxWire().Header(2).Bytes(), "ignored"},
      {"a heartbeat", WsjtxWire().Header(0).U32(3).Utf8("2.6").Utf8("").Bytes(), "ignored"},
      {"an id of 100 bytes", WsjtxWire().Header(6, std::string(100, 'A')).Bytes(), "id too long"},
  };
  for (const Case& c : cases) {
    // Message and reason are new for each case, so a reason left from the case before cannot make
    // a check pass.
    WsjtxMessage message;
    std::string why;
    EXPECT_FALSE(ParseWsjtxMessage(c.bytes, message, why)) << c.what;
    EXPECT_EQ(why, c.why) << c.what;
  }
}

TEST(WsjtxMessageTest, OlderProgramsShortStatusAndQsoStillRead) {
  // Schema 2 programs before the sub-mode and the exchanges end their messages early.
  const std::string status = WsjtxWire().Header(1).U64(7074000).Utf8("FT8").Utf8("").Utf8("")
                                 .Utf8("FT8").U8(0).U8(1).Bytes();
  WsjtxMessage message;
  std::string why;
  ASSERT_TRUE(ParseWsjtxMessage(status, message, why)) << why;
  EXPECT_EQ(message.status.dialHz, 7074000u);
  // The transmitting flag is the last byte of this short Status; nothing follows it.
  EXPECT_TRUE(message.status.transmitting);
  const std::string qso = QsoLoggedBytes();
  // Rebuilds the first fields of QsoLoggedBytes to measure where the start time ends: byte 114 of
  // 147. The values must stay the same as in the helper, or the cut would fall inside a field and
  // be refused instead of read as an early end.
  const size_t end = WsjtxWire().Header(5).DateTime(kJulian20261221, 30'660'000).Utf8("K9XYZ")
                         .Utf8("EN52").U64(14075512).Utf8("FT8").Utf8("-05").Utf8("-07").Utf8("50")
                         .Utf8("tnx").Utf8("Bob").DateTime(kJulian20261221, 30'600'000).Bytes().size();
  ASSERT_TRUE(ParseWsjtxMessage(qso.substr(0, end), message, why)) << why;
  EXPECT_EQ(message.qso.dxCall, "K9XYZ");
  // The station's own call lies beyond the cut and comes out empty, with no error.
  EXPECT_EQ(message.qso.myCall, "");
}
