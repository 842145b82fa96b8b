// SPDX-License-Identifier: MIT
// Reading the TNC port for the monitor and the terminal: the time-bounded drain, a cluster
// stream's telnet layer and login, and the notices of a connection lost and made again.
#include "packet/TncLink.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include "packet/PacketState.h"
#include "platform/Clock.h"
#include "serial/SerialDriver.h"
#include "setup/Config.h"

namespace {

const std::string kLostNotice = "\r\ncluster connection lost \xC4 reconnecting\r\n";
const std::string kConnectedNotice = "\r\nconnected to ";
// What nodes ask when they want the callsign, in lower case.
const char* const kCallPrompts[] = {"login:", "please enter your call", "enter your callsign"};
constexpr size_t kTailLength = 32;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A connection made since the last look starts its telnet layer and its login afresh.
std::string FollowLink(PacketState& p, const ComLinkState& link) {
  std::string notice;
  // Lost since the last look, even when it has been made again meanwhile.
  if (p.linked && (!link.linked || link.links != p.links)) notice += kLostNotice;
  if (link.links != p.links) {
    p.telnet = TelnetParser();
    p.loginSent = false;
    p.promptTail.clear();
    // A line announces a connection only when it comes back; a stream every time.
    if (link.linked && (link.stream || link.links > 1))
      notice += kConnectedNotice + link.target + "\r\n";
  }
  p.links = link.links;
  p.linked = link.linked;
  return notice;
}

void AnswerLogin(PacketState& p, const std::string& text) {
  if (p.loginSent || !ClusterLoginWanted()) return;
  if (!AsksForCallsign(p.promptTail, text)) return;
  std::string call = Cfg().callsign;
  while (!call.empty() && call.back() == ' ') call.pop_back();
  if (call.empty()) return;
  int status = 0;
  ComWrite(Cfg().tncPort, call + "\r\n", status);
  p.loginSent = true;
}

}  // namespace

bool ClusterLoginWanted() {
  const char* value = std::getenv("LOGWBL_CLUSTER_LOGIN");
  if (!value) return true;
  const std::string v = Lower(value);
  return v != "0" && v != "off";
}

bool AsksForCallsign(std::string& tail, const std::string& text) {
  const std::string seen = Lower(tail + text);
  tail = seen.size() > kTailLength ? seen.substr(seen.size() - kTailLength) : seen;
  for (const char* prompt : kCallPrompts)
    if (seen.find(prompt) != std::string::npos) return true;
  return false;
}

void TncOpenPort() {
  const Config& c = Cfg();
  int status = 0;
  ComSetReconnect(c.tncPort, -1, status);
  ComOpen(c.tncPort, c.tncBaud, c.parityCode, c.stopBits, c.dataBits, status);
  Packet().links = 0;
  Packet().linked = false;
}

void TncClosePort() {
  const int port = Cfg().tncPort;
  if (ComLink(port).stream) return;
  int status = 0;
  ComClose(port, status);
}

TncText TncReceive(int maxMs) {
  PacketState& p = Packet();
  const int port = Cfg().tncPort;
  const ComLinkState link = ComLink(port);
  TncText out;
  out.notice = FollowLink(p, link);
  const int64_t deadline = platform::MonotonicMs() + maxMs;
  std::string raw;
  int status = 0;
  for (;;) {
    std::string chunk = ComRead(port, kComReadLimit, status);
    if (chunk.empty()) break;
    raw += chunk;
    if (platform::MonotonicMs() >= deadline) break;
  }
  if (!link.stream) {
    out.text = std::move(raw);
    return out;
  }
  std::string reply;
  out.text = TelnetFilter(p.telnet, raw, reply);
  if (!reply.empty()) ComWrite(port, reply, status);
  AnswerLogin(p, out.text);
  return out;
}
