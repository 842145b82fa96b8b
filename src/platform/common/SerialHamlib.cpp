// SPDX-License-Identifier: MIT
// A rig driven by hamlib as a serial device: commands the program writes queue up, and the
// port's I/O thread opens the rig and makes the hamlib calls, so a slow rig never holds the
// screen. A rig that cannot be opened or goes away drops CTS, as a lost interface does.
#include <hamlib/rig.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include "platform/common/HamlibCat.h"
#include "platform/common/SerialKinds.h"

namespace platform::serial {
namespace {

constexpr size_t kCommandLimit = 256;    // bytes without a ";" kept at most: noise is dropped
constexpr const char* kNetTimeoutMs = "1500";  // a rigctld that does not answer
constexpr const char* kNetRetries = "0";

// The queued commands less the queries among them; a part without its ";" stays.
std::string WithoutQueries(const std::string& queued) {
  std::string kept;
  size_t start = 0;
  for (size_t semi; (semi = queued.find(';', start)) != std::string::npos; start = semi + 1) {
    std::string command = queued.substr(start, semi - start);
    if (command != "ID" && command != "IF" && command != "FA" && command != "FB")
      kept += command + ";";
  }
  return kept + queued.substr(start);
}

class HamlibDevice : public SerialDevice {
 public:
  HamlibDevice(RIG* rig, std::string label, bool network)
      : rig_(rig), cat_(rig), label_(std::move(label)), network_(network) {}
  ~HamlibDevice() override {
    if (opened_) rig_close(rig_);
    rig_cleanup(rig_);
  }

  void Wait(int timeoutMs, bool forWrite) override;
  int Read(uint8_t* buf, int max) override;
  int Write(const uint8_t* data, int len) override;
  bool Cts() override;
  void Wake() override;
  std::string Fault() override;
  std::string ModelName() override;

 private:
  void Lose(const std::string& why);  // with the lock held

  RIG* rig_;
  HamlibCat cat_;       // touched only on the I/O thread
  std::string label_;   // the port's name in messages
  bool network_;        // a rigctld: VFOs are named in every call
  std::mutex m_;
  std::condition_variable cv_;
  std::string commands_;  // written, not yet answered
  std::string replies_;   // answered, not yet read
  std::string fault_;
  unsigned writes_ = 0;   // writes so far: a reply to a call made before the last is stale
  bool opened_ = false;
  bool gone_ = false;
  bool woken_ = false;
};

// On the I/O thread: open the rig once, then answer one command per call.
void HamlibDevice::Wait(int timeoutMs, bool forWrite) {
  std::unique_lock lock(m_);
  if (!opened_ && !gone_) {
    lock.unlock();
    int rc = rig_open(rig_);
    lock.lock();
    if (rc == RIG_OK) {
      opened_ = true;
      // The radio's values are read afresh at every poll (the open sets hamlib's default).
      rig_set_cache_timeout_ms(rig_, HAMLIB_CACHE_ALL, 0);
      // Without it rigctld applies VFO A and VFO B calls to the current VFO.
      if (network_) rig_set_vfo_opt(rig_, 1);
    } else {
      Lose("cannot open: " + HamlibErrorText(rc));
    }
    return;
  }
  auto ready = [this] {
    return woken_ || gone_ || !replies_.empty() || commands_.find(';') != std::string::npos;
  };
  if (!forWrite) cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
  if (woken_ || gone_) {
    woken_ = false;
    return;
  }
  size_t semi = commands_.find(';');
  if (semi == std::string::npos) return;
  std::string command = commands_.substr(0, semi);
  commands_.erase(0, semi + 1);
  const unsigned asked = writes_;
  lock.unlock();
  CatReply reply = cat_.Answer(command);
  lock.lock();
  if (reply.outcome == CatOutcome::kLost) Lose(reply.fault);
  else if (writes_ == asked) replies_ += reply.bytes;
}

int HamlibDevice::Read(uint8_t* buf, int max) {
  std::lock_guard lock(m_);
  if (gone_) return -1;
  int n = std::min(max, static_cast<int>(replies_.size()));
  replies_.copy(reinterpret_cast<char*>(buf), static_cast<size_t>(n));
  replies_.erase(0, static_cast<size_t>(n));
  return n;
}

// The radio link sends a command only once it has given up on the reply to the one before,
// so what is still unanswered from before is stale: its replies are dropped and queries not
// yet made are not made (commands that set something still go to the rig, in turn).
int HamlibDevice::Write(const uint8_t* data, int len) {
  std::lock_guard lock(m_);
  if (gone_) return -1;
  if (len > 0) {
    replies_.clear();
    ++writes_;
    commands_ = WithoutQueries(commands_);
  }
  commands_.append(reinterpret_cast<const char*>(data), static_cast<size_t>(len));
  if (commands_.size() > kCommandLimit && commands_.find(';') == std::string::npos)
    commands_.clear();
  cv_.notify_all();
  return len;
}

bool HamlibDevice::Cts() {
  std::lock_guard lock(m_);
  return !gone_;
}

void HamlibDevice::Wake() {
  std::lock_guard lock(m_);
  woken_ = true;
  cv_.notify_all();
}

std::string HamlibDevice::Fault() {
  std::lock_guard lock(m_);
  return fault_;
}

std::string HamlibDevice::ModelName() { return rig_->caps->model_name; }

void HamlibDevice::Lose(const std::string& why) {
  gone_ = true;
  fault_ = label_ + ": " + why;
  while (!fault_.empty() && (fault_.back() == '\n' || fault_.back() == ' ')) fault_.pop_back();
  commands_.clear();
  replies_.clear();
  cv_.notify_all();
}

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool SetConf(RIG* rig, const char* name, const std::string& value) {
  token_t token = rig_token_lookup(rig, name);
  return token != RIG_CONF_END && rig_set_conf(rig, token, value.c_str()) == RIG_OK;
}

// A rig of the model, not yet opened; null with a reason when hamlib has no such model.
RIG* NewRig(const std::string& label, rig_model_t model, std::string& error) {
  static std::once_flag quiet;
  // hamlib reports on standard error, which is the screen.
  std::call_once(quiet, [] { rig_set_debug(RIG_DEBUG_NONE); });
  RIG* rig = rig_init(model);
  if (!rig) {
    error = label + ": no such rig model (rigctl -l)";
    return nullptr;
  }
  return rig;
}

}  // namespace

std::unique_ptr<SerialDevice> OpenHamlibDevice(const std::string& target, std::string& error) {
  const std::string label = "hamlib:" + target;
  size_t colon = target.find(':');
  std::string model = target.substr(0, colon);
  std::string device = colon == std::string::npos ? "" : target.substr(colon + 1);
  std::string baud;
  size_t last = device.rfind(':');
  if (last != std::string::npos && AllDigits(device.substr(last + 1))) {
    baud = device.substr(last + 1);
    device.erase(last);
  }
  if (!AllDigits(model) || model.size() > 9 || baud.size() > 7) {
    error = label + ": expected hamlib:MODEL:DEVICE[:BAUD]";
    return nullptr;
  }
  RIG* rig = NewRig(label, std::atoi(model.c_str()), error);
  if (!rig) return nullptr;
  if ((!device.empty() && !SetConf(rig, "rig_pathname", device)) ||
      (!baud.empty() && !SetConf(rig, "serial_speed", baud))) {
    rig_cleanup(rig);
    error = label + ": the device or speed is not accepted";
    return nullptr;
  }
  return std::make_unique<HamlibDevice>(rig, label, false);
}

std::unique_ptr<SerialDevice> OpenRigctldDevice(const std::string& hostPort, std::string& error) {
  const std::string label = "rigctld:" + hostPort;
  size_t colon = hostPort.rfind(':');
  if (colon == std::string::npos || colon == 0 || !AllDigits(hostPort.substr(colon + 1))) {
    error = label + ": expected rigctld:HOST:PORT";
    return nullptr;
  }
  RIG* rig = NewRig(label, RIG_MODEL_NETRIGCTL, error);
  if (!rig) return nullptr;
  SetConf(rig, "rig_pathname", hostPort);
  SetConf(rig, "timeout", kNetTimeoutMs);
  SetConf(rig, "retry", kNetRetries);
  return std::make_unique<HamlibDevice>(rig, label, true);
}

}  // namespace platform::serial
