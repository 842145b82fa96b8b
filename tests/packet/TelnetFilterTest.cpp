// SPDX-License-Identifier: MIT
// The telnet layer of a cluster stream: negotiation refused and taken out of the text, also
// when the node's bytes are split anywhere over reads.
#include <gtest/gtest.h>
#include <string>
#include "packet/TelnetFilter.h"

namespace {

// Runs a table of node byte streams through TelnetFilter, which returns the plain text and appends
// its answers to a reply string. The parser object carries an unfinished command from one call to
// the next, so each run starts with a new one. The same table is fed whole, in two pieces and byte
// by byte, and all three must agree.
const std::string kIac = "\xFF";
const std::string kWill = "\xFB", kWont = "\xFC", kDo = "\xFD", kDont = "\xFE";
const std::string kEcho = "\x01", kSga = "\x03", kTtype = "\x18", kNaws = "\x1F";

struct Case {
  const char* name;
  std::string in;
  std::string text;
  std::string reply;
};

// Literals are split after \xFF where a "b" follows, which would otherwise count as a hex digit.
// The NUL is built with a length because a plain literal would end there.
const Case kCases[] = {
    {"plain text", "login: ", "login: ", ""},
    {"WILL is refused with DONT", kIac + kWill + kEcho + "login: ", "login: ", kIac + kDont + kEcho},
    {"DO is refused with WONT", kIac + kDo + kTtype + kIac + kDo + kNaws + "hi",
     "hi", kIac + kWont + kTtype + kIac + kWont + kNaws},
    {"WONT and DONT are not answered", kIac + kWont + kEcho + "a" + kIac + kDont + kSga + "b", "ab", ""},
    {"subnegotiation is skipped", "a" + kIac + "\xFA" + kTtype + "\x01" + kIac + "\xF0" + "b", "ab", ""},
    {"a doubled IAC is one byte", "a" + kIac + kIac + "b", "a\xFF" "b", ""},
    {"other commands are dropped", "a" + kIac + "\xF1" + kIac + "\xF9" + "b", "ab", ""},
    {"CR NUL is a carriage return", "a\r" + std::string(1, '\0') + "b\r\n", "a\rb\r\n", ""},
    {"a lone 255 before text is kept", "\x01\x02\xFF bytes", "\x01\x02\xFF bytes", ""},
};

TEST(TelnetFilterTest, NegotiationIsRefusedAndTakenOut) {
  for (const Case& c : kCases) {
    TelnetParser parser;
    std::string reply;
    EXPECT_EQ(TelnetFilter(parser, c.in, reply), c.text) << c.name;
    EXPECT_EQ(reply, c.reply) << c.name;
  }
}

TEST(TelnetFilterTest, ASplitAnywhereGivesTheSameResult) {
  for (const Case& c : kCases) {
    // The cut runs from 0 to the full length, so an empty first or second read is covered too.
    for (size_t cut = 0; cut <= c.in.size(); ++cut) {
      TelnetParser parser;
      std::string reply;
      std::string text = TelnetFilter(parser, c.in.substr(0, cut), reply);
      text += TelnetFilter(parser, c.in.substr(cut), reply);
      EXPECT_EQ(text, c.text) << c.name << ", cut at " << cut;
      EXPECT_EQ(reply, c.reply) << c.name << ", cut at " << cut;
    }
    TelnetParser parser;
    std::string reply, text;
    // Every command is broken at each of its bytes here, the hardest case for the kept state.
    for (char ch : c.in) text += TelnetFilter(parser, std::string(1, ch), reply);
    EXPECT_EQ(text, c.text) << c.name << ", byte by byte";
    EXPECT_EQ(reply, c.reply) << c.name << ", byte by byte";
  }
}

}  // namespace
