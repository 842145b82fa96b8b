// SPDX-License-Identifier: MIT
// Terminal bytes to BIOS key events and mouse reports.
#include <gtest/gtest.h>
#include "platform/KeyCodes.h"
#include "platform/TermInput.h"

using namespace platform;

namespace {

// Checks what TermDecode makes of terminal bytes by comparing the events it appends with expected
// ones. The table tests go through Decode, which runs a fresh decoder and then ends the wait for
// more bytes, so that a lone Esc comes out as a key. The tests of input arriving in pieces keep
// one decoder over several calls, as it holds the unfinished sequence between them.
std::vector<TermEvent> Decode(const std::string& bytes, bool timeout = true) {
  TermDecoder decoder;
  std::vector<TermEvent> out;
  TermDecode(decoder, bytes, out);
  if (timeout) TermDecodeTimeout(decoder, out);
  return out;
}

// A key without a character has ch 0, and a character from outside ASCII has scan 0: UTF-8 C3 A9
// becomes 0x82, its CP437 code. The number after the semicolon in a key sequence is 1 plus the
// modifier bits (Shift 1, Alt 2, Ctrl 4), so 5 means Ctrl. The Alt+2 literal is in two pieces
// because "\x1b2" would be read as a single hex escape.
TEST(TermInput, KeysGiveBiosCodes) {
  struct Case {
    const char* name;
    std::string bytes;
    uint8_t ch, scan, shift;
  } cases[] = {
      {"a", "a", 'a', 30, 0},
      {"A", "A", 'A', 30, kShiftLeft},
      {"1", "1", '1', 2, 0},
      {"!", "!", '!', 2, kShiftLeft},
      {"space", " ", ' ', 57, 0},
      {"/", "/", '/', 53, 0},
      {"Enter", "\r", 13, 28, 0},
      {"Tab", "\t", 9, 15, 0},
      {"Backspace DEL", "\x7f", 8, 14, 0},
      {"Backspace BS", "\x08", 8, 14, 0},
      {"Esc", "\x1b", 27, 1, 0},
      {"Ctrl+A", "\x01", 1, 30, kShiftCtrl},
      {"Ctrl+N", "\x0e", 14, 49, kShiftCtrl},
      {"Ctrl+Z", "\x1a", 26, 44, kShiftCtrl},
      {"Alt+x", "\x1bx", 0, 45, kShiftAlt},
      {"Alt+2", "\x1b" "2", 0, 121, kShiftAlt},
      {"F1 ss3", "\x1bOP", 0, 59, 0},
      {"F4 ss3", "\x1bOS", 0, 62, 0},
      {"F5", "\x1b[15~", 0, 63, 0},
      {"F10", "\x1b[21~", 0, 68, 0},
      {"F11", "\x1b[23~", 0, 133, 0},
      {"F12", "\x1b[24~", 0, 134, 0},
      {"F1 linux", "\x1b[[A", 0, 59, 0},
      {"Shift+F1", "\x1b[1;2P", 0, 84, kShiftLeft},
      {"Ctrl+F10", "\x1b[21;5~", 0, 103, kShiftCtrl},
      {"Alt+F12", "\x1b[24;3~", 0, 140, kShiftAlt},
      {"Up", "\x1b[A", 0, 72, 0},
      {"Down app", "\x1bOB", 0, 80, 0},
      {"Right", "\x1b[C", 0, 77, 0},
      {"Left", "\x1b[D", 0, 75, 0},
      {"Home", "\x1b[H", 0, 71, 0},
      {"Home vt", "\x1b[1~", 0, 71, 0},
      {"End", "\x1b[F", 0, 79, 0},
      {"End vt", "\x1b[4~", 0, 79, 0},
      {"PgUp", "\x1b[5~", 0, 73, 0},
      {"PgDn", "\x1b[6~", 0, 81, 0},
      {"Ins", "\x1b[2~", 0, 82, 0},
      {"Del", "\x1b[3~", 0, 83, 0},
      {"Ctrl+Left", "\x1b[1;5D", 0, 115, kShiftCtrl},
      {"Ctrl+PgUp", "\x1b[5;5~", 0, 132, kShiftCtrl},
      {"Shift+Tab", "\x1b[Z", 0, 15, kShiftLeft},
      {"e acute", "\xc3\xa9", 0x82, 0, 0},
      {"box line", "\xe2\x94\x80", 0xC4, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<TermEvent> ev = Decode(c.bytes);
    // Must be an ASSERT, as ev[0] below does not exist when nothing was decoded.
    ASSERT_EQ(ev.size(), 1u) << c.name;
    EXPECT_EQ(ev[0].kind, TermEvent::Kind::Key) << c.name;
    EXPECT_EQ(ev[0].key.ch, c.ch) << c.name;
    EXPECT_EQ(ev[0].key.scan, c.scan) << c.name;
    EXPECT_EQ(ev[0].key.shift, c.shift) << c.name;
  }
}

TEST(TermInput, BytesThatGiveNoKey) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"euro sign, not in CP437", "\xe2\x82\xac"},
      {"broken UTF-8", "\xc3("},
      {"focus report", "\x1b[I"},
      {"wheel", "\x1b[<64;5;5M"},
      {"private reply", "\x1b[?1;2c"},
  };
  for (const Case& c : cases) {
    std::vector<TermEvent> ev = Decode(c.bytes);
    // An empty result passes. The one key allowed is the "(" that follows C3: it cannot continue a
    // UTF-8 character, so it may count as a key of its own.
    for (const TermEvent& e : ev)
      EXPECT_TRUE(e.kind == TermEvent::Kind::Key && e.key.ch == '(') << c.name;
  }
}

TEST(TermInput, EscWaitsForTheDelayBeforeItIsALoneEsc) {
  TermDecoder decoder;
  std::vector<TermEvent> out;
  TermDecode(decoder, "\x1b", out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(TermDecodePending(decoder));
  TermDecode(decoder, "q", out);  // arrived within the delay: Alt+Q
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].key.scan, 16);
  EXPECT_EQ(out[0].key.shift, kShiftAlt);
  TermDecode(decoder, "\x1b", out);
  // Stands for the delay running out with nothing after the Esc; out still holds the Alt+Q event,
  // so this one is the second.
  TermDecodeTimeout(decoder, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].key.ch, 27);
  EXPECT_FALSE(TermDecodePending(decoder));
}

TEST(TermInput, SequencesSplitAcrossReadsAreJoined) {
  TermDecoder decoder;
  std::vector<TermEvent> out;
  // The "x" comes out at once, while ESC [ 2 is held back as the start of a sequence.
  TermDecode(decoder, "x\x1b[2", out);
  ASSERT_EQ(out.size(), 1u);
  // "4~" completes ESC [ 24 ~, which is F12; C3 is then held until A9 makes it an e acute.
  TermDecode(decoder, "4~\xc3", out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[1].key.scan, kScanF12);
  TermDecode(decoder, "\xa9", out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[2].key.ch, 0x82);
}

// Ctrl keeps the low five bits of a character: the backslash, 0x5C, becomes 0x1C. It gives an
// event of its own kind, not a key.
TEST(TermInput, CtrlBackslashTogglesScrollLock) {
  std::vector<TermEvent> ev = Decode("\x1c");
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_EQ(ev[0].kind, TermEvent::Kind::ScrollLockToggle);
}

// The expected button is a mask: left 1, right 2, middle 4. In the reports 0, 1 and 2 are left,
// middle and right, 3 is no button, and 32 is added for motion, so 35 moves with none held and 32
// drags with the left. X10 adds 32 to every byte: 42 is column 10 and 37 is row 5. Its release,
// 35, does not tell which button, hence 0.
TEST(TermInput, MouseReports) {
  struct Case {
    const char* name;
    std::string bytes;
    TermEvent::Kind kind;
    int button, col, row;
  } cases[] = {
      {"SGR left press", "\x1b[<0;10;5M", TermEvent::Kind::MousePress, 1, 10, 5},
      {"SGR left release", "\x1b[<0;10;5m", TermEvent::Kind::MouseRelease, 1, 10, 5},
      {"SGR right press", "\x1b[<2;80;25M", TermEvent::Kind::MousePress, 2, 80, 25},
      {"SGR middle", "\x1b[<1;1;1M", TermEvent::Kind::MousePress, 4, 1, 1},
      {"SGR motion", "\x1b[<35;12;7M", TermEvent::Kind::MouseMove, 0, 12, 7},
      {"SGR drag", "\x1b[<32;12;8M", TermEvent::Kind::MouseMove, 1, 12, 8},
      {"X10 press", std::string("\x1b[M") + char(32) + char(42) + char(37),
       TermEvent::Kind::MousePress, 1, 10, 5},
      {"X10 release", std::string("\x1b[M") + char(35) + char(42) + char(37),
       TermEvent::Kind::MouseRelease, 0, 10, 5},
  };
  for (const Case& c : cases) {
    std::vector<TermEvent> ev = Decode(c.bytes);
    ASSERT_EQ(ev.size(), 1u) << c.name;
    EXPECT_EQ(ev[0].kind, c.kind) << c.name;
    EXPECT_EQ(ev[0].button, c.button) << c.name;
    EXPECT_EQ(ev[0].col, c.col) << c.name;
    EXPECT_EQ(ev[0].row, c.row) << c.name;
  }
}

TEST(TermInput, PressAndReleaseInOneReadStayTwoEvents) {
  // Only the final letter differs, "M" for the press and "m" for the release; the "z" shows that
  // decoding goes on right after a report.
  std::vector<TermEvent> ev = Decode("\x1b[<0;3;4M\x1b[<0;3;4mz");
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].kind, TermEvent::Kind::MousePress);
  EXPECT_EQ(ev[1].kind, TermEvent::Kind::MouseRelease);
  EXPECT_EQ(ev[2].key.ch, 'z');
}

}  // namespace
