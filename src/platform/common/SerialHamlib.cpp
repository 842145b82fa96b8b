// SPDX-License-Identifier: MIT
// A rig driven by hamlib as a serial device, built into the hamlib plug-in. The port's I/O
// thread opens the rig and reads its frequency and mode once a second, and its VFO, transmit
// state, split and other VFO every few seconds (they change rarely, and every hamlib call
// costs a good deal of hamlib's own bookkeeping); the link's queries are answered at once
// from that latest reading, so a slow rig never holds the screen nor misses the link's reply
// deadline. Commands that set something go to the rig in turn, and what they changed is read
// again at once. Behind rigctld the frequency, mode and split come in one answer on a
// connection of the port's own. A rig that cannot be opened or goes away drops CTS, as a lost
// interface does.
#include <hamlib/rig.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstdlib>
#include <mutex>
#include "platform/common/HamlibCat.h"
#include "platform/common/HamlibPlugin.h"
#include "platform/common/ReadingSchedule.h"

namespace platform::serial {
namespace {

constexpr size_t kCommandLimit = 256;    // bytes without a ";" kept at most: noise is dropped
constexpr const char* kNetRetries = "0";
constexpr int64_t kReadingEveryMs = 1000;  // the link polls once a second
constexpr int64_t kVfoStateEveryMs = 5000;  // VFO, transmit, split and the other VFO
constexpr int64_t kReadingLeadMs = 150;     // a reading ends this long before the link asks
constexpr int kNetTimeoutMs = 1500;      // a rigctld that does not answer
constexpr int64_t kStaleMs = 3000;         // a reading older than this is marked on the panel
constexpr int kOpenAttempts = 3;           // hamlib's opens of a rig behind a rigctld that answers
constexpr int64_t kOpenPauseMs = 1000;     // between them
constexpr int kCapsWaitMs = 1500;          // rigctld's answer with its rig's model name

int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool IsQuery(const std::string& command) {
  return command == "ID" || command == "IF" || command == "FA" || command == "FB";
}

// A connection of its own to rigctld at HOST:PORT, -1 when it does not take one.
int ConnectRigctld(const std::string& hostPort) {
  size_t colon = hostPort.rfind(':');
  std::string host = hostPort.substr(0, colon);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), hostPort.substr(colon + 1).c_str(), &hints, &found) != 0)
    return -1;
  int fd = -1;
  for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
    fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd >= 0 && connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
      close(fd);
      fd = -1;
    }
  }
  freeaddrinfo(found);
  return fd;
}

// Sends REQUEST to rigctld on FD and collects its answer into TEXT until DONE says it is
// whole: answered, silent (not whole within the time-out) or lost (the connection is gone).
template <typename Done>
CatOutcome RigctldExchange(int fd, const std::string& request, std::string& text, Done done) {
  text.clear();
  if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) !=
      static_cast<ssize_t>(request.size()))
    return CatOutcome::kLost;
  const int64_t until = NowMs() + kNetTimeoutMs;
  while (!done(text)) {
    int64_t left = until - NowMs();
    pollfd p{fd, POLLIN, 0};
    if (left <= 0) return CatOutcome::kSilent;
    int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return CatOutcome::kSilent;
    char buf[512];
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return CatOutcome::kLost;
    text.append(buf, static_cast<size_t>(n));
    if (text.size() > 4096) return CatOutcome::kLost;  // not rigctld
  }
  return CatOutcome::kAnswered;
}

// A connection of its own on which rigctld tells the frequency, mode and split in one
// answer, or -1 when it does not take one or cannot tell them so (hamlib then reads them).
int OpenRigctldReading(const std::string& hostPort) {
  int fd = ConnectRigctld(hostPort);
  if (fd < 0) return -1;
  std::string text;
  CatStatus status;
  if (RigctldExchange(fd, kRigctldVfoInfo, text, RigctldAnswerEnded) == CatOutcome::kAnswered &&
      RigctldVfoInfo(text, status))
    return fd;
  close(fd);
  return -1;
}

// The rig's model name as rigctld reports it ("Model name:" of its capabilities), asked on
// the connection FD, which is closed; "" when rigctld does not say.
std::string RigctldModelName(int fd) {
  const char ask[] = "\\dump_caps\n";
  const std::string key = "Model name:";
  std::string got;
  if (send(fd, ask, sizeof ask - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof ask - 1)) {
    const int64_t until = NowMs() + kCapsWaitMs;
    for (;;) {
      size_t at = got.find(key);
      if (at != std::string::npos && got.find('\n', at) != std::string::npos) break;
      int64_t left = until - NowMs();
      pollfd p{fd, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) break;
      char buf[1024];
      ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
      if (got.size() > 16384) break;
    }
  }
  close(fd);
  size_t at = got.find(key);
  if (at == std::string::npos) return "";
  size_t end = got.find('\n', at);
  if (end == std::string::npos) return "";
  at += key.size();
  std::string name = got.substr(at, end - at);
  size_t first = name.find_first_not_of(" \t");
  size_t last = name.find_last_not_of(" \t\r");
  if (first == std::string::npos) return "";
  name = name.substr(first, last - first + 1);
  // Only printable text reaches the panel title.
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) c = ' ';
  return name;
}

// The latest reading of the rig: its status and both VFOs' replies, when made.
struct Reading {
  CatStatus status;            // its frequency digits "" until a reading worked
  std::string vfoA, vfoB;      // "FA...;", "FB...;"
  int64_t at = 0;              // when the frequency was read (monotonic ms), 0 never
  bool OnVfoB() const { return status.function != '0'; }
  std::string& Active() { return OnVfoB() ? vfoB : vfoA; }
};

class HamlibDevice : public SerialDevice {
 public:
  HamlibDevice(RIG* rig, std::string label, std::string rigctld)
      : rig_(rig), cat_(rig), label_(std::move(label)), rigctld_(std::move(rigctld)),
        openedAt_(NowMs()) {}
  ~HamlibDevice() override {
    if (probe_ >= 0) close(probe_);
    if (direct_ >= 0) close(direct_);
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
  bool WholeFrequency() override { return true; }
  bool Stale() override;
  bool WakesOnChange() override { return true; }

 private:
  void Open(std::unique_lock<std::mutex>& lock);
  void RunCommand(std::unique_lock<std::mutex>& lock, const std::string& command, unsigned write);
  void Refresh(std::unique_lock<std::mutex>& lock);
  CatReply ReadFrequencyMode(std::unique_lock<std::mutex>& lock, CatStatus& status);
  void ReadVfoState(std::unique_lock<std::mutex>& lock, int64_t started);
  std::string AnswerFromReading(const std::string& command);  // with the lock held
  void NoteFrequencySet(const std::string& command);          // with the lock held
  void Lose(const std::string& why);                           // with the lock held
  void Identified();  // the port answers "ID" from now on; with the lock held

  RIG* rig_;
  HamlibCat cat_;         // touched only on the I/O thread
  std::string label_;     // the port's name in messages
  std::string rigctld_;   // HOST:PORT of a rigctld, "" for a rig of its own
  std::mutex m_;
  std::condition_variable cv_;
  std::string pending_;   // written bytes of a command not yet ended by its ";"
  // Commands written and not yet made, each with the number of the write that brought it.
  std::deque<std::pair<std::string, unsigned>> commands_;
  std::string replies_;   // answered, not yet read
  std::string fault_;
  std::string modelName_;
  Reading reading_;
  int64_t openedAt_;
  int64_t readingDue_ = 0;  // when the next reading is made (monotonic ms)
  int64_t vfoStateDue_ = 0; // when the next one also reads the VFO state
  int64_t queryAt_ = 0;     // when the link last asked for the status
  int direct_ = -1;         // rigctld's connection for the frequency, mode and split, or -1
  bool directWanted_ = false;  // rigctld tells them in one answer: a lost direct_ is remade
  unsigned writes_ = 0;   // writes so far: a reply to a call made before the last is stale
  bool identified_ = false;  // the rig (or its rigctld) answers: "ID" is answered
  // rigctld's own connection for its rig's model: kNotProbed, its descriptor, or kProbed.
  static constexpr int kNotProbed = -2;
  static constexpr int kProbed = -1;
  int probe_ = kNotProbed;
  bool idWanted_ = false;    // "ID" came before the rig had answered
  bool running_ = false;     // a set command is being made
  bool opened_ = false;
  bool gone_ = false;
  bool woken_ = false;
  int openFailures_ = 0;
  int64_t openDue_ = 0;     // when hamlib's open is tried again (monotonic ms)
};

// A rigctld that takes a connection of its own identifies the port at once: a slow one
// (hamlib's own open makes some ten exchanges) could not do so within the link's two seconds
// otherwise. On that connection it is then asked for the model of its rig. A rig of its own
// is identified once hamlib has opened it.
void HamlibDevice::Open(std::unique_lock<std::mutex>& lock) {
  if (!rigctld_.empty() && probe_ == kNotProbed) {
    lock.unlock();
    int fd = ConnectRigctld(rigctld_);
    lock.lock();
    probe_ = fd >= 0 ? fd : kProbed;
    if (fd >= 0) Identified();
    return;
  }
  if (probe_ >= 0) {
    const int fd = probe_;
    probe_ = kProbed;
    lock.unlock();
    std::string name = RigctldModelName(fd);
    lock.lock();
    if (!name.empty()) modelName_ = name;
    return;
  }
  if (NowMs() < openDue_) {
    cv_.wait_for(lock, std::chrono::milliseconds(openDue_ - NowMs()), [this] { return woken_; });
    woken_ = false;
    return;
  }
  lock.unlock();
  int rc = rig_open(rig_);
  lock.lock();
  if (rc != RIG_OK) {
    // A rigctld that took the port's connection may fail an open now and then (it opens its
    // own rig for the first client, or is busy): it is given a few tries.
    if (identified_ && ++openFailures_ < kOpenAttempts) {
      openDue_ = NowMs() + kOpenPauseMs;
      return;
    }
    Lose("cannot open: " + HamlibErrorText(rc));
    return;
  }
  opened_ = true;
  if (modelName_.empty()) modelName_ = rig_->caps->model_name;
  // The rig's values are read afresh at every reading (the open sets hamlib's default).
  rig_set_cache_timeout_ms(rig_, HAMLIB_CACHE_ALL, 0);
  // Without it rigctld applies VFO A and VFO B calls to the current VFO.
  if (!rigctld_.empty()) rig_set_vfo_opt(rig_, 1);
  if (!rigctld_.empty()) {
    lock.unlock();
    int fd = OpenRigctldReading(rigctld_);
    lock.lock();
    direct_ = fd;
    directWanted_ = fd >= 0;
  }
  readingDue_ = 0;
  Identified();
}

void HamlibDevice::Identified() {
  identified_ = true;
  if (idWanted_) replies_ += kCatIdentity;
  idWanted_ = false;
}

// One set command, made in turn; its reply (a refusal) reaches the link only while it still
// waits for it. What it changed is read again at once.
void HamlibDevice::RunCommand(std::unique_lock<std::mutex>& lock, const std::string& command,
                              unsigned asked) {
  lock.unlock();
  CatReply reply = cat_.Answer(command);
  lock.lock();
  if (reply.outcome == CatOutcome::kLost) {
    Lose(reply.fault);
    return;
  }
  if (writes_ == asked) replies_ += reply.bytes;
  if (reply.outcome == CatOutcome::kAnswered && reply.bytes.empty()) NoteFrequencySet(command);
  readingDue_ = 0;
  vfoStateDue_ = 0;
}

// A new reading: the frequency and mode, which show in the reading at once, then, when due,
// the VFO state and the VFO that is not active.
void HamlibDevice::Refresh(std::unique_lock<std::mutex>& lock) {
  const int64_t started = NowMs();
  readingDue_ = started + kReadingEveryMs;
  CatStatus status = reading_.status;
  CatReply read = ReadFrequencyMode(lock, status);
  if (gone_) return;
  if (read.outcome == CatOutcome::kLost) {
    Lose(read.fault);
    return;
  }
  if (read.outcome != CatOutcome::kAnswered) return;  // silent or refused: the old reading stays
  readingDue_ = NextReadingDue(started, NowMs() - started, queryAt_, kReadingEveryMs,
                               kReadingLeadMs);
  reading_.status.digits = status.digits;
  reading_.status.mode = status.mode;
  if (directWanted_) reading_.status.split = status.split;
  reading_.Active() = std::string(reading_.OnVfoB() ? "FB" : "FA") + status.digits + ";";
  reading_.at = started;
  if (started >= vfoStateDue_) ReadVfoState(lock, started);
}

// The frequency, then the mode, into STATUS and the reading; the frequency shows at once, as
// a slow rig takes a while for the mode. Behind rigctld both come in one answer, with split.
CatReply HamlibDevice::ReadFrequencyMode(std::unique_lock<std::mutex>& lock, CatStatus& status) {
  if (directWanted_) {
    int fd = direct_;
    lock.unlock();
    if (fd < 0) fd = ConnectRigctld(rigctld_);  // rigctld that takes none is gone
    std::string text;
    CatOutcome outcome = fd < 0 ? CatOutcome::kLost
                                : RigctldExchange(fd, kRigctldVfoInfo, text, RigctldAnswerEnded);
    lock.lock();
    direct_ = fd;
    // A late answer would be taken for the next one: the next reading asks afresh.
    if (outcome != CatOutcome::kAnswered && direct_ >= 0) {
      close(direct_);
      direct_ = -1;
    }
    if (outcome == CatOutcome::kLost) return {outcome, "", HamlibErrorText(-RIG_EIO)};
    if (outcome != CatOutcome::kAnswered || !RigctldVfoInfo(text, status)) {
      // rigctld answers, but its rig is gone or switched off.
      const int code = RigctldAnswerCode(text);
      if (code == -RIG_EIO || code == -RIG_EPOWER)
        return {CatOutcome::kLost, "", HamlibErrorText(code)};
      return {CatOutcome::kSilent, "", ""};
    }
  } else {
    lock.unlock();
    CatReply hz = cat_.CurrentFrequency();
    lock.lock();
    if (hz.outcome != CatOutcome::kAnswered) return hz;
    if (hz.bytes.size() != 11) return {CatOutcome::kSilent, "", ""};
    status.digits = hz.bytes;
  }
  if (!reading_.status.digits.empty()) {
    reading_.status.digits = status.digits;
    reading_.Active() = std::string(reading_.OnVfoB() ? "FB" : "FA") + status.digits + ";";
  }
  if (directWanted_) return {};
  lock.unlock();
  CatReply mode = cat_.ReadMode(status);
  lock.lock();
  return mode;
}

// The VFO, transmit state and split, then the frequency of the VFO that is not active.
void HamlibDevice::ReadVfoState(std::unique_lock<std::mutex>& lock, int64_t started) {
  CatStatus status = reading_.status;
  lock.unlock();
  CatReply read = cat_.ReadVfoState(status);
  lock.lock();
  if (gone_) return;
  if (read.outcome == CatOutcome::kLost) {
    Lose(read.fault);
    return;
  }
  if (read.outcome != CatOutcome::kAnswered) return;
  vfoStateDue_ = started + kVfoStateEveryMs;
  reading_.status.function = status.function;
  reading_.status.transmit = status.transmit;
  reading_.status.split = status.split;
  reading_.Active() = std::string(reading_.OnVfoB() ? "FB" : "FA") + status.digits + ";";
  const std::string other = reading_.OnVfoB() ? "FA" : "FB";
  lock.unlock();
  CatReply otherReply = cat_.Answer(other);
  lock.lock();
  if (gone_) return;
  if (otherReply.outcome == CatOutcome::kLost) {
    Lose(otherReply.fault);
    return;
  }
  if (otherReply.bytes.rfind(other, 0) == 0)
    (reading_.OnVfoB() ? reading_.vfoA : reading_.vfoB) = otherReply.bytes;
}

// A frequency just set shows in the reading at once, before the rig is read again.
void HamlibDevice::NoteFrequencySet(const std::string& command) {
  if (command.size() != 13 || (command.rfind("FA", 0) != 0 && command.rfind("FB", 0) != 0)) return;
  std::string& vfo = command[1] == 'A' ? reading_.vfoA : reading_.vfoB;
  vfo = command + ";";
  if (!reading_.status.digits.empty() && reading_.OnVfoB() == (command[1] == 'B'))
    reading_.status.digits = command.substr(2);
}

std::string HamlibDevice::AnswerFromReading(const std::string& command) {
  if (command == "IF") {
    queryAt_ = NowMs();
    return reading_.status.digits.empty() ? "" : reading_.status.Reply();
  }
  return command == "FA" ? reading_.vfoA : reading_.vfoB;
}

// On the I/O thread: open the rig once, then make the set commands in turn and a reading
// whenever one is due.
void HamlibDevice::Wait(int timeoutMs, bool forWrite) {
  std::unique_lock lock(m_);
  if (!opened_ && !gone_) {
    Open(lock);
    return;
  }
  auto ready = [this] {
    return woken_ || gone_ || !replies_.empty() || !commands_.empty() ||
           NowMs() >= readingDue_;
  };
  if (!forWrite && !ready()) {
    int64_t untilReading = std::max<int64_t>(readingDue_ - NowMs(), 1);
    cv_.wait_for(lock, std::chrono::milliseconds(std::min<int64_t>(timeoutMs, untilReading)),
                 ready);
  }
  if (woken_ || gone_) {
    woken_ = false;
    return;
  }
  if (!commands_.empty()) {
    auto [command, write] = commands_.front();
    commands_.pop_front();
    if (!IsQuery(command)) {
      running_ = true;
      RunCommand(lock, command, write);
      running_ = false;
      return;
    }
    if (write != writes_) return;  // the link gave up on it: not made at all
    // What the commands before it changed is read first.
    if (NowMs() >= readingDue_) Refresh(lock);
    if (!gone_) replies_ += AnswerFromReading(command);
    return;
  }
  if (NowMs() >= readingDue_) Refresh(lock);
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
// so a reply still unread from before is stale and is dropped. Queries are answered here and
// now from the latest reading; commands that set something, and queries behind them, wait
// for the I/O thread.
int HamlibDevice::Write(const uint8_t* data, int len) {
  std::lock_guard lock(m_);
  if (gone_) return -1;
  if (len > 0) {
    replies_.clear();
    ++writes_;
    idWanted_ = false;
  }
  pending_.append(reinterpret_cast<const char*>(data), static_cast<size_t>(len));
  for (size_t semi; (semi = pending_.find(';')) != std::string::npos;) {
    std::string command = pending_.substr(0, semi);
    pending_.erase(0, semi + 1);
    // The identity is the port's own; it comes as soon as the rig is known to answer.
    if (command == "ID") {
      if (identified_) replies_ += kCatIdentity;
      else idWanted_ = true;
      continue;
    }
    // A query behind set commands not yet made (or under way) waits for them, so it sees
    // what they set.
    if (IsQuery(command) && opened_ && commands_.empty() && !running_)
      replies_ += AnswerFromReading(command);
    else
      commands_.emplace_back(command, writes_);
  }
  if (pending_.size() > kCommandLimit) pending_.clear();
  // A query answered here is read by the writer itself: only commands wake the I/O thread.
  if (!commands_.empty()) cv_.notify_all();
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

// A rigctld's rig is named once rigctld has said (or its open has shown it will not).
std::string HamlibDevice::ModelName() {
  std::lock_guard lock(m_);
  if (modelName_.empty() && !rigctld_.empty()) return "";
  return modelName_.empty() ? rig_->caps->model_name : modelName_;
}

bool HamlibDevice::Stale() {
  std::lock_guard lock(m_);
  if (gone_) return false;
  return NowMs() - (reading_.at ? reading_.at : openedAt_) > kStaleMs;
}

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

std::unique_ptr<SerialDevice> OpenHamlibRig(const std::string& target, std::string& error) {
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
  return std::make_unique<HamlibDevice>(rig, label, "");
}

std::unique_ptr<SerialDevice> OpenRigctld(const std::string& hostPort, std::string& error) {
  const std::string label = "rigctld:" + hostPort;
  size_t colon = hostPort.rfind(':');
  if (colon == std::string::npos || colon == 0 || !AllDigits(hostPort.substr(colon + 1))) {
    error = label + ": expected rigctld:HOST:PORT";
    return nullptr;
  }
  RIG* rig = NewRig(label, RIG_MODEL_NETRIGCTL, error);
  if (!rig) return nullptr;
  SetConf(rig, "rig_pathname", hostPort);
  SetConf(rig, "timeout", std::to_string(kNetTimeoutMs));
  SetConf(rig, "retry", kNetRetries);
  return std::make_unique<HamlibDevice>(rig, label, hostPort);
}

}  // namespace
}  // namespace platform::serial

// The plug-in's entry, found by name with dlsym.
extern "C" __attribute__((visibility("default"))) platform::SerialDevice* LogWblHamlibOpen(
    const std::string& kind, const std::string& target, std::string& error) {
  using namespace platform::serial;
  std::unique_ptr<platform::SerialDevice> device =
      kind == "rigctld" ? OpenRigctld(target, error) : OpenHamlibRig(target, error);
  return device.release();
}
