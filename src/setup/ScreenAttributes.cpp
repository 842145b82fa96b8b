// SPDX-License-Identifier: MIT
// The five screen attributes, the fill attribute, the border and the normal cursor, from
// the configured colours and the monochrome rule.
#include "state/ProgramState.h"
#include "screen/Attributes.h"
#include "screen/ScreenParams.h"
#include "screen/Video.h"
#include "setup/Config.h"
#include "setup/DerivedValues.h"

namespace {

constexpr uint16_t kMonochromeSegment = 0xB000;
constexpr int kBlinkBit = 128;
constexpr uint8_t kBlackOnGrey = 0x70;
constexpr uint8_t kWhiteOnBlue = 0x1F;

// Swaps the two colours, screen as foreground and print as background, only when either is 0 or
// print is 8; otherwise a fixed pair is chosen: screen 1 with print 7 gives 70h, screen 9 with
// print 7 gives 1Fh.
uint8_t HighlightAttr(int screen, int print) {
  if (screen != 0 && print != 0 && print != 8) return screen <= 7 ? kBlackOnGrey : kWhiteOnBlue;
  return static_cast<uint8_t>(MakeAttr(screen, print));
}

}  // namespace

int BorderColourFor(int screenColour) {
  const int border = screenColour % 8;
  // Colour 14 reduces to 6 and so becomes 4; colour 9 becomes 1.
  return border == 6 ? 4 : border;
}

void ComputeScreenAttributes() {
  ProgramState& program = Program();
  Config& c = Cfg();
  // Once set, the flag stays set on later calls.
  program.monochrome = program.monochrome || Params().videoSegment == kMonochromeSegment;
  if (program.monochrome) {
    // Overwrites the configuration itself, before any attribute below is derived from it.
    c.printColour = 7;
    c.screenColour = 0;
  }
  ScreenAttributes& a = Attrs();
  // The remainder clears the blink bit, so adding it for blinkNormal cannot overflow the byte.
  a.normal = static_cast<uint8_t>(MakeAttr(c.printColour, c.screenColour) % kBlinkBit);
  a.highlight = HighlightAttr(c.screenColour, c.printColour);
  // Foreground 7 would vanish on background 7; one more makes it 8.
  const int shadingExtra = c.screenColour == 7 || c.screenColour == 15 ? 1 : 0;
  a.shading = static_cast<uint8_t>(MakeAttr(7, c.screenColour) + shadingExtra);
  a.blinkNormal = static_cast<uint8_t>(a.normal + kBlinkBit);
  a.blinkHighlight = static_cast<uint8_t>(a.highlight + kBlinkBit);
  a.cursorStart = 0;
  a.cursorEnd = program.monochrome ? 7 : 13;
  Params().fillAttr = a.highlight;
  SetBorderColour(BorderColourFor(c.screenColour));
}
