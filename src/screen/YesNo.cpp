// SPDX-License-Identifier: MIT
// The yes/no question: a tone, the question with " (Y/N)? ", one key or click.
#include <string>
#include "platform/Sound.h"
#include "screen/Attributes.h"
#include "screen/Choosers.h"
#include "screen/Video.h"

void AskYesNo(const std::string& question, int row, int col, bool& answer) {
  answer = false;
  platform::Tone(2000, 1);
  PrintAt(question + " (Y/N)? ", row, col, Attrs().highlight);
  const int answerCol = col + static_cast<int>(question.size()) + 7;
  ScreenParams wait = Params();
  wait.top = static_cast<int16_t>(row);
  wait.left = static_cast<int16_t>(answerCol);
  int got = WaitKeyAt(wait);
  if (got == 0)
    answer = wait.leftButton != 0;
  else
    answer = got == 'Y' || got == 'y';
  PrintAt(answer ? "Y" : "N", row, answerCol, 0);
  HideCursor();
  Pause(0.25);
}
