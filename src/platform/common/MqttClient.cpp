// SPDX-License-Identifier: MIT
// The MQTT client over libmosquitto: its network thread connects, reconnects and delivers
// messages into a queue the program's thread takes from. The library (with the TLS library it
// pulls in) is opened only when a group network is started, so a program without one does not
// carry it in memory.
#include "platform/Mqtt.h"

#include <dlfcn.h>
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

constexpr const char* kLibraryName = "libmosquitto.so.1";

// The library's functions this client calls.
struct MosquittoLibrary {
  decltype(&::mosquitto_lib_init) lib_init = nullptr;
  decltype(&::mosquitto_new) create = nullptr;
  decltype(&::mosquitto_destroy) destroy = nullptr;
  decltype(&::mosquitto_connect_callback_set) connect_callback_set = nullptr;
  decltype(&::mosquitto_disconnect_callback_set) disconnect_callback_set = nullptr;
  decltype(&::mosquitto_message_callback_set) message_callback_set = nullptr;
  decltype(&::mosquitto_reconnect_delay_set) reconnect_delay_set = nullptr;
  decltype(&::mosquitto_username_pw_set) username_pw_set = nullptr;
  decltype(&::mosquitto_will_set) will_set = nullptr;
  decltype(&::mosquitto_tls_set) tls_set = nullptr;
  decltype(&::mosquitto_connect_async) connect_async = nullptr;
  decltype(&::mosquitto_loop_start) loop_start = nullptr;
  decltype(&::mosquitto_loop_stop) loop_stop = nullptr;
  decltype(&::mosquitto_disconnect) disconnect = nullptr;
  decltype(&::mosquitto_subscribe) subscribe = nullptr;
  decltype(&::mosquitto_publish) publish = nullptr;
  decltype(&::mosquitto_strerror) strerror = nullptr;
};

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

// The library, opened and started at the first call; null when it is not installed.
const MosquittoLibrary* Library() {
  static const MosquittoLibrary* library = [] () -> const MosquittoLibrary* {
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    static MosquittoLibrary l;
    const bool all =
        Resolve(handle, "mosquitto_lib_init", l.lib_init) && Resolve(handle, "mosquitto_new", l.create) &&
        Resolve(handle, "mosquitto_destroy", l.destroy) &&
        Resolve(handle, "mosquitto_connect_callback_set", l.connect_callback_set) &&
        Resolve(handle, "mosquitto_disconnect_callback_set", l.disconnect_callback_set) &&
        Resolve(handle, "mosquitto_message_callback_set", l.message_callback_set) &&
        Resolve(handle, "mosquitto_reconnect_delay_set", l.reconnect_delay_set) &&
        Resolve(handle, "mosquitto_username_pw_set", l.username_pw_set) &&
        Resolve(handle, "mosquitto_will_set", l.will_set) && Resolve(handle, "mosquitto_tls_set", l.tls_set) &&
        Resolve(handle, "mosquitto_connect_async", l.connect_async) &&
        Resolve(handle, "mosquitto_loop_start", l.loop_start) &&
        Resolve(handle, "mosquitto_loop_stop", l.loop_stop) &&
        Resolve(handle, "mosquitto_disconnect", l.disconnect) &&
        Resolve(handle, "mosquitto_subscribe", l.subscribe) && Resolve(handle, "mosquitto_publish", l.publish) &&
        Resolve(handle, "mosquitto_strerror", l.strerror);
    if (!all) return nullptr;
    l.lib_init();
    return &l;
  }();
  return library;
}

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
  const MosquittoLibrary& lib = *Library();
  auto* state = static_cast<MqttClient::State*>(data);
  if (result != 0) return;
  std::vector<std::string> patterns;
  {
    std::lock_guard<std::mutex> hold(state->lock);
    patterns = state->patterns;
  }
  for (const std::string& pattern : patterns) lib.subscribe(client, nullptr, pattern.c_str(), kSubscribeQos);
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

bool MqttAvailable() { return Library() != nullptr; }

bool MqttClient::Start(const MqttSettings& settings, std::string& error) {
  Stop();
  const MosquittoLibrary* library = Library();
  if (library == nullptr) {
    error = std::string("MQTT support is not installed (") + kLibraryName + ")";
    return false;
  }
  const MosquittoLibrary& lib = *library;
  mosquitto* client = lib.create(settings.clientId.c_str(), true, state_.get());
  if (client == nullptr) {
    error = "cannot make an MQTT client";
    return false;
  }
  lib.connect_callback_set(client, OnConnect);
  lib.disconnect_callback_set(client, OnDisconnect);
  lib.message_callback_set(client, OnMessage);
  lib.reconnect_delay_set(client, kFirstRetrySeconds, kLongestRetrySeconds, true);
  int result = MOSQ_ERR_SUCCESS;
  if (!settings.user.empty())
    result = lib.username_pw_set(client, settings.user.c_str(),
                                       settings.password.empty() ? nullptr : settings.password.c_str());
  if (result == MOSQ_ERR_SUCCESS && !settings.willTopic.empty())
    result = lib.will_set(client, settings.willTopic.c_str(), static_cast<int>(settings.willPayload.size()),
                                settings.willPayload.data(), 1, true);
  if (result == MOSQ_ERR_SUCCESS && settings.tls) result = lib.tls_set(client, nullptr, kCaPath, nullptr, nullptr, nullptr);
  if (result != MOSQ_ERR_SUCCESS) {
    error = lib.strerror(result);
    lib.destroy(client);
    return false;
  }
  // A broker that is not there yet is no error: the network thread keeps trying.
  lib.connect_async(client, settings.host.c_str(), settings.port, kKeepAliveSeconds);
  result = lib.loop_start(client);
  if (result != MOSQ_ERR_SUCCESS) {
    error = lib.strerror(result);
    lib.destroy(client);
    return false;
  }
  state_->client = client;
  return true;
}

void MqttClient::Stop() {
  if (state_->client == nullptr) return;
  const MosquittoLibrary& lib = *Library();
  lib.disconnect(state_->client);
  lib.loop_stop(state_->client, true);
  lib.destroy(state_->client);
  state_->client = nullptr;
  state_->connected = false;
}

void MqttClient::Subscribe(const std::string& pattern) {
  {
    std::lock_guard<std::mutex> hold(state_->lock);
    state_->patterns.push_back(pattern);
  }
  if (state_->client != nullptr && state_->connected)
    Library()->subscribe(state_->client, nullptr, pattern.c_str(), kSubscribeQos);
}

bool MqttClient::Publish(const std::string& topic, const std::string& payload, bool retain) {
  if (state_->client == nullptr || !state_->connected) return false;
  return Library()->publish(state_->client, nullptr, topic.c_str(), static_cast<int>(payload.size()),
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
