// SPDX-License-Identifier: MIT
// The telnet side of a DX cluster reached over TCP: option negotiation is refused and taken
// out of the text, whatever way the node's bytes are split over reads.
#pragma once
#include <cstdint>
#include <string>

struct TelnetParser {
  int state = 0;      // where the parser stands within a command, 0 in plain text
  uint8_t verb = 0;   // WILL, WONT, DO or DONT waiting for its option byte
};

// The text of the bytes, without telnet commands (a doubled IAC is one 255 byte, a carriage
// return's padding NUL is dropped; a 255 byte before a byte that is no command is kept as
// text, as a stream that does not speak telnet sends it). Every option the node offers or asks for is refused: the
// answers (IAC DONT to WILL, IAC WONT to DO) are appended to reply.
std::string TelnetFilter(TelnetParser& parser, const std::string& bytes, std::string& reply);
