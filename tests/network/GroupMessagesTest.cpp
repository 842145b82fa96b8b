// SPDX-License-Identifier: MIT
// The group's messages: the network setting, the topics, and which payloads are QSOs.
#include <gtest/gtest.h>

#include "logstore/DateTime.h"
#include "logstore/LogRecord.h"
#include "network/GroupMessages.h"

TEST(GroupMessagesTest, NetworkSettings) {
  struct Case {
    const char* text;
    bool tls;
    const char* user;
    const char* password;
    const char* host;
    int port;
    const char* group;
  };
  const Case accepted[] = {
      {"mqtt://broker/FD", false, "", "", "broker", 1883, "FD"},
      {"mqtt://127.0.0.1:1884/W1AW", false, "", "", "127.0.0.1", 1884, "W1AW"},
      {"mqtts://op:s3cret@example.org/FD", true, "op", "s3cret", "example.org", 8883, "FD"},
      {"mqtt://op@host:99/G", false, "op", "", "host", 99, "G"},
  };
  for (const Case& c : accepted) {
    NetworkSetting setting;
    std::string why;
    ASSERT_TRUE(ParseNetworkSetting(c.text, setting, why)) << c.text << ": " << why;
    EXPECT_EQ(setting.tls, c.tls) << c.text;
    EXPECT_EQ(setting.user, c.user) << c.text;
    EXPECT_EQ(setting.password, c.password) << c.text;
    EXPECT_EQ(setting.host, c.host) << c.text;
    EXPECT_EQ(setting.port, c.port) << c.text;
    EXPECT_EQ(setting.group, c.group) << c.text;
  }
  for (const char* text : {"http://broker/FD", "mqtt://broker", "mqtt://broker/", "mqtt://broker/F/D",
                           "mqtt://broker/F+", "mqtt://:1883/FD", "mqtt://broker:99999/FD",
                           "mqtt://:pw@broker/FD"}) {
    NetworkSetting setting;
    std::string why;
    EXPECT_FALSE(ParseNetworkSetting(text, setting, why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(GroupMessagesTest, TopicsAreWrittenAndReadBack) {
  EXPECT_EQ(QsoTopic("FD", "POS1", 17), "logwbl/FD/qso/POS1/17");
  EXPECT_EQ(PresenceTopic("FD", "POS1"), "logwbl/FD/presence/POS1");
  EXPECT_EQ(TalkTopic("FD", "POS1"), "logwbl/FD/talk/POS1");
  EXPECT_EQ(GroupPattern("FD"), "logwbl/FD/#");
  struct Case {
    const char* topic;
    GroupTopic kind;
    const char* station;
    int32_t record;
  };
  const Case cases[] = {
      {"logwbl/FD/qso/POS1/17", GroupTopic::Qso, "POS1", 17},
      {"logwbl/FD/presence/POS2", GroupTopic::Presence, "POS2", 0},
      {"logwbl/FD/talk/POS2", GroupTopic::Talk, "POS2", 0},
      {"logwbl/OTHER/qso/POS1/17", GroupTopic::Other, "", 0},
      {"logwbl/FD/qso/POS1/0", GroupTopic::Other, "", 0},
      {"logwbl/FD/qso/POS1/40000", GroupTopic::Other, "", 0},
      {"logwbl/FD/qso/POS1/1x", GroupTopic::Other, "", 0},
      {"logwbl/FD/qso/POS1", GroupTopic::Other, "", 0},
      {"logwbl/FD/qso/\x1b[2J/1", GroupTopic::Other, "", 0},
      {"logwbl/FD/qso/POS 1/1", GroupTopic::Other, "", 0},
      {"elsewhere/FD/qso/POS1/1", GroupTopic::Other, "", 0},
  };
  for (const Case& c : cases) {
    std::string station;
    int32_t record = 0;
    EXPECT_EQ(ReadGroupTopic(c.topic, "FD", station, record), c.kind) << c.topic;
    if (c.kind != GroupTopic::Other) EXPECT_EQ(station, c.station) << c.topic;
    if (c.kind == GroupTopic::Qso) EXPECT_EQ(record, c.record) << c.topic;
  }
}

TEST(GroupMessagesTest, OnlyWholeRecordsWithADateAndACallsignAreQsos) {
  LogRecord good;
  SetFieldText(good, kCallsign, "K9XYZ");
  good.startTime = good.endTime = DateSerial(2026, 12, 21) + TimeSerial(9, 0, 0);
  LogRecord badCall = good;
  SetFieldText(badCall, kCallsign, "$(rm x)");
  LogRecord badDate = good;
  badDate.startTime = 1e12;
  struct Case {
    const char* what;
    std::string payload;
    bool ok;
  };
  const Case cases[] = {
      {"a record", EncodeRecord(good), true},
      {"one byte short", EncodeRecord(good).substr(1), false},
      {"one byte more", EncodeRecord(good) + "x", false},
      {"a command for a callsign", EncodeRecord(badCall), false},
      {"an impossible date-time", EncodeRecord(badDate), false},
      {"text", "hello", false},
  };
  for (const Case& c : cases) {
    LogRecord rec;
    std::string why;
    EXPECT_EQ(ReadGroupRecord(c.payload, rec, why), c.ok) << c.what;
    if (c.ok) EXPECT_EQ(rec.callsign, "K9XYZ       ");
  }
  EXPECT_EQ(TalkText("QSY 20m\x1b[2J"), "QSY 20m?[2J");
}
