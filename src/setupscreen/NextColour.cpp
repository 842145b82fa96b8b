// SPDX-License-Identifier: MIT
// The colour step of PgUp/PgDn on the setup screen: it passes over the partner colour and
// the light or dark form of it.
#include "setupscreen/SetupScreen.h"

int NextColour(int colour, int partner) {
  int next = colour + 1;
  if (next == partner) {
    ++next;
  } else if (next - partner == 8 || partner - next == 8) {
    ++next;
  }
  if (next > 15) next = partner == 0 ? 1 : 0;
  return next;
}
