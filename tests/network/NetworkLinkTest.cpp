// SPDX-License-Identifier: MIT
// The station in a group over a broker of the test's own: what it publishes for a save and a
// deletion, and how it merges the other positions' QSOs (twice the same, an edit, a deletion,
// a late join, messages that are no QSO).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include "logging/DupeCheck.h"
#include "logstore/DateTime.h"
#include "logstore/GroupLog.h"
#include "logstore/LogStore.h"
#include "network/GroupMessages.h"
#include "network/NetworkLink.h"
#include "platform/Mqtt.h"
#include "support/FreshStateTest.h"
#include "support/MosquittoBroker.h"

namespace {

LogRecord Qso(const std::string& call, int minute) {
  LogRecord rec;
  SetFieldText(rec, kCallsign, call);
  SetFieldText(rec, kFrequency, "14.025");
  SetFieldText(rec, kMode, "CW");
  rec.startTime = rec.endTime = DateSerial(2026, 12, 20) + TimeSerial(11, minute, 0);
  return rec;
}

class NetworkLinkTest : public FreshStateTest {
 protected:
  NetworkLinkTest() : FreshStateTest("logwbl-network-") {}

  void SetUp() override {
    FreshStateTest::SetUp();
    if (MosquittoBroker::Binary().empty()) GTEST_SKIP() << "mosquitto is not installed";
    ASSERT_TRUE(broker_.Start()) << "mosquitto did not start";
    GroupClear();
  }
  void TearDown() override {
    NetworkStop();
    other_.Stop();
    FreshStateTest::TearDown();
  }

  // A second position, as a plain client: publishes and records what it receives.
  void StartOther() {
    platform::MqttSettings settings;
    settings.host = "127.0.0.1";
    settings.port = broker_.Port();
    settings.clientId = "test-other";
    other_.Subscribe("logwbl/FD/#");
    std::string error;
    ASSERT_TRUE(other_.Start(settings, error)) << error;
    ASSERT_TRUE(WaitFor([&] { return other_.Connected(); }));
  }
  void StartStation() {
    std::string error;
    ASSERT_TRUE(NetworkStartWith(broker_.Url("FD"), "HERE", error)) << error;
    ASSERT_TRUE(WaitFor([] {
      ServiceNetwork();
      return NetworkStatusNow().connected;
    }));
  }
  // Runs the station's service until the condition holds, at most five seconds.
  static bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 500; ++i) {
      ServiceNetwork();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  // What the other position has received, topic by topic (the latest payload).
  std::map<std::string, std::string>& Received() {
    platform::MqttMessage message;
    while (other_.Take(message)) received_[message.topic] = message.payload;
    return received_;
  }
  void PublishOther(const std::string& topic, const std::string& payload) {
    ASSERT_TRUE(other_.Publish(topic, payload, true));
  }
  static bool GroupHas(const std::string& call) {
    return FindGroupQso(call, false, 'Z', "").qso != nullptr;
  }

  MosquittoBroker broker_;
  platform::MqttClient other_;
  std::map<std::string, std::string> received_;
};

TEST_F(NetworkLinkTest, EverySaveIsPublishedAsItsRecordAndADeletionEmptiesItsTopic) {
  WriteLog({Qso("W1AW", 0), Qso("K9XYZ", 1)});
  StartOther();
  StartStation();
  ASSERT_TRUE(WaitFor([&] { return Received().count("logwbl/FD/qso/HERE/2") != 0; }));
  EXPECT_EQ(Received()["logwbl/FD/qso/HERE/1"], EncodeRecord(Qso("W1AW", 0)));
  EXPECT_EQ(Received()["logwbl/FD/qso/HERE/2"], EncodeRecord(Qso("K9XYZ", 1)));
  EXPECT_EQ(Received()["logwbl/FD/presence/HERE"], "1");

  // A new QSO through the logbook's append.
  Log().buffers[kEntryBuffer] = Qso("DL1AB", 5);
  AppendQso('E', "CW");
  ASSERT_TRUE(WaitFor([&] { return Received().count("logwbl/FD/qso/HERE/3") != 0; }));
  EXPECT_EQ(Received()["logwbl/FD/qso/HERE/3"], EncodeRecord(Qso("DL1AB", 5)));

  // Deleting the first QSO: the records move down and the last topic is emptied.
  Log().index[1].editMark = '*';
  CompactLog();
  ASSERT_TRUE(WaitFor([&] { return Received()["logwbl/FD/qso/HERE/3"].empty(); }));
  EXPECT_EQ(Received()["logwbl/FD/qso/HERE/1"], EncodeRecord(Qso("K9XYZ", 1)));
  EXPECT_EQ(Received()["logwbl/FD/qso/HERE/2"], EncodeRecord(Qso("DL1AB", 5)));
}

TEST_F(NetworkLinkTest, TheOthersQsosAreMergedEditedAndDeleted) {
  WriteLog({});
  StartOther();
  StartStation();
  PublishOther("logwbl/FD/presence/POS2", "1");
  PublishOther("logwbl/FD/qso/POS2/1", EncodeRecord(Qso("K9XYZ", 1)));
  PublishOther("logwbl/FD/qso/POS2/1", EncodeRecord(Qso("K9XYZ", 1)));   // the same again
  PublishOther("logwbl/FD/qso/POS2/2", EncodeRecord(Qso("W2AB", 2)));
  ASSERT_TRUE(WaitFor([] { return GroupHas("W2AB"); }));
  EXPECT_TRUE(GroupHas("K9XYZ"));
  EXPECT_EQ(Group().qsos, 2u);
  EXPECT_EQ(NetworkStatusNow().positions, 2);
  EXPECT_EQ(NetworkStatusText(), "NET FD: 2 positions");
  EXPECT_EQ(FindGroupQso("K9XYZ", false, 'Z', "").station, "POS2");

  // An edit replaces the QSO, a deletion takes it away; this logbook is never written.
  PublishOther("logwbl/FD/qso/POS2/1", EncodeRecord(Qso("K9XYY", 1)));
  ASSERT_TRUE(WaitFor([] { return GroupHas("K9XYY"); }));
  EXPECT_FALSE(GroupHas("K9XYZ"));
  PublishOther("logwbl/FD/qso/POS2/2", "");
  ASSERT_TRUE(WaitFor([] { return !GroupHas("W2AB"); }));
  EXPECT_EQ(Group().qsos, 1u);
  EXPECT_EQ(FileBytes("TEST.LOG"), "");

  // The position going away (its last will) counts it out.
  PublishOther("logwbl/FD/presence/POS2", "");
  ASSERT_TRUE(WaitFor([] { return NetworkStatusNow().positions == 1; }));
}

TEST_F(NetworkLinkTest, APositionJoiningLateReceivesTheWholeGroupLog) {
  WriteLog({});
  StartOther();
  for (int n = 1; n <= 300; ++n)
    PublishOther("logwbl/FD/qso/POS2/" + std::to_string(n), EncodeRecord(Qso("K" + std::to_string(n) + "AA", n % 60)));
  StartStation();
  ASSERT_TRUE(WaitFor([] { return Group().qsos == 300; })) << Group().qsos;
  EXPECT_TRUE(GroupHas("K300AA"));
}

TEST_F(NetworkLinkTest, MessagesThatAreNoQsosAreDroppedAndCounted) {
  WriteLog({});
  StartOther();
  StartStation();
  LogRecord badCall = Qso("K9XYZ", 1);
  SetFieldText(badCall, kCallsign, "\x1b[2J");
  LogRecord badDate = Qso("K9XYZ", 1);
  badDate.startTime = -1e9;
  PublishOther("logwbl/FD/qso/POS2/1", "not a record");
  PublishOther("logwbl/FD/qso/POS2/2", EncodeRecord(badCall));
  PublishOther("logwbl/FD/qso/POS2/3", EncodeRecord(badDate));
  PublishOther("logwbl/FD/qso/BAD NAME/4", EncodeRecord(Qso("K9XYZ", 1)));
  PublishOther("logwbl/FD/qso/POS2/5", EncodeRecord(Qso("W2AB", 2)));
  ASSERT_TRUE(WaitFor([] { return GroupHas("W2AB"); }));
  EXPECT_EQ(Group().qsos, 1u);
  EXPECT_EQ(NetworkStatusNow().dropped, 4u);
}

TEST_F(NetworkLinkTest, TheDuplicateCheckSeesTheOtherPositionsQsos) {
  WriteLog({});
  StartOther();
  StartStation();
  PublishOther("logwbl/FD/qso/POS2/1", EncodeRecord(Qso("K9XYZ", 1)));
  ASSERT_TRUE(WaitFor([] { return GroupHas("K9XYZ"); }));
  SetFieldText(Log().buffers[kEntryBuffer], kCallsign, "K9XYZ");
  DuplicateCheck();
  EXPECT_FALSE(Logging().noDupeFound);
  EXPECT_EQ(Logging().workedBeforeStation, "POS2");
  EXPECT_EQ(Log().buffers[kWorkedBeforeBuffer].callsign, "K9XYZ       ");
}

}  // namespace
