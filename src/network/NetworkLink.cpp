// SPDX-License-Identifier: MIT
// The multi-station link: the MQTT client, the station's published records and the merge of
// the other positions' QSOs.
#include "network/NetworkLink.h"

#include <unistd.h>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include "logging/ClockRefresh.h"
#include "logging/LoggingState.h"
#include "logging/Rate.h"
#include "logstore/Bands.h"
#include "logstore/GroupLog.h"
#include "logstore/LogStore.h"
#include "network/GroupMessages.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Mqtt.h"
#include "screen/Attributes.h"
#include "screen/Video.h"
#include "state/ProgramState.h"

namespace {

constexpr int kMostMessagesPerPassMs = 40;   // keys stay answered while a group's log arrives
constexpr double kRecentQsoDays = 10.0 / 1440.0;   // a QSO this new counts into the rate
constexpr int kStatusRow = 19;
constexpr int kStatusCol = 4;
constexpr int kTalkRow = 25;

// The state of the one link. A null client means that no network runs; the other fields then keep
// their last values until the next start replaces them all.
struct LinkState {
  std::unique_ptr<platform::MqttClient> client;
  std::string group;
  std::string station;
  uint64_t connections = 0;         // the client's count when everything was last published
  bool allDirty = true;             // every record to be published again
  std::set<int32_t> dirty;          // records written since they were last published
  int32_t publishedHigh = 0;        // highest record number published (for deletions)
  std::map<std::string, bool> present;
  uint64_t dropped = 0;
  std::string lastTalk;
  bool talkShown = true;
};

// The state is created at the first call and lives until the program ends.
LinkState& Link() {
  static LinkState state;
  return state;
}

// One byte of the buffer is held back so the name stays terminated. "pc1.local" gives "pc1"; a
// failure gives "", which NetworkStartWith refuses as a station name.
std::string HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "";
  std::string host(name);
  return host.substr(0, host.find('.'));
}

// Record n of the loaded logbook's file as published: its bytes, or "" when it holds no QSO.
std::string RecordPayload(int32_t n) {
  // The bytes are read from the file at the time of publishing, so a record must be written before
  // it is reported as changed. A blank callsign marks a free slot, and the empty payload returned
  // for it clears the topic.
  std::string bytes;
  if (n < 1 || n > Log().count || !platform::FileIsOpen(kLogChannel)) return "";
  if (!platform::FileGetRecord(kLogChannel, n, bytes) || bytes.size() != static_cast<size_t>(kRecordLength)) return "";
  if (bytes.compare(0, kCallsign.width, std::string(kCallsign.width, ' ')) == 0) return "";
  return bytes;
}

// Published as retained, so a position that joins later still receives the record. False leaves
// the record to be tried again by PublishChanges.
bool PublishRecord(LinkState& link, int32_t n) {
  return link.client->Publish(QsoTopic(link.group, link.station, n), RecordPayload(n), true);
}

// Sends what NetworkLogChanged and TakeQso have marked. While disconnected nothing is sent and the
// marks stay.
void PublishChanges(LinkState& link) {
  if (!link.client->Connected()) return;
  // A changed connection count means a new session: the last will may have cleared the presence
  // meanwhile, so it and all records go out again.
  if (link.client->Connections() != link.connections) {
    link.connections = link.client->Connections();
    link.client->Publish(PresenceTopic(link.group, link.station), "1", true);
    link.allDirty = true;
  }
  if (link.allDirty) {
    const int32_t count = Log().count;
    // With 120 published earlier and 100 records now, 101 to 120 go out empty, which deletes them
    // at the other positions.
    for (int32_t n = 1; n <= std::max(count, link.publishedHigh); ++n)
      if (!PublishRecord(link, n)) return;
    // Reached only after a full pass. A failed publish returns earlier with allDirty still set, so
    // the next pass begins again at record 1.
    link.publishedHigh = count;
    link.allDirty = false;
    link.dirty.clear();
    return;
  }
  while (!link.dirty.empty()) {
    // The number is erased only once its record was accepted. The set holds it once however often
    // the record was written, and the current bytes are sent.
    const int32_t n = *link.dirty.begin();
    if (!PublishRecord(link, n)) return;
    link.publishedHigh = std::max(link.publishedHigh, n);
    link.dirty.erase(link.dirty.begin());
  }
}

// The broker sends back this position's own topics as well; they are only compared with the
// logbook and never merged into the group log.
void TakeQso(LinkState& link, const std::string& station, int32_t record, const std::string& payload) {
  if (station == link.station) {
    // This position's own topics from before (another logbook, a shorter one now): a record
    // the logbook no longer holds is cleared.
    if (!payload.empty() && RecordPayload(record) != payload) link.dirty.insert(record);
    return;
  }
  // An empty payload is how a deletion arrives.
  if (payload.empty()) {
    GroupRemove(station, record);
    return;
  }
  GroupQso qso;
  std::string why;
  if (!ReadGroupRecord(payload, qso.rec, why)) {
    ++link.dropped;
    return;
  }
  std::string modeClass;
  ClassifyBand(qso.rec.frequency, qso.rec.mode, qso.band, modeClass);
  qso.modeClass = modeClass.substr(0, 2);
  // This must be found out before GroupPut stores the record, or every QSO would look known and
  // none would count into the rate. Testing the station first keeps the operator[] from adding an
  // empty entry for it.
  const bool known = Group().byStation.count(station) != 0 && Group().byStation[station].count(record) != 0;
  GroupPut(station, record, qso);
  // A new QSO of the last minutes is part of the group's rate.
  if (!known && UtcNow() - qso.rec.startTime < kRecentQsoDays && qso.rec.startTime <= UtcNow() + kRecentQsoDays) {
    ++Logging().qsoCounter;
    UpdateRate();
  }
}

void TakeMessage(LinkState& link, const platform::MqttMessage& message) {
  std::string station;
  int32_t record = 0;
  switch (ReadGroupTopic(message.topic, link.group, station, record)) {
    case GroupTopic::Qso:
      TakeQso(link, station, record, message.payload);
      break;
    case GroupTopic::Presence:
      // The last will and NetworkStop both send an empty payload, which marks the position as
      // gone; its entry stays in the map as false.
      link.present[station] = !message.payload.empty() && message.payload != "0";
      break;
    case GroupTopic::Talk:
      // An own talk line comes back through the group pattern and is not shown.
      if (station == link.station) break;
      link.lastTalk = station + ": " + TalkText(message.payload);
      link.talkShown = false;
      break;
    case GroupTopic::Other:
      ++link.dropped;
      break;
  }
}

// The time is checked after each message, so every pass takes at least one if any waits. What is
// left when the time is up stays with the client for the next pass.
void TakeArrived(LinkState& link) {
  const int64_t until = platform::MonotonicMs() + kMostMessagesPerPassMs;
  platform::MqttMessage message;
  while (link.client->Take(message)) {
    TakeMessage(link, message);
    if (platform::MonotonicMs() >= until) {
      platform::IdleWakeWithin(0);
      return;
    }
  }
}

// On other screens nothing is drawn and talkShown stays false, so a talk line waits until the
// logging screen is back. Only the latest line is kept; a newer one replaces one not yet shown.
void ShowStatus(LinkState& link) {
  if (Program().screen != CurrentScreen::Logging) return;
  PrintAt("\xB5 " + NetworkStatusText() + " \xC6\xCD\xCD\xCD\xCD", kStatusRow, kStatusCol, Attrs().normal);
  if (!link.talkShown) {
    PrintAt(FitField(link.lastTalk, 78), kTalkRow, 2, Attrs().highlight);
    link.talkShown = true;
  }
}

}  // namespace

// The running link is stopped before the new address is checked, so a failed start leaves no
// network at all.
bool NetworkStartWith(const std::string& url, const std::string& stationName, std::string& error) {
  NetworkStop();
  NetworkSetting setting;
  if (!ParseNetworkSetting(url, setting, error)) return false;
  const std::string station = stationName.empty() ? HostName() : stationName;
  if (!IsTopicName(station)) {
    error = "LOGWBL_STATION is no plain name";
    return false;
  }
  LinkState& link = Link();
  // The fresh state has allDirty set, so the whole logbook is published once connected.
  link = LinkState{};
  link.group = setting.group;
  link.station = station;
  link.client = std::make_unique<platform::MqttClient>();
  platform::MqttSettings mqtt;
  mqtt.host = setting.host;
  mqtt.port = setting.port;
  mqtt.tls = setting.tls;
  mqtt.user = setting.user;
  mqtt.password = setting.password;
  // An MQTT broker drops the older of two connections with the same client id, so each position of
  // a group needs its own station name.
  mqtt.clientId = "logwbl-" + setting.group + "-" + station;
  // If the connection is lost, the broker publishes this empty presence on the position's behalf.
  mqtt.willTopic = PresenceTopic(setting.group, station);
  mqtt.willPayload = "";
  link.client->Subscribe(GroupPattern(setting.group));
  if (!link.client->Start(mqtt, error)) {
    link.client.reset();
    return false;
  }
  // Only a successful start clears the group's QSOs and sets the hook; after a failed one the
  // earlier QSOs are still there.
  GroupClear();
  SetLogChangeHook(NetworkLogChanged);
  return true;
}

// No address set means that no network is wanted, which is a success; NetworkRunning tells the two
// apart.
bool NetworkStart(std::string& error) {
  const char* url = std::getenv("LOGWBL_NETWORK");
  if (url == nullptr || *url == '\0') return true;
  const char* station = std::getenv("LOGWBL_STATION");
  return NetworkStartWith(url, station == nullptr ? "" : station, error);
}

// Does nothing without a client, so it may be called at any time. The presence has to be published
// before Stop ends the client.
void NetworkStop() {
  LinkState& link = Link();
  if (!link.client) return;
  // Leaving on purpose: the presence goes, as the last will would have taken it.
  link.client->Publish(PresenceTopic(link.group, link.station), "", true);
  link.client->Stop();
  link.client.reset();
  SetLogChangeHook(nullptr);
}

bool NetworkRunning() { return Link().client != nullptr; }

// Only marks what changed; ServiceNetwork publishes it later. Zero, sent when the records were
// replaced whole, marks everything.
void NetworkLogChanged(int32_t record) {
  LinkState& link = Link();
  if (record <= 0) {
    link.allDirty = true;
  } else {
    link.dirty.insert(record);
  }
  platform::IdleWakeWithin(0);
}

// Arrivals come first, so that own outdated records found by TakeQso can be cleared in the same
// pass, and the status drawn last shows the result of both.
void ServiceNetwork() {
  LinkState& link = Link();
  if (!link.client) return;
  TakeArrived(link);
  PublishChanges(link);
  ShowStatus(link);
}

// Not retained, so positions that connect later do not get old talk. True means only that the
// client accepted the message.
bool NetworkTalk(const std::string& text) {
  LinkState& link = Link();
  if (!link.client) return false;
  return link.client->Publish(TalkTopic(link.group, link.station), TalkText(text), false);
}

// The own entry in the map is skipped and added by the connection state instead, so it is not
// counted twice: two others present and this one connected give 3.
NetworkStatus NetworkStatusNow() {
  const LinkState& link = Link();
  NetworkStatus status;
  status.group = link.group;
  status.station = link.station;
  status.connected = link.client && link.client->Connected();
  // This position counts while it is connected, before its own presence comes back.
  for (const auto& [station, here] : link.present) status.positions += here && station != link.station ? 1 : 0;
  if (status.connected) ++status.positions;
  status.dropped = link.dropped;
  status.lastTalk = link.lastTalk;
  return status;
}

// Empty without a network. The count is shown only while connected, since the presence map may be
// outdated after a loss.
std::string NetworkStatusText() {
  const LinkState& link = Link();
  if (!link.client) return "";
  const NetworkStatus status = NetworkStatusNow();
  if (!status.connected) return "NET " + link.group + ": network down";
  return "NET " + link.group + ": " + std::to_string(status.positions) +
         (status.positions == 1 ? " position" : " positions");
}
