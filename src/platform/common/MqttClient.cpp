// SPDX-License-Identifier: MIT
// The MQTT client over libmosquitto: its network thread connects, reconnects and delivers
// messages into a queue the program's thread takes from.
#include "platform/Mqtt.h"

#include <mosquitto.h>
#include <atomic>
#include <deque>
#include <mutex>
#include <vector>
#include "platform/Clock.h"

namespace platform {
namespace {

constexpr int kKeepAliveSeconds = 20;
constexpr unsigned kFirstRetrySeconds = 1;
constexpr unsigned kLongestRetrySeconds = 30;
// A group of several positions with tens of thousands of QSOs arrives at once on joining.
constexpr size_t kMostWaiting = 262144;
constexpr const char* kCaPath = "/etc/ssl/certs";
// What is published goes out at QoS 1; the subscription takes QoS 0, so that a broker hands a
// joining client the whole retained group log at once instead of dropping what exceeds its
// queue of unacknowledged messages. A message lost with a connection comes again as the
// retained one of its topic when the client subscribes anew.
constexpr int kSubscribeQos = 0;

std::once_flag libraryStarted;

}  // namespace

struct MqttClient::State {
  mosquitto* client = nullptr;
  std::mutex lock;
  std::vector<std::string> patterns;
  std::deque<MqttMessage> waiting;
  std::atomic<bool> connected{false};
  std::atomic<uint64_t> connections{0};
  std::atomic<uint64_t> overflowed{0};
};

namespace {

void OnConnect(mosquitto* client, void* data, int result) {
  auto* state = static_cast<MqttClient::State*>(data);
  if (result != 0) return;
  std::vector<std::string> patterns;
  {
    std::lock_guard<std::mutex> hold(state->lock);
    patterns = state->patterns;
  }
  for (const std::string& pattern : patterns) mosquitto_subscribe(client, nullptr, pattern.c_str(), kSubscribeQos);
  state->connected = true;
  ++state->connections;
  IdleWake();
}

void OnDisconnect(mosquitto*, void* data, int) {
  auto* state = static_cast<MqttClient::State*>(data);
  state->connected = false;
  IdleWake();
}

void OnMessage(mosquitto*, void* data, const mosquitto_message* message) {
  auto* state = static_cast<MqttClient::State*>(data);
  {
    std::lock_guard<std::mutex> hold(state->lock);
    if (state->waiting.size() >= kMostWaiting) {
      ++state->overflowed;
      return;
    }
    MqttMessage copy;
    copy.topic = message->topic;
    if (message->payloadlen > 0)
      copy.payload.assign(static_cast<const char*>(message->payload), static_cast<size_t>(message->payloadlen));
    state->waiting.push_back(std::move(copy));
  }
  IdleWake();
}

}  // namespace

MqttClient::MqttClient() : state_(std::make_unique<State>()) {}

MqttClient::~MqttClient() { Stop(); }

bool MqttAvailable() { return true; }

bool MqttClient::Start(const MqttSettings& settings, std::string& error) {
  Stop();
  std::call_once(libraryStarted, [] { mosquitto_lib_init(); });
  mosquitto* client = mosquitto_new(settings.clientId.c_str(), true, state_.get());
  if (client == nullptr) {
    error = "cannot make an MQTT client";
    return false;
  }
  mosquitto_connect_callback_set(client, OnConnect);
  mosquitto_disconnect_callback_set(client, OnDisconnect);
  mosquitto_message_callback_set(client, OnMessage);
  mosquitto_reconnect_delay_set(client, kFirstRetrySeconds, kLongestRetrySeconds, true);
  int result = MOSQ_ERR_SUCCESS;
  if (!settings.user.empty())
    result = mosquitto_username_pw_set(client, settings.user.c_str(),
                                       settings.password.empty() ? nullptr : settings.password.c_str());
  if (result == MOSQ_ERR_SUCCESS && !settings.willTopic.empty())
    result = mosquitto_will_set(client, settings.willTopic.c_str(), static_cast<int>(settings.willPayload.size()),
                                settings.willPayload.data(), 1, true);
  if (result == MOSQ_ERR_SUCCESS && settings.tls) result = mosquitto_tls_set(client, nullptr, kCaPath, nullptr, nullptr, nullptr);
  if (result != MOSQ_ERR_SUCCESS) {
    error = mosquitto_strerror(result);
    mosquitto_destroy(client);
    return false;
  }
  // A broker that is not there yet is no error: the network thread keeps trying.
  mosquitto_connect_async(client, settings.host.c_str(), settings.port, kKeepAliveSeconds);
  result = mosquitto_loop_start(client);
  if (result != MOSQ_ERR_SUCCESS) {
    error = mosquitto_strerror(result);
    mosquitto_destroy(client);
    return false;
  }
  state_->client = client;
  return true;
}

void MqttClient::Stop() {
  if (state_->client == nullptr) return;
  mosquitto_disconnect(state_->client);
  mosquitto_loop_stop(state_->client, true);
  mosquitto_destroy(state_->client);
  state_->client = nullptr;
  state_->connected = false;
}

void MqttClient::Subscribe(const std::string& pattern) {
  {
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->patterns.push_back(pattern);
  }
  if (state_->client != nullptr && state_->connected) mosquitto_subscribe(state_->client, nullptr, pattern.c_str(), kSubscribeQos);
}

bool MqttClient::Publish(const std::string& topic, const std::string& payload, bool retain) {
  if (state_->client == nullptr || !state_->connected) return false;
  return mosquitto_publish(state_->client, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                           payload.data(), 1, retain) == MOSQ_ERR_SUCCESS;
}

bool MqttClient::Connected() const { return state_->connected; }

uint64_t MqttClient::Connections() const { return state_->connections; }

uint64_t MqttClient::Overflowed() const { return state_->overflowed; }

bool MqttClient::Take(MqttMessage& message) {
  std::lock_guard<std::mutex> hold(state_->lock);
  if (state_->waiting.empty()) return false;
  message = std::move(state_->waiting.front());
  state_->waiting.pop_front();
  return true;
}

}  // namespace platform
