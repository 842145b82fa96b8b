// SPDX-License-Identifier: MIT
// A client of an MQTT broker (libmosquitto): it connects and reconnects by itself on a thread
// of its own, with a growing pause between tries, keeps the subscriptions across reconnects
// and queues what arrives for the program's thread, waking its idle wait.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct MqttSettings {
  std::string host;
  int port = 1883;
  bool tls = false;            // mqtts: the system's CA store checks the broker
  std::string user;            // "" for none
  std::string password;
  std::string clientId;
  std::string willTopic;       // published by the broker when the client is gone
  std::string willPayload;
};

struct MqttMessage {
  std::string topic;
  std::string payload;
};

class MqttClient {
 public:
  MqttClient();
  ~MqttClient();
  MqttClient(const MqttClient&) = delete;
  MqttClient& operator=(const MqttClient&) = delete;

  // Starts connecting; false with the reason when the client cannot be made at all (no
  // library, a bad setting). A broker that is away is tried again and again.
  bool Start(const MqttSettings& settings, std::string& error);
  void Stop();

  // Subscribed again at every connection.
  void Subscribe(const std::string& pattern);
  // QoS 1; false when not connected now (nothing is queued for later).
  bool Publish(const std::string& topic, const std::string& payload, bool retain);

  bool Connected() const;
  // Counts the connections made so far: a change tells that the broker is back.
  uint64_t Connections() const;
  // The oldest message received and not taken yet; false when none.
  bool Take(MqttMessage& message);
  // Messages dropped because too many waited for the program.
  uint64_t Overflowed() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// False when the program was built without an MQTT library.
bool MqttAvailable();

}  // namespace platform
