// SPDX-License-Identifier: MIT
// A Kenwood-protocol transceiver as the radio link sees it: two VFOs, mode, split, transmit
// flag, model number, and error replies on demand. Commands end with ";"; Answer takes the
// bytes received and returns the replies to send.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

struct RigModel {
  int model = 4;                      // the number answered to "ID"
  std::string vfoA = "00014025000";
  std::string vfoB = "00007025000";
  char function = '0';                // '0' VFO A, '1' VFO B, '2' memory
  char mode = '2';
  char split = '0';
  char transmit = '0';
  std::string filter = "002002";     // the two IF filters' codes, as "FL" reports them
  bool identifies = true;             // false: "ID" gets no answer
  bool silent = false;                // no replies at all
  int errorReplies = 0;               // this many next commands are answered with errorReply
  std::string errorReply = "?;";      // "?;" (a command it cannot take) or "E;" (a line error)
  std::vector<std::string> received;  // every command, without ";"
  std::string pending;

  std::string Answer(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
      if (c == '\r' || c == '\n') continue;
      if (c != ';') {
        pending += c;
        continue;
      }
      received.push_back(pending);
      out += Reply(pending);
      pending.clear();
    }
    return silent ? "" : out;
  }

  // Memory mode is shown on VFO B's frequency.
  std::string& Active() { return function != '0' ? vfoB : vfoA; }

  // "IF": frequency (3-13), step, RIT, RIT/XIT flags, memory channel, then transmit (29),
  // mode (30), function (31), scan (32), split (33), tone (34), tone number (35-36), one more
  // flag (37), ";": the layout of the later Kenwood radios.
  std::string StatusReply() {
    return "IF" + Active() + "00000" + "+0000" + "00" + "000" + transmit + mode + function +
           "0" + split + "0" + "00" + "0;";
  }

  static bool Digits(const std::string& s, size_t n) {
    if (s.size() != n) return false;
    for (char c : s)
      if (c < '0' || c > '9') return false;
    return true;
  }

  std::string Reply(const std::string& cmd) {
    if (errorReplies > 0) {
      --errorReplies;
      return errorReply;
    }
    std::string name = cmd.substr(0, 2);
    std::string arg = cmd.size() > 2 ? cmd.substr(2) : "";
    if (name == "ID") {
      if (!identifies) return "";
      char buf[8];
      std::snprintf(buf, sizeof buf, "ID%03d;", model % 1000);
      return buf;
    }
    if (name == "IF" && arg.empty()) return StatusReply();
    if (name == "AI") return "";
    if (name == "FA" || name == "FB") {
      std::string& vfo = name == "FA" ? vfoA : vfoB;
      if (arg.empty()) return name + vfo + ";";
      if (!Digits(arg, 11)) return "?;";
      vfo = arg;
      return "";
    }
    if ((name == "FN" || name == "FR") && arg.size() == 1 && arg[0] >= '0' && arg[0] <= '2') {
      function = arg[0];
      return "";
    }
    if (name == "FT" && arg.size() == 1 && (arg[0] == '0' || arg[0] == '1')) {
      split = arg[0] != function ? '1' : '0';
      return "";
    }
    if (name == "SP" && arg.size() == 1 && (arg[0] == '0' || arg[0] == '1')) {
      split = arg[0];
      return "";
    }
    if (name == "MD" && arg.size() == 1 && arg[0] >= '1' && arg[0] <= '7') {
      mode = arg[0];
      return "";
    }
    if (name == "MD" && arg.empty()) return std::string("MD") + mode + ";";
    if (name == "FL" && arg.empty()) return "FL" + filter + ";";
    if (name == "FL" && Digits(arg, 6)) {
      filter = arg;
      return "";
    }
    if (name == "FL" && Digits(arg, arg.size())) return "";  // a narrow-filter switch
    if (name == "TX") { transmit = '1'; return ""; }
    if (name == "RX") { transmit = '0'; return ""; }
    return "?;";
  }
};
