// SPDX-License-Identifier: MIT
// The MQTT client of a build without libmosquitto: it says so and never connects.
#include "platform/Mqtt.h"

namespace platform {

struct MqttClient::State {};

MqttClient::MqttClient() : state_(std::make_unique<State>()) {}
MqttClient::~MqttClient() = default;
bool MqttAvailable() { return false; }
bool MqttClient::Start(const MqttSettings&, std::string& error) {
  error = "built without MQTT support (libmosquitto)";
  return false;
}
void MqttClient::Stop() {}
void MqttClient::Subscribe(const std::string&) {}
bool MqttClient::Publish(const std::string&, const std::string&, bool) { return false; }
bool MqttClient::Connected() const { return false; }
uint64_t MqttClient::Connections() const { return 0; }
bool MqttClient::Take(MqttMessage&) { return false; }
uint64_t MqttClient::Overflowed() const { return 0; }

}  // namespace platform
