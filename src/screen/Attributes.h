// SPDX-License-Identifier: MIT
// The five screen attributes every screen draws with, and the normal cursor shape; computed
// from the configured colours by the setup (and by the /M monochrome rule).
#pragma once
#include <cstdint>

struct ScreenAttributes {
  uint8_t normal = 0x07;
  uint8_t highlight = 0x70;
  uint8_t shading = 0x07;
  uint8_t blinkNormal = 0x87;
  uint8_t blinkHighlight = 0xF0;
  int cursorStart = 0;          // the normal block cursor
  int cursorEnd = 13;
};

ScreenAttributes& Attrs();
