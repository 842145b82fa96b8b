// SPDX-License-Identifier: MIT
// What the positions of a multi-station group say to each other through the broker: one
// retained topic per QSO (logwbl/GROUP/qso/STATION/RECORD, the record's 166 bytes, empty once
// deleted), a retained presence per position, and one-line talk messages.
#pragma once
#include <cstdint>
#include <string>
#include "logstore/LogRecord.h"

// The setting LOGWBL_NETWORK=mqtt[s]://[USER:PASSWORD@]HOST[:PORT]/GROUP.
struct NetworkSetting {
  bool tls = false;
  std::string user;
  std::string password;
  std::string host;
  int port = 1883;
  std::string group;
};

// False with the reason when the text is no such address.
bool ParseNetworkSetting(const std::string& text, NetworkSetting& setting, std::string& why);

// A position's or a group's name: 1 to 32 printable ASCII characters without blanks and
// without the topic characters "/", "+" and "#".
bool IsTopicName(const std::string& name);

std::string QsoTopic(const std::string& group, const std::string& station, int32_t record);
std::string PresenceTopic(const std::string& group, const std::string& station);
std::string TalkTopic(const std::string& group, const std::string& station);
// The patterns a position subscribes to.
std::string GroupPattern(const std::string& group);

enum class GroupTopic { Qso, Presence, Talk, Other };

// Which kind of topic, with the position and (for a QSO) the record number; Other for a topic
// of another group or one that does not read.
GroupTopic ReadGroupTopic(const std::string& topic, const std::string& group, std::string& station,
                          int32_t& record);

// A QSO payload as a record: false with the reason when it is not 166 bytes, its start is no
// possible date-time or its callsign is no callsign.
bool ReadGroupRecord(const std::string& payload, LogRecord& rec, std::string& why);

// A talk line as it may be shown: printable ASCII, at most 60 characters.
std::string TalkText(const std::string& payload);
