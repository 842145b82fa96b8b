// SPDX-License-Identifier: MIT
// The WSJT-X link's reading thread and the queue it fills.
#include "wsjtx/WsjtxLink.h"

#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include "platform/Clock.h"
#include "platform/Udp.h"

namespace {

// Receives WSJT-X datagrams on a reader thread and hands the results to the program's thread
// through one shared state. ReadDatagrams passes each datagram to Take, which parses it and, under
// the lock, queues a QSO, replaces the status or counts a drop. The program's thread peeks at a
// QSO, deals with it and then pops it, so one it cannot save stays first. A started link needs
// WsjtxStop before the program exits, because destroying a joinable std::thread terminates the
// process.
struct LinkState {
  std::mutex lock;
  std::unique_ptr<platform::UdpPort> port;
  std::thread reader;
  std::deque<WsjtxMessage> qsos;     // QSO Logged and Logged ADIF, in arrival order
  WsjtxStatus status;
  bool statusNew = false;
  bool closed = false;
  WsjtxCounts counts;
};

LinkState& Link() {
  static LinkState state;
  return state;
}

// The caller must already hold the lock; it is not recursive, so locking here again would hang.
void Drop(LinkState& link, const std::string& why) {
  ++link.counts.dropped;
  link.counts.lastDrop = why;
}

void Take(LinkState& link, const std::string& datagram) {
  WsjtxMessage message;
  std::string why;
  // Parsing works on locals before the lock is taken, so the program's thread never waits for it.
  const bool ok = ParseWsjtxMessage(datagram, message, why);
  std::lock_guard<std::mutex> hold(link.lock);
  ++link.counts.received;
  if (!ok) return Drop(link, why);
  switch (message.type) {
    case WsjtxType::Status:
      // A Status and a Close cancel each other, so only the later of the two is reported.
      link.status = message.status;
      link.statusNew = true;
      link.closed = false;
      break;
    case WsjtxType::Close:
      link.closed = true;
      link.statusNew = false;
      break;
    default:
      if (link.qsos.size() >= kMostWaitingQsos) return Drop(link, "too many QSOs waiting");
      link.qsos.push_back(std::move(message));
      break;
  }
  platform::IdleWake();
}

void ReadDatagrams(platform::UdpPort* port) {
  std::string datagram;
  while (port->Receive(datagram)) Take(Link(), datagram);
}

}  // namespace

bool ParseWsjtxSetting(const std::string& text, std::string& host, int& port) {
  const size_t colon = text.rfind(':');
  host = colon == std::string::npos ? "" : text.substr(0, colon);
  const std::string digits = colon == std::string::npos ? text : text.substr(colon + 1);
  // Five digits at most keep atoi within int; 99999 still gets through here and fails the range
  // test below.
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  port = std::atoi(digits.c_str());
  return port >= 1 && port <= 65535;
}

bool WsjtxStartOn(const std::string& host, int port, std::string& error, int* boundPort) {
  WsjtxStop();
  LinkState& link = Link();
  auto opened = std::make_unique<platform::UdpPort>();
  if (!opened->Open(host, port, error)) return false;
  if (boundPort != nullptr) *boundPort = opened->BoundPort();
  // The new reader may receive at once, but its Take waits for this lock until the state is reset
  // and stored.
  std::lock_guard<std::mutex> hold(link.lock);
  link.qsos.clear();
  link.statusNew = link.closed = false;
  link.counts = WsjtxCounts{};
  link.port = std::move(opened);
  link.reader = std::thread(ReadDatagrams, link.port.get());
  return true;
}

bool WsjtxStart(std::string& error) {
  const char* setting = std::getenv("LOGWBL_WSJTX");
  if (setting == nullptr || *setting == '\0') return true;
  std::string host;
  int port = 0;
  if (!ParseWsjtxSetting(setting, host, port)) {
    error = "LOGWBL_WSJTX: no [HOST:]PORT";
    return false;
  }
  return WsjtxStartOn(host, port, error);
}

void WsjtxStop() {
  LinkState& link = Link();
  if (!link.port) return;
  // Close comes before join because the reader leaves its loop only when Receive returns false.
  // The lock is not held here, since a reader inside Take needs it to finish.
  link.port->Close();
  if (link.reader.joinable()) link.reader.join();
  link.port.reset();
}

bool WsjtxRunning() { return Link().port != nullptr; }

bool WsjtxPeekQso(WsjtxMessage& message) {
  LinkState& link = Link();
  std::lock_guard<std::mutex> hold(link.lock);
  if (link.qsos.empty()) return false;
  message = link.qsos.front();
  return true;
}

void WsjtxPopQso() {
  LinkState& link = Link();
  std::lock_guard<std::mutex> hold(link.lock);
  if (!link.qsos.empty()) link.qsos.pop_front();
}

size_t WsjtxWaitingQsos() {
  LinkState& link = Link();
  std::lock_guard<std::mutex> hold(link.lock);
  return link.qsos.size();
}

bool WsjtxTakeStatus(WsjtxStatus& status, bool& closed) {
  LinkState& link = Link();
  std::lock_guard<std::mutex> hold(link.lock);
  closed = link.closed;
  // A Close leaves the caller's status untouched.
  if (link.closed) {
    link.closed = false;
    return true;
  }
  if (!link.statusNew) return false;
  status = link.status;
  link.statusNew = false;
  return true;
}

WsjtxCounts WsjtxCountsNow() {
  LinkState& link = Link();
  std::lock_guard<std::mutex> hold(link.lock);
  return link.counts;
}
