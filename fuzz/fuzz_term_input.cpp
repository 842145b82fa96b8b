// SPDX-License-Identifier: MIT
// Fuzz target: bytes from the terminal, fed to the decoder in pieces as reads would deliver
// them, with an Esc delay running out now and then.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/TermInput.h"
#include "support/FuzzRequire.h"

namespace {

void Check(const std::vector<platform::TermEvent>& events) {
  for (const platform::TermEvent& ev : events) {
    if (ev.kind == platform::TermEvent::Kind::Key) continue;
    Require(ev.col >= 1 && ev.row >= 1, "mouse cell 1-based");
    Require(ev.button >= 0 && ev.button <= 7, "mouse buttons");
  }
}

}  // namespace

// The first byte of each piece gives its length (low 5 bits) and whether the Esc delay runs
// out after it (high bit); the whole input at once must decode to the same events when no
// delay runs out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::TermDecoder pieces;
  std::vector<platform::TermEvent> events;
  std::string joined;
  bool timedOut = false;
  size_t i = 0;
  while (i < size) {
    const uint8_t control = data[i++];
    const size_t length = std::min<size_t>(control & 0x1F, size - i);
    const std::string piece(reinterpret_cast<const char*>(data + i), length);
    i += length;
    joined += piece;
    platform::TermDecode(pieces, piece, events);
    if (control & 0x80) {
      timedOut = timedOut || platform::TermDecodePending(pieces);
      platform::TermDecodeTimeout(pieces, events);
      Require(!platform::TermDecodePending(pieces), "timeout empties the decoder");
    }
  }
  Check(events);

  platform::TermDecoder whole;
  std::vector<platform::TermEvent> wholeEvents;
  platform::TermDecode(whole, joined, wholeEvents);
  Check(wholeEvents);
  Require(whole.pending == pieces.pending || timedOut, "same bytes pending");
  if (!timedOut) {
    Require(wholeEvents.size() == events.size(), "pieces decode as the whole");
    for (size_t n = 0; n < events.size(); ++n) {
      const platform::TermEvent& a = events[n];
      const platform::TermEvent& b = wholeEvents[n];
      Require(a.kind == b.kind && a.key.ch == b.key.ch && a.key.scan == b.key.scan &&
                  a.key.shift == b.key.shift && a.button == b.button && a.col == b.col &&
                  a.row == b.row,
              "same event from pieces and whole");
    }
  }
  platform::TermDecodeTimeout(whole, wholeEvents);
  Check(wholeEvents);
  return 0;
}
