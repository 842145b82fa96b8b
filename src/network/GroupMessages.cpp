// SPDX-License-Identifier: MIT
// Topics, payloads and the network setting of a multi-station group.
#include "network/GroupMessages.h"

#include <cctype>
#include <cstdlib>
#include <vector>
#include "logstore/Callsign.h"
#include "logstore/DateTime.h"

namespace {

constexpr size_t kLongestName = 32;
constexpr size_t kLongestTalk = 60;
const std::string kRoot = "logwbl/";

// Splits "a/b/c" at its slashes.
std::vector<std::string> Parts(const std::string& topic) {
  // Empty parts are kept, so "a//b" gives three parts, and the result holds at least one part even
  // for an empty topic.
  std::vector<std::string> parts;
  size_t at = 0;
  for (;;) {
    const size_t slash = topic.find('/', at);
    // Without a further slash the length wraps to a huge value, and substr then takes the rest of
    // the text.
    parts.push_back(topic.substr(at, slash - at));
    if (slash == std::string::npos) return parts;
    at = slash + 1;
  }
}

}  // namespace

// A "/" would add a topic level, and "+" and "#" are MQTT wildcards. Bytes above 127 are refused
// whether char is signed (negative, so below the blank) or unsigned (above "~").
bool IsTopicName(const std::string& name) {
  if (name.empty() || name.size() > kLongestName) return false;
  for (char c : name)
    if (c <= ' ' || c > '~' || c == '/' || c == '+' || c == '#') return false;
  return true;
}

// Takes the text apart from the outside in: scheme, group, login, port, host. "U:P@H:99/G" after
// the scheme gives group G, user U, password P, port 99 and host H. The setting is reset first and
// filled on the way, so after false it may be partly filled and must not be used.
bool ParseNetworkSetting(const std::string& text, NetworkSetting& setting, std::string& why) {
  setting = NetworkSetting{};
  std::string rest;
  if (text.rfind("mqtt://", 0) == 0) {
    rest = text.substr(7);
  } else if (text.rfind("mqtts://", 0) == 0) {
    rest = text.substr(8);
    setting.tls = true;
    setting.port = 8883;
  } else {
    return why = "not mqtt:// or mqtts://", false;
  }
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return why = "no /GROUP", false;
  // The group starts after the first slash; a second slash would be part of it and is refused by
  // IsTopicName.
  setting.group = rest.substr(slash + 1);
  if (!IsTopicName(setting.group)) return why = "the group is no plain name", false;
  std::string server = rest.substr(0, slash);
  // The last "@" ends the login and the first ":" within it ends the user name, so a password may
  // contain both characters.
  const size_t at = server.rfind('@');
  if (at != std::string::npos) {
    const std::string login = server.substr(0, at);
    server = server.substr(at + 1);
    const size_t colon = login.find(':');
    setting.user = login.substr(0, colon);
    if (colon != std::string::npos) setting.password = login.substr(colon + 1);
    if (setting.user.empty()) return why = "an empty user name", false;
  }
  const size_t colon = server.rfind(':');
  if (colon != std::string::npos) {
    const std::string digits = server.substr(colon + 1);
    // At most five digits keeps atoi within int range; 70000 passes here and is refused by the
    // range test below.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
      return why = "no port number", false;
    setting.port = std::atoi(digits.c_str());
    if (setting.port < 1 || setting.port > 65535) return why = "no port number", false;
    server = server.substr(0, colon);
  }
  if (server.empty()) return why = "no host", false;
  setting.host = server;
  return true;
}

std::string QsoTopic(const std::string& group, const std::string& station, int32_t record) {
  return kRoot + group + "/qso/" + station + "/" + std::to_string(record);
}

std::string PresenceTopic(const std::string& group, const std::string& station) {
  return kRoot + group + "/presence/" + station;
}

std::string TalkTopic(const std::string& group, const std::string& station) {
  return kRoot + group + "/talk/" + station;
}

// The pattern also matches this position's own topics, so the receiver has to expect its own
// messages back.
std::string GroupPattern(const std::string& group) { return kRoot + group + "/#"; }

// The reverse of the topic builders above; the root name compared here must agree with kRoot.
// Station and record may already be overwritten when Other is returned, so callers use them only
// for the other kinds.
GroupTopic ReadGroupTopic(const std::string& topic, const std::string& group, std::string& station,
                          int32_t& record) {
  const std::vector<std::string> parts = Parts(topic);
  if (parts.size() < 4 || parts[0] != "logwbl" || parts[1] != group || !IsTopicName(parts[3]))
    return GroupTopic::Other;
  station = parts[3];
  if (parts[2] == "presence" && parts.size() == 4) return GroupTopic::Presence;
  if (parts[2] == "talk" && parts.size() == 4) return GroupTopic::Talk;
  if (parts[2] != "qso" || parts.size() != 5) return GroupTopic::Other;
  const std::string& digits = parts[4];
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
    return GroupTopic::Other;
  record = std::atoi(digits.c_str());
  if (record < 1 || record > 32767) return GroupTopic::Other;
  return GroupTopic::Qso;
}

bool ReadGroupRecord(const std::string& payload, LogRecord& rec, std::string& why) {
  if (payload.size() != static_cast<size_t>(kRecordLength)) return why = "not 166 bytes", false;
  rec = DecodeRecord(payload);
  // The test is negated so that a start time that is not a number is refused too. The upper bound
  // lets every time of the last valid day pass.
  if (!(rec.startTime >= kFirstValidDay && rec.startTime < kLastValidDay + 1))
    return why = "no possible date-time", false;
  if (!IsCallsign(RightTrim(rec.callsign))) return why = "no callsign", false;
  return true;
}

std::string TalkText(const std::string& payload) {
  std::string text;
  for (char c : payload.substr(0, kLongestTalk)) text += (c >= ' ' && c <= '~') ? c : '?';
  return text;
}
